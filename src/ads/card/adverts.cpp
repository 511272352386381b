/*
 * Reads the ad card's words from JSON content, anew on each call.
 */
#include "ads/card/adverts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/host.h"

namespace brinewick {

Adverts Adverts::Load() {
  const auto json = nlohmann::json::parse(Host::Get().ReadContent("text/Adverts.json").value_or(""));
  Adverts loaded{json.at("banner"), json.at("hint"), {}};
  // `at` throws on a missing key, so one incomplete advert fails the whole load.
  for (const auto& advert : json.at("adverts")) {
    loaded.adverts.push_back({advert.at("picture"), advert.at("title"), advert.at("slogan")});
  }
  // `AdCard` divides by the number of adverts to choose one.
  if (loaded.adverts.empty()) throw std::runtime_error("There is no advert to show.");
  return loaded;
}

}  // namespace brinewick
