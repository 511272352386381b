/*
 * Tells what the player has seen, unlocked or owns, and records new sightings. The two adders look
 * before they append, so no sighting is listed twice.
 */
#include "core/game_data.h"

#include "core/game_manager.h"
#include "core/lists.h"
#include "engine/log.h"

namespace brinewick {

void GameData::AddToFoodSighted(SKU food) {
  if (!IsFoodSighted(food)) sightedFood.push_back(food);
}

void GameData::AddGorbSighted(const Gorb& gorb, bool triggerSaveGame) {
  // A race not seen before gets an empty list here.
  std::vector<GorbVariant>& variants = sightedGorbs[RaceOf(gorb.SKUcode)];
  if (Contains(variants, gorb.gorbVariant)) return;
  variants.push_back(gorb.gorbVariant);
  Log::Info("Added sighted gorb {} with variant {}", NameOf(gorb.SKUcode), NameOf(gorb.gorbVariant));
  // `Instance()` throws while the game is still loading, so a caller at that stage has to pass
  // false, as `PayDailyGorb` does.
  if (triggerSaveGame) GameManager::Instance().SaveGameFile();
}

bool GameData::IsFoodSighted(SKU food) const { return Contains(sightedFood, food); }

bool GameData::IsMapUnlocked(SKU world) const { return Contains(unlockedMaps, world); }

bool GameData::OwnsCosmetic(SKU cosmetic) const {
  return std::any_of(cosmeticInventory.begin(), cosmeticInventory.end(),
                     [&](const auto& kind) { return kind.second.contains(cosmetic); });
}

}  // namespace brinewick
