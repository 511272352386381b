/*
 * Turns texts, indexes and codes into the game's enums, with a fallback member where nothing
 * matches, so callers need no error path. Names go through `ParseEnum`, directly or by way of the
 * more lenient `ParseLoosely`. Codes are sorted by number range or, for the kind of a cosmetic, by
 * the catalogue.
 */
#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "core/text_numbers.h"
#include "engine/log.h"

namespace brinewick::GorbTools {
namespace {

/// A member by its name in any letter case, or by its number.
template <class E>
std::optional<E> ParseLoosely(std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(text);
  // The cast alone would accept a number that belongs to no member. Such a number goes on to the
  // lookup by name.
  if (number && IsDefined(static_cast<E>(*number))) return static_cast<E>(*number);
  return ParseEnum<E>(Trim(text), LetterCase::Ignored);
}

// Both ends of a range belong to it.
constexpr std::pair<ItemType, std::pair<int, int>> kSkuRanges[] = {
    {ItemType::Gorb, gorbSkuRange}, {ItemType::Food, foodSkuRange}, {ItemType::Cosmetic, cosmeticSkuRange}};

}  // namespace

SKU StringToSKU(std::string_view text) { return ParseEnum<SKU>(text).value_or(SKU::None); }

FoodType StringToFoodType(std::string_view text) { return ParseEnum<FoodType>(text).value_or(FoodType::None); }

LootType StringToLootType(std::string_view text) { return ParseEnum<LootType>(text).value_or(LootType::None); }

CosmeticType StringToCosmetic(std::string_view text) {
  return ParseEnum<CosmeticType>(text).value_or(CosmeticType::None);
}

OrnamentMode ParseOrnamentMode(std::string_view text) {
  return ParseLoosely<OrnamentMode>(text).value_or(OrnamentMode::None);
}

CosmeticEarMode ParseEarMode(std::string_view text) {
  return ParseLoosely<CosmeticEarMode>(text).value_or(CosmeticEarMode::Hide);
}

GorbRace ParseGorbRace(std::string_view text) {
  const std::optional<GorbRace> race = ParseLoosely<GorbRace>(text);
  if (!race) Log::Error("failed to parse the gorb race from given string: {}", text);
  return race.value_or(GorbRace::None);
}

VillageMode IndexToVillageMode(int index) {
  const auto mode = static_cast<VillageMode>(index);
  return IsDefined(mode) ? mode : VillageMode::None;
}

// `None` is ruled out first, since a code outside the ranges also maps to `None` and would
// otherwise count as a match.
bool IsInSkuRange(ItemType type, int val) {
  return type != ItemType::None && SKUToItemType(static_cast<SKU>(val)) == type;
}

// Goes by the number alone: a code inside a range gets its type even if the catalogue has no such
// item.
ItemType SKUToItemType(SKU sku) {
  const int code = static_cast<int>(sku);
  for (const auto& [type, range] : kSkuRanges) {
    if (code >= range.first && code <= range.second) return type;
  }
  return ItemType::None;
}

CosmeticType SKUToCosmeticType(SKU itemRef) {
  const CosmeticObject* cosmetic = Catalogue::FindCosmetic(itemRef);
  return cosmetic ? cosmetic->cosmeticType : CosmeticType::None;
}

// Depends on the order of `LootType`: a member inserted between these two would count as food.
// `IsWearableLoot` depends on it in the same way.
bool IsFoodLoot(LootType type) { return type >= LootType::Trash && type <= LootType::Seafood; }

bool IsWearableLoot(LootType type) { return type >= LootType::HeadCosmetic && type <= LootType::SailCosmetic; }

}  // namespace brinewick::GorbTools
