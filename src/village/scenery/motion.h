#pragma once

namespace brinewick {

/// The quiet ways in which a piece of scenery keeps moving.
enum class PropMotion {
  Still,
  Breathe,
  Bob,
  Sway,
  Spin,
  Drift,
  Fly,
  Ripple,
  Smoke,
  Flicker,
  Flutter,
  Wander,
  Twinkle,
  Peck,
  Paddle,
  Leap
};

/// How a moving piece differs from its resting self at one moment.
struct PropPose {
  float x = 0;
  float y = 0;
  float degrees = 0;
  float scaleX = 1;
  float scaleY = 1;
  float alpha = 1;
};

/// Every motion repeats without a visible jump, so `seconds` may start anywhere.
PropPose PoseAt(PropMotion motion, double seconds);

}  // namespace brinewick
