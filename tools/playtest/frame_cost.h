#pragma once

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

}  // namespace brinewick
