/*
 * Saves the sprites that a sheet renders to as one MessagePack file, so that a later run can load
 * them instead of rendering again. Fetch looks for the file that EntryOf names; it decodes the
 * file if it exists, and otherwise renders, writes and returns the sprites. KeepOnly makes the
 * same names for the sheets still in use and deletes the other .sheet files.
 */
#include "art/sheet_cache.h"

#include <fmt/core.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "art/files.h"

namespace brinewick {
namespace {

using nlohmann::json;

/// Raise this when the same sheet comes to render differently.
constexpr int kVersion = 1;

// A sprite becomes an array without keys, so Decode relies on the positions: name, quad, border,
// width, height, pixels. A change of order here needs the same change there and a higher kVersion.
std::string Encode(const std::vector<BakedSprite>& sprites) {
  json entries = json::array();
  for (const auto& [name, bitmap, quad, border] : sprites) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(bitmap.pixels.data());
    entries.push_back({name, quad, border, bitmap.width, bitmap.height,
                       json::binary(std::vector<uint8_t>(bytes, bytes + bitmap.pixels.size() * 4))});
  }
  std::string encoded;
  json::to_msgpack(entries, encoded);
  return encoded;
}

std::vector<BakedSprite> Decode(const std::string& encoded) {
  std::vector<BakedSprite> sprites;
  for (const json& entry : json::from_msgpack(encoded)) {
    const auto& bytes = entry.at(5).get_binary();
    Bitmap bitmap{entry.at(3), entry.at(4), std::vector<uint32_t>(bytes.size() / 4)};
    std::memcpy(bitmap.pixels.data(), bytes.data(), bitmap.pixels.size() * 4);
    sprites.push_back({entry.at(0), std::move(bitmap), entry.at(1), entry.at(2)});
  }
  return sprites;
}

}  // namespace

SheetCache::SheetCache(std::filesystem::path directory) : _directory(std::move(directory)) {
  std::filesystem::create_directories(_directory);
}

std::vector<BakedSprite> SheetCache::Fetch(const Sheet& sheet) const {
  const std::filesystem::path entry = EntryOf(sheet);
  if (std::filesystem::exists(entry)) return Decode(ReadSource(entry));
  std::vector<BakedSprite> sprites = RenderSheet(sheet);
  WriteBaked(entry, Encode(sprites));
  return sprites;
}

void SheetCache::KeepOnly(const std::vector<Sheet>& sheets) const {
  std::set<std::filesystem::path> wanted;
  for (const Sheet& sheet : sheets) wanted.insert(EntryOf(sheet));
  for (const auto& entry : std::filesystem::directory_iterator(_directory)) {
    if (entry.path().extension() == ".sheet" && !wanted.contains(entry)) std::filesystem::remove(entry);
  }
}

// The version is part of the name, so raising it leaves older files unfound and lets KeepOnly
// delete them. Sheets composed from one table share a stem and are told apart by the hash of their
// text.
std::filesystem::path SheetCache::EntryOf(const Sheet& sheet) const {
  return _directory /
         fmt::format("{}-{}-{:016x}.sheet", sheet.file.stem().string(), kVersion, std::hash<std::string>{}(sheet.svg));
}

}  // namespace brinewick
