#pragma once

#include <cstdint>

namespace brinewick {

/// A source of random numbers that gives the same run for the same seed, on any machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }
  /// From 0 to 1, both included.
  float Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }
  /// From `min` up to but not including `max`; `min` when there is nothing between them.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % (std::int64_t{max} - min)));
  }
  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t _state;
};

}  // namespace brinewick
