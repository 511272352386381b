#pragma once

namespace brinewick {

/// How a change speeds up and slows down between its start and its end.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  /// Holds the old value until the very end.
  Step,
};

/// The progress, 0 at the start and 1 at the end, after the share `t` of the time.
float Eased(Ease ease, float t);

}  // namespace brinewick
