/*
 * Plays one visit to the village as a fixed sequence of moves, run by TendTheVillage. Claiming
 * comes first because it empties boats and traps for the steps after it, and selling comes last so
 * that bait and meals have first pick of the food. The moves go through GameManager, which may
 * refuse them, and a refusal mostly just leaves the matter for a later visit. SeatCrew is the
 * exception: it writes to the boat and the Gorb directly.
 */
#include "core/player.h"

#include <algorithm>

#include "core/gorb_tools.h"

namespace brinewick {
namespace {

/// Stacks that are kept for bounties and bait; the rest is sold.
constexpr int kStacksKept = 7;

int Energy(const Food& food) { return Catalogue::foodReference.at(food.SKUcode).energyValue * food.stack; }

// Returns copies, so callers can feed or sell through the game while they loop without walking an
// inventory that changes under them. Smallest means least total energy, not fewest units.
std::vector<Food> SmallestStacksFirst(const GameData& data) {
  std::vector<Food> stacks;
  for (const auto& [id, food] : data.foodInventory) stacks.push_back(*food);
  std::ranges::stable_sort(stacks, {}, Energy);
  return stacks;
}

}  // namespace

int Player::TendTheVillage() {
  ClaimBoats();
  ClaimTraps();
  ClaimRewards();
  _game.TryUnlockMap(_game.GetMaxUnlockedMap() + 1);
  SpendGems();
  SetTraps();
  int sent = 0;
  for (const auto& [id, boat] : _data.boatInventory) {
    // Boats at sea, or with loot that could not be unloaded, are passed over.
    if (boat->systemState != SystemState::Empty && boat->systemState != SystemState::ReadyToStart) continue;
    SeatCrew(*boat);
    if (boat->gorbsAboard.empty()) continue;
    // Meals come before the start, because a raid to an ordinary world turns the crew's energy
    // into loot.
    for (const Guid gorb : boat->gorbsAboard) Feed(*_data.gorbInventory.at(gorb));
    _game.TryStartNewRaid(id, ChooseWorld(sent++));
  }
  SellSpareFood();
  return sent;
}

void Player::ClaimBoats() {
  for (const auto& [id, boat] : _data.boatInventory) {
    // A failed claim means something found no room, so the rest is sold to free the boat. A looted
    // Gorb is not sold this way and keeps its boat waiting.
    if (boat->HasSomethingToClaim() && !_game.TryClaimAllFood(id)) _game.TrySellPendingLoot(id);
  }
}

void Player::ClaimTraps() {
  for (const auto& [id, trap] : _data.trapInventory) {
    if (trap->HasSomethingToClaim() && !_game.TryClaimTrappedGorb(id)) _game.TrySellTrappedGorb(*trap);
  }
  if (!_game.IsGorbStorageFull()) return;
  const auto spare = std::ranges::find(_data.gorbInventory, GorbState::OnStorage,
                                       [](const auto& entry) { return entry.second->curGorbState; });
  _game.TrySellInventoryItem(ItemType::Gorb, *spare->second, 1);
}

void Player::ClaimRewards() {
  _game.TryRedeemCurDailyReward(false);
  for (const QuestPtr& quest : _game.curQuests) {
    const FoodPtr food = _data.foodInventory.Get(_game.GetFoodForQuestProgression(quest->requestItem));
    // One stack must cover the whole request: for 5 units, stacks of 3 and 4 do not do.
    if (food && food->stack >= quest->requestAmmount) _game.TryRedeemQuest(*quest);
  }
  _game.UpdateAchievementsProgression(AchievementType::All);
  for (const AchievementPtr& goal : _game.achievementList) _game.TryRedeemAchievement(goal, false);
}

void Player::SpendGems() {
  for (const auto& [id, boat] : _data.boatInventory) {
    if (boat->seats == GorbTools::defMaxSeats) continue;
    _game.TryBuyBoatSeat(id, false);
    // Only the first boat that lacks seats is tried, even when the purchase is refused, so gems go
    // to a new boat only once every boat is full-sized.
    return;
  }
  _game.TryBuyNewBoatRef(false);
}

int Player::Seats() const {
  int seats = 0;
  for (const auto& [id, boat] : _data.boatInventory) seats += boat->seats;
  return seats;
}

// Traps until every seat has a Gorb, and after that one of each kind.
void Player::SetTraps() {
  for (const auto& [id, trap] : _data.trapInventory) {
    for (const auto& [code, kind] : Catalogue::gorbReference) {
      // With 3 seats and 3 Gorbs another is still wanted, since the comparison includes equality.
      const bool isWanted = _data.gorbInventory.Count() <= Seats() || !_game.IsGorbSighted(kind.gorbRace);
      const bool isKnown = kind.homeworld <= _game.GetMaxUnlockedMap();
      if (trap->systemState == SystemState::Empty && isWanted && isKnown && TryTrap(id, kind)) break;
    }
  }
}

bool Player::TryTrap(Guid trap, const GorbObject& kind) {
  const RecipeSelection bait = _game.GetRecipeAutofillPreview(kind.recipe);
  for (const auto& [type, needed] : kind.recipe) {
    int energy = 0;
    for (const Food& food : bait.at(type)) energy += Energy(food);
    // The preview may fall short of the recipe: 3 units worth 10 each give 30, too little where 50
    // is needed.
    if (energy < needed) return false;
  }
  return _game.TryTrapNewGorb(trap, kind.SKUcode, bait);
}

void Player::SeatCrew(Boat& boat) {
  for (const auto& [id, gorb] : _data.gorbInventory) {
    if (std::ssize(boat.gorbsAboard) >= boat.seats || gorb->curGorbState != GorbState::OnStorage) continue;
    boat.gorbsAboard.push_back(id);
    // List and state change together; a Gorb left OnStorage would be seated again on the next
    // boat.
    gorb->curGorbState = GorbState::OnBoat;
  }
}

void Player::Feed(Gorb& gorb) {
  int room = Catalogue::gorbReference.at(gorb.SKUcode).maxEnergy - gorb.curEnergyPoints;
  FeedSelection meal;
  for (const Food& food : SmallestStacksFirst(_data)) {
    const int unit = Catalogue::foodReference.at(food.SKUcode).energyValue;
    // Division rounds down, so a meal never exceeds the room. With room for 25 and 4 units worth
    // 10, 2 are taken and 5 remains for later stacks.
    const int units = std::min(food.stack, room / unit);
    if (units > 0) meal[food] = units;
    room -= units * unit;
  }
  _game.TryFeedStacksToGorb(gorb.UniqueID, meal);
}

// The day's special raid first; after that the unlocked worlds in turn, since recipes ask for every family.
SKU Player::ChooseWorld(int boatNumber) {
  if (_game.isLastSpecialRaidValid()) {
    if (_game.RolledSpecialMaps.empty()) _game.GenerateNewSpecialMap();
    for (const auto& [code, world] : Catalogue::mapReference) {
      if (world.isSpecial && world.lootType == _game.RolledSpecialMaps.back()) return code;
    }
  }
  // After 4 raids, boat number 1 with 3 unlocked worlds gets index 5 % 3 = 2. The list must hold
  // at least one world.
  return _data.unlockedMaps[(_data.raidsCompleted + boatNumber) % _data.unlockedMaps.size()];
}

void Player::SellSpareFood() {
  for (const Food& food : SmallestStacksFirst(_data)) {
    // The count is read anew after each sale, so with 9 stacks the two of least energy go.
    if (_data.foodInventory.Count() > kStacksKept) _game.TrySellInventoryItem(ItemType::Food, food, food.stack);
  }
}

}  // namespace brinewick
