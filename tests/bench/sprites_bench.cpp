/*
 * Times the engine's update and drawing of 600 sprites against a yardstick that draws the same
 * vertices straight through GL. Both draw from the one list that the update step prepares, so an
 * update has to come before either. Before timing, the two pictures are compared pixel by pixel,
 * as the ratio means something only if they match. The medians, the allocation total and the count
 * of unlike pixels are then held to budgets.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/budgets.h"
#include "bench/sprite_scene.h"
#include "bench/straight_gl.h"
#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/render/artwork.h"
#include "playtest/measuring/allocations.h"
#include "playtest/measuring/timing.h"
#include "support/host_test.h"
#include "support/plain_artwork.h"

namespace brinewick {
namespace {

constexpr int kFrames = 400;
constexpr int kWarmUpFrames = 10;
constexpr IVec2 kSize{540, 960};

/// The frame as drawn so far, read back whole.
std::vector<std::uint8_t> ReadFrame(IVec2 size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

/// How many of the two pictures' pixels differ by more than a step of one channel's rounding.
double DifferingPixels(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
  int differing = 0;
  for (std::size_t pixel = 0; pixel < one.size(); pixel += 4) {
    for (std::size_t channel = 0; channel < 4; ++channel) {
      // The bytes are promoted to int before subtracting, so 3 - 5 gives -2 and not a wrapped
      // value.
      if (std::abs(one[pixel + channel] - other[pixel + channel]) > 1) {
        ++differing;
        // One differing channel is enough; going on would count the same pixel up to four times.
        break;
      }
    }
  }
  return differing;
}

/// The engine's frames and the yardstick's take turns, so that whatever else the machine does slows both alike.
void SixHundredSprites(benchmark::State& state) {
  const TemporaryDirectory data;
  const Host host({data.Path(), PlainArtworkDirectory()});
  Display display({.size = kSize, .offscreen = true});
  Engine engine(display.GetScreen());
  BuildSpriteScene(engine.SceneRoot());
  StraightGl straight(Artwork::Get().GetAtlas().Pages()[0]);

  const DrawList* list = nullptr;
  // Advances the game and then prepares its draw list, in that order, so the list shows the new
  // positions. The two functions below dereference the pointer set here.
  const auto update = [&] { engine.RunFrame(1.0f / 60), list = &display.Prepare(engine); };
  const auto draw = [&] { display.Draw(*list), display.Finish(); };
  const auto drawStraight = [&] { straight.Draw(list->vertices), display.Finish(); };
  // Also gives the list its first value, which the comparison below needs.
  for (int i = 0; i < kWarmUpFrames; ++i) update(), draw(), drawStraight();
  // The yardstick draws the very picture that the engine does, or it measures something else.
  display.Draw(*list);
  // Read before the frame is finished, while the picture just drawn is still the one to be read.
  const std::vector<std::uint8_t> drawn = ReadFrame(kSize);
  display.Finish();
  straight.Draw(list->vertices);
  const double differing = DifferingPixels(drawn, ReadFrame(kSize));
  display.Finish();

  std::vector<double> updates, frames, straights;
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    const double updating = Milliseconds(update);
    const double drawing = Milliseconds(draw);
    // The count is taken before the results are stored, so that growth of the vectors below is not
    // charged to the engine.
    allocations += AllocationCount() - before;
    updates.push_back(updating);
    // The engine's frame includes its update, while the yardstick has only drawing to do.
    frames.push_back(updating + drawing);
    straights.push_back(Milliseconds(drawStraight));
    state.SetIterationTime(frames.back() / 1000);
  }

  // Medians keep a few disturbed frames from moving the result. Allocations are summed over the
  // whole run, so a budget of 0 allows not even one in 400 frames.
  state.counters = {{"draw_calls", static_cast<double>(list->batches.size())},
                    {"update_ms", Median(updates)},
                    {"allocations", static_cast<double>(allocations)},
                    {"frame_ms", Median(frames)},
                    {"straight_ms", Median(straights)},
                    {"frame_to_straight", Median(frames) / Median(straights)},
                    {"pixels_unlike_straight", differing}};
  // A ratio of 1.1 lets a frame take 2.2 ms where the yardstick takes 2.
  Budgets::Check(state, {{"draw_calls", 5},
                         {"update_ms", 0.3},
                         {"allocations", 0},
                         {"frame_to_straight", 1.1},
                         {"pixels_unlike_straight", 0}});
}

// The count is fixed, so the medians and the allocation total cover the same number of frames in
// each run.
BENCHMARK(SixHundredSprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinewick

// Returns 1 when a budget was exceeded, so that a script can tell from the exit code.
int main(int argc, char** argv) { return brinewick::Budgets::RunBenchmarks(argc, argv); }
