#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/easing.h"

namespace brinewick {

/// What a curve gives outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
  float time;
  float value;
  /// How the value gets here from the key before.
  Ease ease = Ease::InOutSine;
};

/// A value over time, through keys given in the order of their times.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys, WrapMode wrap = WrapMode::Clamp) : keys(keys), wrap(wrap) {}

  /// 0 without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Keyframe> keys;
  WrapMode wrap = WrapMode::Clamp;
};

}  // namespace brinewick
