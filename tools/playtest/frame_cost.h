#pragma once

namespace brinewick {

class HeadlessGame;

/// What one frame costs.
struct FrameCost {
  /// Everything up to the GL calls.
  double updateMs;
  double frameMs;
  double drawCalls;
  double allocations;
};

/// Runs and draws that many frames, at least one, and gives the median of each figure.
FrameCost MeasureFrames(HeadlessGame& game, long frames);

}  // namespace brinewick
