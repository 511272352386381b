#pragma once

#include <variant>

#include "core/records.h"

namespace brinewick {

/// What a slot of the panel's grid stands for: something owned, something of the catalogue, or an offer.
using GridItem = std::variant<GorbPtr, FoodPtr, const GorbObject*, const GorbObjectVariant*, const FoodObject*,
                              const CosmeticObject*, PromoPtr>;

/// One case for each kind of item, for `std::visit`.
template <class... Case>
struct Cases : Case... {
  using Case::operator()...;
};
template <class... Case>
Cases(Case...) -> Cases<Case...>;

}  // namespace brinewick
