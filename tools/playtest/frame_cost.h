#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brinewick {

class Display;
class Engine;

/// What one frame costs.
struct FrameCost {
  /// Everything up to the GL calls.
  double updateMs;
  double frameMs;
  double drawCalls;
  double allocations;
};

/// Runs and draws that many frames, at least one, and gives the median of each figure.
FrameCost MeasureFrames(Engine& engine, Display& display, long frames);
/// The answer of a `bench` command: the figures under their names, the counts whole.
nlohmann::json Describe(const FrameCost& cost);

}  // namespace brinewick
