/*
 * Runs frames and measures their time, draw calls and allocations. MeasureFrame takes the figures
 * of one frame, MeasureFrames reduces them to medians, and Describe puts the result into JSON.
 */
#include "playtest/frame_cost.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "playtest/headless_game.h"
#include "playtest/measuring/allocations.h"
#include "playtest/measuring/timing.h"

namespace brinewick {
namespace {

// Updating and drawing are timed apart, and the draw list passes between them by pointer. The
// allocation count spans both.
FrameCost MeasureFrame(Engine& engine, Display& display) {
  const long allocationsBefore = AllocationCount();
  const DrawList* list = nullptr;
  const double updating = Milliseconds([&] {
    engine.RunFrame(HeadlessGame::kFrameSeconds);
    list = &display.Prepare(engine);
  });
  const double drawing = Milliseconds([&] {
    display.Draw(*list);
    display.Finish();
  });
  return {updating, updating + drawing, static_cast<double>(list->batches.size()),
          static_cast<double>(AllocationCount() - allocationsBefore)};
}

}  // namespace

// At least one frame is measured, even for zero or a negative count, so the medians have a value
// to work on.
FrameCost MeasureFrames(Engine& engine, Display& display, long frames) {
  std::vector<FrameCost> costs;
  while (std::ssize(costs) < std::max(frames, 1L)) costs.push_back(MeasureFrame(engine, display));
  // Medians are taken figure by figure, so the results may stem from different frames. Update
  // times of 2, 9 and 3 give 3, and the slow frame does not distort it.
  const auto median = [&costs](double FrameCost::*figure) {
    std::vector<double> values;
    for (const FrameCost& cost : costs) values.push_back(cost.*figure);
    return Median(std::move(values));
  };
  return {median(&FrameCost::updateMs), median(&FrameCost::frameMs), median(&FrameCost::drawCalls),
          median(&FrameCost::allocations)};
}

nlohmann::json Describe(const FrameCost& cost) {
  return {{"update_ms", cost.updateMs},
          {"frame_ms", cost.frameMs},
          {"draw_calls", std::lround(cost.drawCalls)},
          {"allocations", std::lround(cost.allocations)}};
}

}  // namespace brinewick
