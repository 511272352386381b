/*
 * Opens and parses the bake's JSON files, and turns their arrays of four numbers into rectangles
 * and atlas regions.
 */
#include "engine/render/baked_index.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/atlas.h"

namespace brinewick {

void ReadBakedIndex(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
  std::ifstream stream(file);
  // Stands outside the try, so a file that does not open is not reported as broken.
  if (!stream) throw std::runtime_error("Cannot open " + file.string());
  try {
    read(nlohmann::json::parse(stream));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + " is broken: " + error.what());
  }
}

Rect ReadRect(const nlohmann::json& sides) {
  const auto [left, bottom, right, top] = sides.get<std::array<float, 4>>();
  return {{left, bottom}, {right, top}};
}

AtlasRegion ReadRegion(int page, const nlohmann::json& pixels) {
  const auto [x, y, width, height] = pixels.get<std::array<float, 4>>();
  constexpr float kSide = kPageSize;
  // Pixel rows count from the top, so the lower corner takes y + height. With x = 100 and width =
  // -40, left is 100 and right 60.
  return {page, Vec2{x, y + height} / kSide, Vec2{x + width, y} / kSide};
}

}  // namespace brinewick
