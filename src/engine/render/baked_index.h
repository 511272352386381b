#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/sprite.h"

namespace brinewick {

/// Hands a JSON file of the bake to `read`. Whatever goes wrong is thrown as one line that names the file.
void ReadBakedIndex(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read);

/// From [left, bottom, right, top].
Rect ReadRect(const nlohmann::json& sides);
/// From [x, y, width, height] in pixels. A negative width mirrors the picture.
AtlasRegion ReadRegion(int page, const nlohmann::json& pixels);

}  // namespace brinewick
