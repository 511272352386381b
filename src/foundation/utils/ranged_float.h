#pragma once

namespace brinewick {

/// Whether two floats differ by no more than rounding could explain.
bool Approximately(float a, float b);

/// A range of floats that includes both its ends, which may be given in either order.
class RangedFloat {
 public:
  constexpr RangedFloat() = default;
  constexpr RangedFloat(float a, float b) : _minValue(a < b ? a : b), _maxValue(a < b ? b : a) {}

  constexpr float MinValue() const { return _minValue; }
  constexpr float MaxValue() const { return _maxValue; }
  constexpr float Width() const { return _maxValue - _minValue; }

  float RandomValInRange() const;
  bool IsValueInRange(float value) const;
  /// Whether an end of `other` lies in this range, so a range that strictly contains this one does not overlap it.
  bool Overlaps(const RangedFloat& other) const;

 private:
  float _minValue = 0;
  float _maxValue = 0;
};

}  // namespace brinewick
