#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brinewick {

/// What a sheet says about one of its sprites, in the sheet's px.
struct SpriteOutline {
  std::string name;
  std::array<double, 2> pivot{};
  /// x, y, width and height about the pivot.
  std::optional<std::array<double, 4>> box;
  /// Left, top, right and bottom.
  std::array<double, 4> border{};
  double density = 0;
};

/// A sheet's page and the sprites laid out on it.
struct SheetOutline {
  std::array<double, 4> viewBox{};
  std::vector<SpriteOutline> sprites;
};

/// Throws when the document is malformed. A root marked `data-shapes` is a table's library and has no sprites.
SheetOutline ReadOutline(const std::string& svg);

/// The id of every element of a document.
std::vector<std::string> ReadIds(const std::string& svg);

}  // namespace brinewick
