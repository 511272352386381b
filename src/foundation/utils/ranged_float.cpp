/*
 * Range tests that forgive a rounding error at either end, with a tolerance that grows with the
 * numbers compared.
 */
#include "foundation/utils/ranged_float.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host.h"

namespace brinewick {

bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  // Near 100 the tolerance is about 0.0001. The floor matters at zero: without it 0 < 0 would make
  // two zeros differ.
  return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

float RangedFloat::RandomValInRange() const { return Host::Get().random.Range(_minValue, _maxValue); }

bool RangedFloat::IsValueInRange(float value) const {
  return (_minValue < value || Approximately(value, _minValue)) &&
         (value < _maxValue || Approximately(value, _maxValue));
}

bool RangedFloat::Overlaps(const RangedFloat& other) const {
  return IsValueInRange(other._minValue) || IsValueInRange(other._maxValue);
}

}  // namespace brinewick
