#pragma once

namespace brinewick {

/// How many foods each family holds: the catalogue's codes from `Trash_0` to `Trash_14`, and so on for each family,
/// the texts that name them and the drawings on each family's sheet all come in this many.
inline constexpr int kFoodsInFamily = 15;

}  // namespace brinewick
