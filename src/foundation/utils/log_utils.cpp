/*
 * Three levels of severity share one helper, which puts the prefix and the name of the script's
 * node before the text.
 */
#include "foundation/utils/log_utils.h"

#include "engine/host.h"
#include "engine/log.h"
#include "engine/scene/node.h"

namespace brinewick {
namespace {

void WriteFrom(LogType type, std::string_view prefix, const Component& script, std::string_view text) {
  // The line is formatted inside the check, so other builds never touch the node, though callers
  // still pay for `text`.
  if (Host::Get().isDebugBuild) Log::Write(type, fmt::format("{} ({}): {}", prefix, script.GetNode().Name(), text));
}

}  // namespace

void LogUtils::D(std::string_view prefix, const Component& script, std::string_view text) {
  WriteFrom(LogType::Info, prefix, script, text);
}

void LogUtils::W(std::string_view prefix, const Component& script, std::string_view text) {
  WriteFrom(LogType::Warning, prefix, script, text);
}

void LogUtils::E(std::string_view prefix, const Component& script, std::string_view text) {
  WriteFrom(LogType::Error, prefix, script, text);
}

}  // namespace brinewick
