#pragma once

namespace brinewick {

/// The time of the running frame, in seconds. Game time runs at the time scale; real time does not heed it.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02F;

  static double Now() { return _state.now; }
  static double RealNow() { return _state.realNow; }
  static float Delta() { return _state.delta; }
  static float RealDelta() { return _state.realDelta; }
  static float Scale() { return _state.scale; }
  static void SetScale(float scale) { _state.scale = scale; }
  static long FrameCount() { return _state.frame; }

 private:
  friend class Engine;
  struct State {
    double now;
    double realNow;
    float delta;
    float realDelta;
    float scale;
    long frame;
  };
  static constexpr State kAtStart{.scale = 1};
  static inline State _state = kAtStart;
};

}  // namespace brinewick
