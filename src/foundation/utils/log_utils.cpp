#include "foundation/utils/log_utils.h"

#include "engine/host.h"
#include "engine/log.h"
#include "engine/scene/node.h"

namespace brinewick {

void LogUtils::D(std::string_view prefix, const Component& script, std::string_view text) {
  if (Host::Get().isDebugBuild) Log::Info("{} ({}): {}", prefix, script.GetNode().Name(), text);
}

void LogUtils::W(std::string_view prefix, const Component& script, std::string_view text) {
  if (Host::Get().isDebugBuild) Log::Warning("{} ({}): {}", prefix, script.GetNode().Name(), text);
}

void LogUtils::E(std::string_view prefix, const Component& script, std::string_view text) {
  if (Host::Get().isDebugBuild) Log::Error("{} ({}): {}", prefix, script.GetNode().Name(), text);
}

}  // namespace brinewick
