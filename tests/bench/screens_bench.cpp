/*
 * Measures the real game without a window: the start of the process up to its first frame, and
 * then the steady cost of several screens and of opening them. Drawing time is judged as a ratio
 * to a plain scene of moving sprites measured on the same machine, so that the budget depends less
 * on the machine's speed. Each benchmark stores its figures as counters and hands them to the
 * budget check, which decides the program's exit code.
 */
#include <fstream>

#include "bench/budgets.h"
#include "bench/sprite_scene.h"
#include "core/game_manager.h"
#include "playtest/frame_cost.h"
#include "playtest/headless_game.h"
#include "playtest/measuring/timing.h"
#include "playtest/sight.h"
#include "support/host_test.h"
#include "support/plain_artwork.h"

namespace brinewick {
namespace {

constexpr IVec2 kSize{540, 960};
constexpr int kFrames = 200;
constexpr int kOpeningFrames = 10;
/// Longer than the intro, and than the contest counts down.
constexpr double kSettleSeconds = 6;

HeadlessOptions OptionsFor(const TemporaryDirectory& data) {
  Log::PrintFrom(LogType::Error);
  const UtcTime start = std::chrono::sys_days{std::chrono::year{2026} / 6 / 15};
  // The fixed seed and starting time give each run the same game to measure.
  return {{.dataDirectory = data.Path(), .seed = 1, .manualTime = start}, kSize, {{"TutoState", 2}}};
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  // The kernel reports the total and then the resident size, both in pages: 25,600 resident pages
  // of 4,096 bytes are 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double SpriteSceneFrameMs() {
  // The host, display and engine live only within this function, so they are gone before the
  // caller builds the game.
  const TemporaryDirectory data;
  const Host host({data.Path(), PlainArtworkDirectory()});
  Display display({.size = kSize, .offscreen = true});
  Engine engine(display.GetScreen());
  BuildSpriteScene(engine.SceneRoot());
  return MeasureFrames(engine, display, kFrames).frameMs;
}

/// Taps the button, and leaves the frames that hear it to be measured.
void Press(HeadlessGame& game, const char* button) {
  Engine& engine = game.GetEngine();
  const Vec2 pixel = engine.GetScreen().ToPixels(FindButton(button).point);
  engine.input.FingerDown(0, pixel);
  engine.input.FingerUp(0, pixel);
}

double SlowestOpeningUpdateMs(HeadlessGame& game) {
  double slowest = 0;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    // Measuring one frame at a time keeps a single slow update visible, which a figure over ten
    // frames could hide.
    slowest = std::max(slowest, MeasureFrames(game.GetEngine(), game.GetDisplay(), 1).updateMs);
  }
  return slowest;
}

// Each begins to open a screen from the docks.
void Docks(HeadlessGame&) {}
void Map(HeadlessGame& game) { Press(game, "MenuBar/Map"); }
void FullCatalogue(HeadlessGame& game) {
  GameManager::Instance().DebugAddAllGorbsToSightedList();
  Press(game, "MenuBar/Catalog");
}
void Contest(HeadlessGame& game) { game.GetEngine().LoadScene(kContestScene); }

void Steady(benchmark::State& state, void (*open)(HeadlessGame&)) {
  const double yardstick = SpriteSceneFrameMs();
  const TemporaryDirectory data;
  HeadlessGame game(OptionsFor(data));
  game.Wait(kSettleSeconds);
  // The result is dropped on purpose: these frames run through the measured path before the
  // opening is timed.
  MeasureFrames(game.GetEngine(), game.GetDisplay(), kOpeningFrames);
  open(game);
  // Must directly follow the opening, since the work of showing the screen falls in its first
  // frames. The wait after it keeps that work out of the steady figures.
  const double opening = SlowestOpeningUpdateMs(game);
  game.Wait(kSettleSeconds);

  for ([[maybe_unused]] auto run : state) {
    const FrameCost cost = MeasureFrames(game.GetEngine(), game.GetDisplay(), kFrames);
    // The iteration time is given in seconds, the cost in milliseconds.
    state.SetIterationTime(cost.frameMs / 1000);
    state.counters = {{"draw_calls", cost.drawCalls},
                      {"update_ms", cost.updateMs},
                      {"allocations", cost.allocations},
                      {"opening_ms", opening},
                      {"frame_to_sprites", cost.frameMs / yardstick}};
  }
  // The names here must match the counters set above, as the check looks them up with at(), which
  // throws on an unknown name.
  Budgets::Check(
      state,
      {{"draw_calls", 30}, {"update_ms", 0.5}, {"allocations", 0}, {"opening_ms", 4}, {"frame_to_sprites", 1.5}});
}

/// Comes first, while the process has loaded nothing.
void StartUp(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    const TemporaryDirectory data;
    HeadlessOptions options = OptionsFor(data);
    // A device that plays nothing, for which the sounds are still decoded and kept.
    setenv("ALSOFT_DRIVERS", "null", 1);
    options.host.soundOutput = SoundOutput::Speakers;
    // Declared outside the timed function, so that the game is still alive for the later frames
    // and the memory reading.
    std::optional<HeadlessGame> game;
    const double firstFrame = Milliseconds([&] {
      game.emplace(options);
      MeasureFrames(game->GetEngine(), game->GetDisplay(), 1);
    });
    // Lets 400 frames pass, so that memory taken after the first frame is counted too.
    MeasureFrames(game->GetEngine(), game->GetDisplay(), 2 * kFrames);
    state.SetIterationTime(firstFrame / 1000);
    state.counters = {{"first_frame_ms", firstFrame}, {"resident_mb", ResidentMegabytes()}};
  }
  Budgets::Check(state, {{"first_frame_ms", 600}, {"resident_mb", 350}});
}

void Once(benchmark::internal::Benchmark* measured) {
  // One iteration is enough because the bodies do their own repeated measuring, and manual time
  // makes the benchmark report the time they set.
  measured->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(StartUp)->Apply(Once);
BENCHMARK_CAPTURE(Steady, docks, Docks)->Apply(Once);
BENCHMARK_CAPTURE(Steady, map, Map)->Apply(Once);
BENCHMARK_CAPTURE(Steady, catalogue, FullCatalogue)->Apply(Once);
BENCHMARK_CAPTURE(Steady, contest, Contest)->Apply(Once);

}  // namespace
}  // namespace brinewick

int main(int argc, char** argv) { return brinewick::Budgets::RunBenchmarks(argc, argv); }
