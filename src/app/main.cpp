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

struct Options {
  std::string dataDirectory;
  std::string size;
  bool verbose = false;
};

void DeclareOptions(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "Brinewick " BRINEWICK_VERSION);
  commandLine.add_option("--data-dir", options.dataDirectory, "Where progress is saved (the XDG data directory)")
      ->type_name("DIR");
  commandLine.add_option("--size", options.size, "The window's size, such as 720x1280")->type_name("WxH");
  commandLine.add_flag("--verbose", options.verbose, "Print the whole debug log");
}

void Play(const Options& options) {
  if (options.verbose) Log::PrintFrom(LogType::Info);
  const IVec2 size = options.size.empty() ? IVec2{} : ParseWindowSize(options.size);
  const Host host({.dataDirectory = options.dataDirectory.empty() ? UserDataDirectory("brinewick")
                                                                  : std::filesystem::path(options.dataDirectory),
                   .soundOutput = SoundOutput::Speakers});
  Display display({.title = "Brinewick", .size = size});
  display.GetWindow().SetIcon(ReadPng(host.contentDirectory / "icon.png"));
  Game game(display.GetScreen());
  RunMainLoop(game.GetEngine(), display);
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
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& wrong) {
    // In one line, like every other reason not to start.
    std::fprintf(stderr, "brinewick: %s. Try brinewick --help.\n", wrong.what());
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "brinewick: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
