/*
 * Draws random identities from the host's own source for them and writes them as text.
 */
#include "engine/guid.h"

#include <fmt/core.h>

#include "engine/host.h"

namespace brinewick {

Guid Guid::New() {
  Random& source = Host::Get().guidSource;
  // The lowest bit is set, so a new identity is never the empty one.
  return {source.Bits(), source.Bits() | 1};
}

std::string Guid::ToString() const {
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFF);
}

}  // namespace brinewick
