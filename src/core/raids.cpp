/*
 * Sends boats on raids and brings them home. TryStartNewRaid settles the loot at the start and
 * saves it with the boat; OnRaidCompleted, due when the timer runs out, only changes states and
 * reveals what is aboard. SetRaidLoot empties the boat and then hands over to SetSpecialLoot or
 * SetFoodLoot, depending on the world. The crew's ids link a boat to the Gorbs in the inventory,
 * whose state follows the boat's.
 */
#include <cmath>

#include "core/event_timers.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

// Draws run from 0 to 1, so about one in twenty upgrades.
constexpr float kUpgradeAbove = 0.95f;
constexpr float kGemInsteadOfCoinsBelow = 0.2f;

float Draw() { return Host::Get().random.Value(); }

/// The tutorial's world is shown as a special one, but is raided like any other.
bool BringsSpecialLoot(const MapNodeObject& world) {
  return world.isSpecial && world.SKUcode != SKU::World_Special_Tutorial;
}

// The next world is the one with the next code. After World_4 comes 300006, which is no code at
// all, so the last world keeps its own loot, as does a world followed by a special one.
LootType UpgradedLoot(const MapNodeObject& world) {
  const MapNodeObject* next = Catalogue::mapReference.Find(world.SKUcode + 1);
  if (!next || next->isSpecial) return world.lootType;
  Log::Info("Upgraded loot from map {} to map {}", NameOf(world.SKUcode), NameOf(next->SKUcode));
  return next->lootType;
}

/// One unit, and as many more as the Gorb's energy is worth. A fraction is the chance of another.
int UnitsBroughtBy(const Gorb& gorb, SKU food) {
  const int energyValue = Catalogue::foodReference.at(food).energyValue;
  const float worth =
      static_cast<float>(GorbTools::ConvertGorbFillToLootFill(gorb)) / static_cast<float>(std::max(energyValue, 1));
  // A worth of 2.3 gives 2 when the draw is above 0.3 and 3 otherwise, so the average over many
  // raids is 2.3. The unit that every Gorb brings is added below, before the cap.
  const int units = static_cast<int>(Draw() > std::fmod(worth, 1.f) ? std::floor(worth) : std::ceil(worth));
  Log::Info("Extra stacks from gorb energy: {}, cur gorb energy: {}, cur food energy: {}", units, gorb.curEnergyPoints,
            energyValue);
  return std::min(units + 1, GorbTools::maxStackVal);
}

/// The first of the crew carries the prize; of the others one finds 5 gold and one 10, or a gem instead.
void AddCoinsBesideThePrize(Boat& boat) {
  bool smallPurse = false;
  for (std::size_t seat = 1; seat < boat.gorbsAboard.size(); ++seat) {
    // Only seat 1 draws the size of its purse; later seats alternate, also past a seat that finds
    // a gem. A crew of four may get 5, 10 and 5 gold beside the prize, or 5, a gem and 5.
    smallPurse = seat == 1 ? Draw() > 0.5f : !smallPurse;
    if (Draw() < kGemInsteadOfCoinsBelow) {
      ++boat.gemsAboard;
    } else {
      boat.goldAboard += smallPurse ? 5 : 10;
    }
  }
}

}  // namespace

// The boat must be in the inventory and the world in the catalogue: neither lookup is checked
// here.
void GameManager::TryStartNewRaid(Guid boatId, SKU world) {
  const Action action(*this);
  Boat& boat = *gameData.boatInventory.at(boatId);
  const MapNodeObject& target = mapReference.at(world);
  // Rounded once and used for both the boat's own stamp and the timer, so that the two agree on
  // the end of the raid.
  const int seconds = GorbTools::RoundToInt(target.raidTime);
  boat.Start(CurTimestampInSecs(), seconds);
  OnRaidStartedEvent.Invoke();
  SetCrewState(boat, GorbState::Raiding);
  // Set once and not cleared by later raids with a smaller crew.
  if (std::ssize(boat.gorbsAboard) >= GorbTools::defMaxSeats) gameData.raidedWithFullBoat = true;
  boat.LastMapSelected = world;
  SetRaidLoot(boat, target);
  _timers->AddNewEventTimer(seconds, boatId, EventType::RaidCompleted);
  if (VillageScreen* village = Village()) village->ShowRaidStarted(boatId);
  if (BringsSpecialLoot(target)) {
    GenerateNewSpecialMap();
    SaveCurSpecialRaidDay();
    Log::Info("Started special map raid of type: {}", NameOf(world));
  }
  SaveGameFile();
}

void GameManager::SetCrewState(const Boat& boat, GorbState state) {
  for (const Guid id : boat.gorbsAboard) gameData.gorbInventory.at(id)->curGorbState = state;
}

void GameManager::SetRaidLoot(Boat& boat, const MapNodeObject& world) {
  // What the last raid left must go first: food is appended, the coins beside a prize are added
  // up, and each kind of special loot sets only its own field.
  boat.goldAboard = boat.gemsAboard = 0;
  boat.lootedGorb = nullptr;
  boat.lootedCosmetic = SKU::None;
  boat.foodAboard.clear();
  boat.duplicatedLoot = false;
  if (BringsSpecialLoot(world)) {
    SetSpecialLoot(boat, world.lootType);
  } else {
    SetFoodLoot(boat, world);
  }
}

void GameManager::SetFoodLoot(Boat& boat, const MapNodeObject& world) {
  // At most one of the crew upgrades in a raid, and none in the tutorial's world. Once someone
  // has, the others no longer draw for it.
  bool mayUpgrade = !world.isSpecial;
  for (const Guid id : boat.gorbsAboard) {
    const bool upgrades = mayUpgrade && Draw() > kUpgradeAbove;
    if (upgrades) mayUpgrade = false;
    const SKU food = GorbTools::GetRandFoodLoot(upgrades ? UpgradedLoot(world) : world.lootType);
    Gorb& gorb = *gameData.gorbInventory.at(id);
    const int units = UnitsBroughtBy(gorb, food);
    boat.foodAboard.push_back(std::make_shared<Food>(Guid::New(), food, units));
    // Comes after the units are counted, since they are worked out from this energy.
    gorb.ResetEnergypts();
  }
}

void GameManager::SetSpecialLoot(Boat& boat, LootType lootType) {
  const int crew = static_cast<int>(boat.gorbsAboard.size());
  // Without a crew nobody could bring a Gorb or a cosmetic back, and those two prizes do not
  // depend on the crew's size.
  if (crew == 0) return;
  switch (lootType) {
    case LootType::Gold: boat.goldAboard = crew * GorbTools::goldPerSlotSpecialRaid; break;
    case LootType::Gems: boat.gemsAboard = crew * GorbTools::gemsPerSlotSpecialRaid; break;
    case LootType::Trash:
      for (int seat = 0; seat < crew; ++seat) {
        const SKU food = GorbTools::GetRandFoodLoot(lootType);
        // A single unit for each seat: the Gorbs' energy neither adds to it nor is used up.
        boat.foodAboard.push_back(std::make_shared<Food>(Guid::New(), food, 1));
      }
      break;
    case LootType::Gorb:
      boat.lootedGorb = RollGorb(GorbTools::GetRandGorbCode(GetMaxUnlockedMap()), GorbState::OnBoat);
      AddCoinsBesideThePrize(boat);
      break;
    case LootType::Cosmetic:
      boat.lootedCosmetic = GetRandCosmeticNotOwned();
      AddCoinsBesideThePrize(boat);
      break;
    default: break;
  }
}

void GameManager::OnRaidCompleted(Guid boatId) {
  const BoatPtr boat = gameData.boatInventory.Get(boatId);
  // A boat that is gone or not out raiding is passed over before any event is sent or state
  // changed.
  if (!boat || boat->systemState != SystemState::Started) return;
  const Action action(*this);
  OnRaidCompletedEvent.Invoke();
  Log::Info("Boat {} has returned from the raid.", boat->itemName);
  boat->Complete();
  SetCrewState(*boat, GorbState::OnBoat);
  // Food counts as sighted only now, although it has been aboard since the start.
  for (const FoodPtr& food : boat->foodAboard) gameData.AddToFoodSighted(food->SKUcode);
  if (VillageScreen* village = Village()) village->ShowRaidCompleted(boatId);
  SaveGameFile();
}

void GameManager::RemoveSecondsFromRaidTime(Guid boatId, std::int64_t seconds) {
  const BoatPtr boat = gameData.boatInventory.Get(boatId);
  if (!boat || boat->systemState != SystemState::Started) return;
  const std::int64_t now = CurTimestampInSecs();
  // A cut has to leave some time over: with 600 seconds left, 300 is taken off but 600 changes
  // nothing. A negative number would lengthen the raid.
  if (seconds < 0 || SecondsLeft(*boat) <= seconds) return;
  boat->stampToComplete -= seconds;
  const std::int64_t left = boat->stampToComplete - now;
  if (VillageScreen* village = Village()) village->UpdateBoatSlotCountdown(boatId, GorbTools::AddClamped(0, left));
  if (_timers->Has(boatId)) _timers->AddNewEventTimer(left, boatId, EventType::RaidCompleted);
}

}  // namespace brinewick
