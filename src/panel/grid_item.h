#pragma once

#include <variant>

#include "core/records.h"

namespace brinewick {

/// What a slot of the panel's grid stands for: something owned, something of the catalogue, or an offer.
using GridItem = std::variant<GorbPtr, FoodPtr, const GorbObject*, const GorbObjectVariant*, const FoodObject*,
                              const CosmeticObject*, PromoPtr>;

}  // namespace brinewick
