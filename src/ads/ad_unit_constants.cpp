/*
 * Looks an ad identifier up in the host's configuration at each conversion, so the constants
 * themselves need no `Host` and a missing entry shows on use.
 */
#include "ads/ad_unit_constants.h"

#include <stdexcept>

#include "engine/host.h"
#include "engine/services/ad_service.h"

namespace brinewick {

ConfiguredAdId::operator std::string() const {
  const auto& identifiers = Host::Get().Ads().Configuration().identifiers;
  const auto found = identifiers.find(name);
  if (found == identifiers.end()) throw std::out_of_range("The ad configuration has no " + std::string(name));
  return found->second;
}

}  // namespace brinewick
