#pragma once

#include <string>

namespace brinewick {

/// Turns a number of seconds into text.
class TimeFormatter {
 public:
  virtual ~TimeFormatter() = default;
  virtual std::string Format(float timeSeconds) const = 0;
};

/// Minutes and seconds, rounded up: "01:06".
class ClockLikeTimeFormatter final : public TimeFormatter {
 public:
  explicit ClockLikeTimeFormatter(bool showAtLeastTwoDigits = true) : _showAtLeastTwoDigits(showAtLeastTwoDigits) {}
  std::string Format(float timeSeconds) const override;

 private:
  bool _showAtLeastTwoDigits;
};

/// Whole seconds, rounded up: "30".
class RoundNumbersTimeFormatter final : public TimeFormatter {
 public:
  std::string Format(float timeSeconds) const override;
};

}  // namespace brinewick
