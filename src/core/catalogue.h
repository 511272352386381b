#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue_objects.h"

namespace brinewick {

/// Every kind of thing the game knows, in the order of the data sheets. `GameManager` fills it as it starts.
class Catalogue {
 public:
  static inline OrderedMap<SKU, GorbObject> gorbReference;
  static inline OrderedMap<GorbRace, OrderedMap<GorbVariant, GorbObjectVariant>> gorbRaceVarants;
  static inline OrderedMap<SKU, FoodObject> foodReference;
  static inline OrderedMap<CosmeticType, OrderedMap<SKU, std::shared_ptr<const CosmeticObject>>> cosmeticReference;
  static inline OrderedMap<SKU, MapNodeObject> mapReference;

  /// The cosmetic of that code, or null.
  static const CosmeticObject* FindCosmetic(SKU code);

  /// `FindCosmeticAs<HeadCosmeticObject>(code)`; null when the code is of another kind.
  template <class Kind>
  static const Kind* FindCosmeticAs(SKU code) {
    return dynamic_cast<const Kind*>(FindCosmetic(code));
  }

  /// Adds a sheet's rows. A bad cell is logged and defaulted; a malformed row throws `std::runtime_error`.
  static void LoadItemSheet(std::string_view text);
  static void LoadMapSheet(std::string_view text);
  static void ClearCatalogue();
};

}  // namespace brinewick
