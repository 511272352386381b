// The web test build: the shipped game on the playtest's clock, which answers the page's command lines. A browser test
// calls BrinewickPlaytest("screen") and the like, and touches the page as a player would.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/platform/main_loop.h"
#include "engine/storage/data_directory.h"
#include "playtest/page/page_commands.h"
#include "playtest/page/page_game.h"
#include "playtest/start_options.h"
#include "playtest/troubles.h"

namespace brinewick {
namespace {

using nlohmann::json;

struct Options {
  std::uint64_t seed = 1;
  std::string utc = "2026-06-15T12:00:00Z";
  std::string ads = "ok";
  std::vector<std::string> settings;
  bool ownClock = false;
};

PageOptions Interpret(const Options& options) {
  PageOptions page{.host = {.dataDirectory = UserDataDirectory("brinewick"),
                            .seed = options.seed,
                            .manualTime = ParseUtc(options.utc),
                            .adLoadError = options.ads == "ok" ? "" : "No fill",
                            .soundOutput = SoundOutput::Speakers}};
  for (const std::string& setting : options.settings) page.settings.insert(ParseSetting(setting));
  return page;
}

/// Everything the page's commands reach. The main loop owns it, and keeps it for as long as the page is open.
class Page final : public Running {
 public:
  explicit Page(const Options& options) : game(Interpret(options)), _ownClock(options.ownClock) {}

  Engine& GetEngine() override { return game.GetEngine(); }
  Display& GetDisplay() override { return game.GetDisplay(); }
  /// With its own clock, the page's frames take touches, keys and drawing, and no time: only the commands move the
  /// clock on, so that a test places each touch by the game's time, however slowly the page runs.
  float FrameSeconds(float passed) override { return _ownClock ? 0 : passed; }

  Troubles troubles;
  PageGame game;

 private:
  bool _ownClock;
};

/// None until the game has started.
Page* page = nullptr;

json Answer(const char* line) {
  if (!page) return {{"ok", false}, {"reason", "The game has not started."}};
  try {
    json answer = RunPageCommand(line, page->game);
    answer["ok"] = true;
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"reason", failure.what()}};
  }
}

}  // namespace
}  // namespace brinewick

/// One command line in, one line of JSON out, as the playtest tool answers it. The text lasts until the next call.
/// Kept whole by the linker, which exports it to the page.
extern "C" [[gnu::used]] const char* BrinewickPlaytest(const char* line) {
  using namespace brinewick;
  json answer = Answer(line);
  if (page) {
    page->troubles.MoveInto(answer);
    answer["utc_ms"] = Host::Get().clock.Now().time_since_epoch() / std::chrono::milliseconds(1);
  }
  static std::string text;
  text = answer.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.c_str();
}

int main(int argc, char** argv) {
  using namespace brinewick;

  CLI::App commandLine("Brinewick on the playtest's clock, answering the page's commands.", "playtest_page");
  Options options;
  commandLine.add_option("--seed", options.seed, "The same seed and commands give the same run");
  commandLine.add_option("--utc", options.utc, "When the wall clock starts");
  commandLine.add_option("--ads", options.ads, "Whether ads load")->check(CLI::IsMember({"ok", "no-fill"}));
  commandLine.add_option("--setting", options.settings, "KEY=INT, stored before start-up; may repeat");
  commandLine.add_flag("--own-clock", options.ownClock, "Only the commands move time on, not the page's frames");
  CLI11_PARSE(commandLine, argc, argv);
  Log::PrintFrom(LogType::Error);
  try {
    auto running = std::make_unique<Page>(options);
    page = running.get();
    // In a browser it returns at once, and the game goes on.
    RunMainLoop(std::move(running));
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "playtest_page: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
