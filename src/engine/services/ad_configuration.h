#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brinewick {

/// The identifiers under which the game is known to the ad service, and how the stand-in service behaves.
struct AdConfiguration {
  /// By the names that the code uses for the application and its units.
  std::map<std::string, std::string, std::less<>> identifiers;
  std::vector<std::string> testDevices;

  float loadSeconds = 1;
  float showSeconds = 5;
  /// When not empty, every load fails with this message.
  std::string loadError;
  std::string rewardType;
  double rewardAmount = 0;

  /// Throws `std::runtime_error` when the text is no sound configuration.
  static AdConfiguration Parse(std::string_view json);
};

}  // namespace brinewick
