#pragma once

#include <string_view>

namespace brinewick {

/// What the rules need of analytics and crash reporting.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;

  virtual void Initialize() = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace brinewick
