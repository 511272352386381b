/*
 * Loads a baked font from its JSON index, where each entry gives a region of the page image, a
 * quad and an advance, and then answers lookups by code point.
 */
#include "engine/text/font.h"

#include <nlohmann/json.hpp>

#include "engine/render/atlas.h"
#include "engine/render/baked_index.h"

namespace brinewick {

Font::Font(const std::filesystem::path& directory) : _page(directory / "font.png") {
  const auto readGlyph = [](const nlohmann::json& entry) {
    return FontGlyph{ReadRegion(kFontPage, entry.at("pixels")), ReadRect(entry.at("quad")), entry.at("advance")};
  };
  ReadBakedIndex(directory / "font.json", [&](const nlohmann::json& index) {
    _fieldRange = index.at("fieldRange");
    _fallback = readGlyph(index.at("fallback"));
    _disc = readGlyph(index.at("disc"));
    // When a character is listed twice, the later entry replaces the earlier one.
    for (const auto& entry : index.at("glyphs")) _glyphs[entry.at("character").get<uint32_t>()] = readGlyph(entry);
  });
}

const FontGlyph& Font::Find(char32_t character) const {
  const auto found = _glyphs.find(character);
  return found == _glyphs.end() ? _fallback : found->second;
}

}  // namespace brinewick
