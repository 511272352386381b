/*
 * Reads commands from standard input, one a line, carries each out on a headless game and prints
 * one line of JSON for it. The options stay text until Interpret turns them into what HeadlessGame
 * needs. AnswerCommands then owns the game and the monkey until the input ends. A failed command
 * is answered like any other and the loop goes on, but the exit code remembers it.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/window_size.h"
#include "engine/log.h"
#include "playtest/commands.h"
#include "playtest/headless_game.h"
#include "playtest/monkey.h"
#include "playtest/scratch/temporary_directory.h"
#include "playtest/start_options.h"
#include "playtest/troubles.h"

namespace brinewick {
namespace {

using nlohmann::json;

struct Options {
  std::string dataDirectory;
  std::uint64_t seed = 1;
  std::string utc = "2026-06-15T12:00:00Z";
  std::string size = "720x1280";
  std::string safeArea = "0,0,0,0";
  std::string ads = "ok";
  std::vector<std::string> settings;
  bool draw = false;
  bool sound = false;
};

void DeclareOptions(CLI::App& commandLine, Options& options) {
  // Must come before the options: each takes over these defaults when it is added, and so shows
  // its starting value in the help.
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--data-dir", options.dataDirectory, "Where the game saves; else a folder for this run only");
  commandLine.add_option("--seed", options.seed, "The same seed and commands give the same run");
  commandLine.add_option("--utc", options.utc, "When the wall clock starts");
  commandLine.add_option("--size", options.size, "The screen, in pixels");
  commandLine.add_option("--safe-area", options.safeArea, "LEFT,RIGHT,TOP,BOTTOM: the pixels that a phone hides");
  // Other words are refused while parsing, so Interpret can take whatever is not "ok" as no fill.
  commandLine.add_option("--ads", options.ads, "Whether ads load")->check(CLI::IsMember({"ok", "no-fill"}));
  commandLine.add_option("--setting", options.settings, "KEY=INT, stored before start-up; may repeat");
  commandLine.add_flag("--draw", options.draw, "Draw every frame, as a window would");
  commandLine.add_flag("--sound", options.sound, "Decode and mix the sound for the sound card, as the game does");
}

Insets ParseInsets(const std::string& text) {
  Insets insets;
  char end = 0;
  // The last %c is there to catch trailing text: "0,0,130,60" fills 4 values, "0,0,130,60x" fills
  // 5 and "0,0,130" fills 3, and 4 alone is accepted.
  if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &insets.left, &insets.right, &insets.top, &insets.bottom, &end) != 4) {
    throw std::runtime_error("A safe area must look like 0,0,130,60.");
  }
  return insets;
}

HeadlessOptions Interpret(const Options& options) {
  HeadlessOptions headless{.host = {.dataDirectory = options.dataDirectory,
                                    .seed = options.seed,
                                    .manualTime = ParseUtc(options.utc),
                                    .adLoadError = options.ads == "ok" ? "" : "No fill",
                                    .soundOutput = options.sound ? SoundOutput::Speakers : SoundOutput::Silent},
                           .size = ParseWindowSize(options.size),
                           .drawEveryFrame = options.draw,
                           .safeArea = ParseInsets(options.safeArea)};
  // insert keeps the first value of a repeated key: a=1 followed by a=2 stores 1.
  for (const std::string& setting : options.settings) headless.settings.insert(ParseSetting(setting));
  return headless;
}

// An exception becomes the answer's reason. The game is not rolled back: the next command plays on
// from where this one stopped.
json Answer(const std::string& line, HeadlessGame& game, Monkey& monkey) {
  try {
    json answer = RunCommand(line, game, monkey);
    answer["ok"] = true;
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"reason", failure.what()}};
  }
}

/// False when a command failed.
bool AnswerCommands(const Options& options, Troubles& troubles) {
  HeadlessGame game(Interpret(options));
  // The complement differs from the seed for every value, so the monkey is not seeded like the
  // game. Seed 1 gives it 18446744073709551614.
  Monkey monkey(game, ~options.seed);
  bool allOk = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    json answer = Answer(line, game, monkey);
    allOk &= answer["ok"].get<bool>();
    troubles.MoveInto(answer);
    answer["utc_ms"] = Host::Get().clock.Now().time_since_epoch() / std::chrono::milliseconds(1);
    // This runs outside Answer's try, so invalid UTF-8 is replaced and not thrown, which would end
    // the run. endl flushes, so a program at the other end of a pipe can read this answer before
    // it sends its next command.
    std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
  return allOk;
}

}  // namespace
}  // namespace brinewick

int main(int argc, char** argv) {
  using namespace brinewick;

  CLI::App commandLine("Plays Brinewick without a display: a command a line in, a line of JSON out.", "playtest");
  Options options;
  DeclareOptions(commandLine, options);
  CLI11_PARSE(commandLine, argc, argv);
  Log::PrintFrom(LogType::Error);
  try {
    // Declared outside AnswerCommands so that the folder outlives the game that saves into it.
    std::optional<TemporaryDirectory> scratch;
    if (options.dataDirectory.empty()) options.dataDirectory = scratch.emplace().Path();
    Troubles troubles;
    // The order matters: Troubles is asked once the commands have run and the game is gone.
    return AnswerCommands(options, troubles) && !troubles.SawException() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
