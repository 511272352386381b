#include "app/content_check.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "ads/card/adverts.h"
#include "engine/host.h"
#include "engine/render/artwork.h"
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

bool IsJsonObject(const std::string& text) { return nlohmann::json::parse(text, nullptr, false).is_object(); }

/// A sheet that was cut short would load, and the saved game would then seem to hold things that do not exist.
bool ClosesItsLastSection(const std::string& sheet) {
  return sheet.substr(0, sheet.find_last_not_of(", \r\n") + 1).ends_with("\n--");
}

constexpr std::pair<const char*, bool (*)(const std::string&)> kWrittenFiles[] = {
    {"text/EnglishLang.json", IsJsonObject},
    {"text/Adverts.json", IsJsonObject},
    {"data/AdService.json", IsJsonObject},
    {"data/ItemDataSheet.csv", ClosesItsLastSection},
    {"data/MapDataSheet.csv", ClosesItsLastSection}};

}  // namespace

void CheckContent() {
  const Host& host = Host::Get();
  for (const auto& [name, isWhole] : kWrittenFiles) {
    if (isWhole(host.ReadContent(name).value_or(""))) continue;
    throw std::runtime_error(fmt::format("{} is missing or broken.", (host.contentDirectory / name).string()));
  }
  Adverts::Load();
  Host::Get().Ads();
  Artwork::Get().GetFont();
  Art();
}

}  // namespace brinewick
