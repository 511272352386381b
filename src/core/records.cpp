/*
 * Works out the price of a market offer from the kind of its item; a currency that does not suit
 * the kind is only logged, and the price is set all the same.
 */
#include "core/records.h"

#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "engine/log.h"

namespace brinewick {

PromoItem::PromoItem(ItemPtr item, bool inGems) : itemRef(std::move(item)), paidWithGems(inGems) {
  // Read through itemRef, because item has already been moved from.
  const SKU code = itemRef->SKUcode;
  const ItemType type = GorbTools::SKUToItemType(code);
  if (type == ItemType::Cosmetic) {
    const CosmeticObject& cosmetic = *Catalogue::FindCosmetic(code);
    price = cosmetic.Value;
    if (!inGems) Log::Warning("Trying to generate a cosmetic promo not paid with gems!");
  } else if (type == ItemType::Food) {
    price = GorbTools::GetGoldToBuyFoodStack(dynamic_cast<const Food&>(*itemRef));
    if (inGems) Log::Warning("Trying to generate a food promo paid with gems!");
  } else if (type == ItemType::Gorb) {
    price = GorbTools::GetGemsToBuyGorb(Catalogue::gorbReference.at(code));
    if (!inGems) Log::Warning("Trying to generate a gorb promo not paid with gems!");
  }
}

}  // namespace brinewick
