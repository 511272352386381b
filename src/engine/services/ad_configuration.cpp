/*
 * Reads an ad configuration from JSON text and reports malformed JSON, missing or mistyped fields
 * and bad identifiers alike as `std::runtime_error`. `Parse` fills a local object and checks its
 * identifiers last, so a caller gets a complete configuration or none.
 */
#include "engine/services/ad_configuration.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace brinewick {
namespace {

[[noreturn]] void Refuse(const std::string& reason) {
  throw std::runtime_error("The ad configuration cannot be used: " + reason);
}

/// Rewards are routed by identifier, so two uses that shared one would be paid each other's rewards.
void CheckIdentifiers(const AdConfiguration& configuration) {
  // The views point into the map's own strings, which outlive this set.
  std::set<std::string_view> seen;
  for (const auto& [name, identifier] : configuration.identifiers) {
    // With "a" and "b" both set to "x", the map's order lets "a" pass and the message names "b".
    if (identifier.empty() || !seen.insert(identifier).second) Refuse(name + " needs an identifier of its own");
  }
}

}  // namespace

AdConfiguration AdConfiguration::Parse(std::string_view json) {
  AdConfiguration configuration;
  try {
    const nlohmann::json root = nlohmann::json::parse(json);
    // `at` throws on a missing key, so the defaults in the struct never stand in for one.
    root.at("identifiers").get_to(configuration.identifiers);
    root.at("testDevices").get_to(configuration.testDevices);
    root.at("loadSeconds").get_to(configuration.loadSeconds);
    root.at("showSeconds").get_to(configuration.showSeconds);
    root.at("loadError").get_to(configuration.loadError);
    root.at("rewardType").get_to(configuration.rewardType);
    root.at("rewardAmount").get_to(configuration.rewardAmount);
  } catch (const nlohmann::json::exception& error) {
    Refuse(error.what());
  }
  CheckIdentifiers(configuration);
  return configuration;
}

}  // namespace brinewick
