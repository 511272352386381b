#include "app/content_check.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "ads/card/adverts.h"
#include "engine/host.h"
#include "engine/render/artwork.h"
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

constexpr const char* kJsonFiles[] = {"text/EnglishLang.json", "text/Adverts.json", "data/AdService.json"};

void CheckJson(const char* name) {
  const Host& host = Host::Get();
  if (nlohmann::json::parse(host.ReadContent(name).value_or(""), nullptr, false).is_object()) return;
  throw std::runtime_error(fmt::format("{} is missing or broken.", (host.contentDirectory / name).string()));
}

}  // namespace

void CheckContent() {
  for (const char* name : kJsonFiles) CheckJson(name);
  Adverts::Load();
  Host::Get().Ads();
  Artwork::Get().GetFont();
  Art();
}

}  // namespace brinewick
