/*
 * Spends the player's gold and gems on storage, seats, slots, cosmetics, Gorbs, food and maps.
 * Limits are checked before an Action is opened, and a refusal comes back as false or an empty
 * Guid. Payment precedes the goods where only the balance can stop the purchase, and follows them
 * for Gorbs and food, which may find no room. A free purchase skips the price but not the limits.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/village_screen.h"
#include "engine/log.h"

namespace brinewick {
namespace {

int GorbPrice(SKU kind, bool isPromo) {
  return GorbTools::PromoPrice(GorbTools::GetGemsToBuyGorb(Catalogue::gorbReference.at(kind)), isPromo);
}

bool CanAfford(int gems, int price) {
  if (gems < price) Log::Warning("Not enough gems.");
  return gems >= price;
}

/// A boat or a trap, bought while the village has a slot left for one and `pay` takes its gems. `add` puts it in under
/// a new identity, which is given back; none when nothing was bought.
template <class Pay, class Add>
Guid BuyNewSlot(GameManager& game, int owned, const char* what, Pay pay, Add add) {
  if (owned >= GorbTools::defMaxSystemSlots) {
    Log::Warning("Cant add {}, inventory full.", what);
    return {};
  }
  const GameManager::Action action(game);
  // The last test before the slot is added, so gems go only when a slot follows.
  if (!pay()) return {};
  const Guid id = Guid::New();
  add(id);
  return id;
}

}  // namespace

bool GameManager::TrySpendGems(int price, bool free) {
  if (free) price = 0;
  if (!CanAfford(gameData.gems, price)) return false;
  AddGems(-price);
  return true;
}

bool GameManager::TryBuyMoreStorage(ItemType storageType, bool free) {
  Log::Info("Will try to buy more storage slots for {}", NameOf(storageType));
  const bool forGorbs = storageType == ItemType::Gorb;
  if (!forGorbs && storageType != ItemType::Food) return false;
  const int size = forGorbs ? gameData.gorbInventorySize : gameData.foodInventorySize;
  // The food ceiling follows the catalogue: 40 listed foods would allow 40 slots plus the spare
  // ones. It is tested against the size before the purchase, not after it.
  if (size >= (forGorbs ? totalGorbVariants : foodReference.Count()) + GorbTools::kSpareStorageSlots) {
    Log::Info("User already has maximum slots");
    return false;
  }
  const Action action(*this);
  const int price =
      forGorbs ? GorbTools::gorbStorageSlotPrice : GorbTools::foodStorageSlotPrice * GorbTools::kFoodSlotsPerPurchase;
  if (!TrySpendGems(price, free)) return false;
  AddStorageSlots(storageType);
  return true;
}

// Takes no gems and tests no ceiling; TryBuyMoreStorage does both first. Other item types change
// nothing.
void GameManager::AddStorageSlots(ItemType storageType) {
  if (storageType == ItemType::Food) {
    gameData.foodInventorySize += GorbTools::kFoodSlotsPerPurchase;
    Log::Info("max food slots: {}", gameData.foodInventorySize);
  } else if (storageType == ItemType::Gorb) {
    ++gameData.gorbInventorySize;
    Log::Info("max gorb slots: {}", gameData.gorbInventorySize);
  }
}

bool GameManager::TryBuyBoatSeat(Guid boatId, bool free) {
  // `at` throws for an unknown id, so the boat must be an owned one.
  Boat& boat = *gameData.boatInventory.at(boatId);
  if (boat.seats >= GorbTools::defMaxSeats) {
    Log::Warning("Cant add seat, boat is max size.");
    return false;
  }
  const Action action(*this);
  if (!TrySpendGems(GorbTools::baseSeatsUpgradeCost, free)) return false;
  ++boat.seats;
  Log::Info("Added new seat to boat.");
  if (VillageScreen* village = Village()) village->UpdateBoatSprite(boatId);
  return true;
}

Guid GameManager::TryBuyNewBoatRef(bool free) {
  return BuyNewSlot(
      *this, gameData.boatInventory.Count(), "boat", [&] { return TrySpendGems(GorbTools::newBoatGemPrice, free); },
      [this](Guid id) {
        const auto boat = std::make_shared<Boat>(id, GetNewName());
        gameData.boatInventory[id] = boat;
        Log::Info("Created new boat with name: {}", boat->itemName);
      });
}

Guid GameManager::TryBuyNewTrapRef(bool free) {
  return BuyNewSlot(
      *this, gameData.trapInventory.Count(), "trap", [&] { return TrySpendGems(GorbTools::newTrapGemPrice, free); },
      [this](Guid id) {
        gameData.trapInventory[id] = std::make_shared<Trap>(id);
        Log::Info("Created new trap");
      });
}

bool GameManager::TryBuySelectedCosmetics(const CosmeticSelection& selection, bool isPromo) {
  CosmeticSelection wanted;
  int gold = 0;
  int gems = 0;
  for (const auto& [type, code] : selection) {
    if (code == SKU::None || gameData.OwnsCosmetic(code)) continue;
    const CosmeticObject& cosmetic = *cosmeticReference.at(type).at(code);
    int& total = cosmetic.PaidWithGold ? gold : gems;
    total = GorbTools::AddClamped(total, cosmetic.Value);
    wanted[type] = code;
  }
  // The discount is applied to the totals, not to each piece, so rounding happens once per
  // currency.
  gold = GorbTools::PromoPrice(gold, isPromo);
  gems = GorbTools::PromoPrice(gems, isPromo);
  // Both balances are tested before either is touched, so the selection is bought whole or not at
  // all.
  if (gameData.gold < gold || gameData.gems < gems) {
    Log::Info("Not enough gems");
    return false;
  }
  const Action action(*this);
  AddGold(-gold);
  AddGems(-gems);
  for (const auto& [type, code] : wanted) AddCosmeticToInventory(type, code);
  return true;
}

Guid GameManager::TryBuyNewGorbRef(SKU kind, bool isPromo, bool free) {
  return TryBuyNewGorbRef(*RollGorb(kind, GorbState::OnMarket), isPromo, free);
}

Guid GameManager::TryBuyNewGorbRef(const Gorb& offer, bool isPromo, bool free) {
  const int price = GorbPrice(offer.SKUcode, isPromo);
  if (!free && !CanAfford(gameData.gems, price)) return {};
  const Action action(*this);
  const Guid id = TryCreateNewGorbRef(offer, false, GorbState::OnStorage);
  // Charged only once the Gorb exists, since creation can still fail and give an empty id.
  if (!id.IsEmpty() && !free) AddGems(-price);
  return id;
}

bool GameManager::AddGorbWithSlots(const Gorb& offer, bool isPromo) {
  // Both prices are tested together, because the place is paid for first: if it cost 10 gems and
  // the Gorb 14, a player with 20 must be refused here rather than end up with the place alone.
  if (!CanAfford(gameData.gems, GorbTools::gorbStorageSlotPrice + GorbPrice(offer.SKUcode, isPromo))) return false;
  // Rewards can fill the house beyond its size, and then one more place is not enough.
  if (GetGorbCountOnStorage() > gameData.gorbInventorySize) {
    // With 20 places, 20 Gorbs pass the test, as the new place takes the newcomer; 21 end here.
    Log::Warning("Cant create gorb, inventory full.");
    return false;
  }
  const Action action(*this);
  return TryBuyMoreStorage(ItemType::Gorb, false) && !TryBuyNewGorbRef(offer, isPromo, false).IsEmpty();
}

// A stack that fits only in part is charged by the unit, and the result is still false; true means
// that all of it went in. The unit price is a whole-number division: a price of 100 for 8 units,
// with 3 left over, charges 12 * 5 = 60.
bool GameManager::TryBuyFoodStack(const Food& food, bool isPromo, bool free) {
  const int price = free ? 0 : GorbTools::PromoPrice(GorbTools::GetGoldToBuyFoodStack(food), isPromo);
  if (gameData.gold < price || !EnoughSpaceToAddFood(food)) return false;
  const Action action(*this);
  if (const int left = AddToStackOrCreateFood(food, false); left > 0) {
    // Only what found room is paid for.
    AddGold(-(price / std::max(food.stack, 1)) * (food.stack - left));
    Log::Warning("Couldn't add all of the stacks");
    return false;
  }
  AddGold(-price);
  Log::Info("buy food success");
  gameData.AddToFoodSighted(food.SKUcode);
  return true;
}

bool GameManager::TryUnlockMap(SKU world) {
  if (gameData.IsMapUnlocked(world)) return true;
  const MapNodeObject* target = mapReference.Find(world);
  // Maps open in order: the one whose code is just below must be unlocked already. A world without
  // a map entry is refused.
  if (!target || !gameData.IsMapUnlocked(world + -1) || gameData.gold < target->unlockPrice) return false;
  const Action action(*this);
  AddGold(-target->unlockPrice);
  gameData.unlockedMaps.push_back(world);
  LogAnalyticsEvent("NewWorldUnlocked", "WorldSKU", NameOf(world));
  return true;
}

}  // namespace brinewick
