/*
 * Reads the command line, then makes the host, the display and the game and hands them to the main
 * loop. Failures come back to main as exceptions, which it turns into a line on stderr and an exit
 * code. Those that are not about the command line also go to ShowStartFailure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game.h"
#include "app/window_size.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/platform/display.h"
#include "engine/platform/main_loop.h"

namespace brinewick {
namespace {

// An empty string means that the option was not given. Playing then takes the user's data
// directory, or passes a zero size to the display.
struct Options {
  std::string dataDirectory;
  std::string size;
  bool verbose = false;
};

// The parser keeps references to these fields and fills them during parse, so `options` must still
// exist then.
void DeclareOptions(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "Brinewick " BRINEWICK_VERSION);
  commandLine.add_option("--data-dir", options.dataDirectory, "Where progress is saved (the XDG data directory)")
      ->type_name("DIR");
  commandLine.add_option("--size", options.size, "The window's size, such as 720x1280")->type_name("WxH");
  commandLine.add_flag("--verbose", options.verbose, "Print the whole debug log");
}

/// Gives the window the game's icon before the game is made in it.
Screen ScreenWithIcon(Display& display, const Host& host) {
  display.GetWindow().SetIcon(ReadPng(host.contentDirectory / "icon.png"));
  return display.GetScreen();
}

/// The game as a player starts it, in the order it is made and the reverse order it ends.
class Playing final : public Running {
 public:
  explicit Playing(const Options& options)
      : _host({.dataDirectory = options.dataDirectory.empty() ? UserDataDirectory("brinewick")
                                                              : std::filesystem::path(options.dataDirectory),
               .soundOutput = SoundOutput::Speakers}),
        _display({.title = "Brinewick", .size = options.size.empty() ? IVec2{} : ParseWindowSize(options.size)}),
        _game(ScreenWithIcon(_display, _host)) {}

  Engine& GetEngine() override { return _game.GetEngine(); }
  Display& GetDisplay() override { return _display; }

 private:
  // Members are made in this order, whatever the initialiser list says. The game needs the
  // display's screen and the icon from the host's content directory, so it must stay last.
  const Host _host;
  Display _display;
  Game _game;
};

void Play(const Options& options) {
  // Set before Playing is made, so that messages logged during the start are printed too.
  if (options.verbose) Log::PrintFrom(LogType::Info);
  RunMainLoop(std::make_unique<Playing>(options));
}

}  // namespace
}  // namespace brinewick

int main(int argc, char** argv) {
  CLI::App commandLine("Keep a village of Gorbs: trap them, feed them, dress them and send them raiding.", "brinewick");
  brinewick::Options options;
  try {
    brinewick::DeclareOptions(commandLine, options);
    commandLine.parse(argc, argv);
    brinewick::Play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    // CLI11 throws a Success for --help and --version, and exit prints the text and returns 0.
    // Success derives from ParseError, and that from std::exception, so the handlers must keep
    // this order or a request for help would end as a failure.
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& wrong) {
    // In one line, like every other reason not to start.
    std::fprintf(stderr, "brinewick: %s. Try brinewick --help.\n", wrong.what());
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "brinewick: %s\n", failure.what());
    brinewick::ShowStartFailure(failure.what());
    return EXIT_FAILURE;
  }
}
