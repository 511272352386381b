/*
 * Builds the player's items and changes their energy, timers and looks. Constructors set `SKUcode`
 * and `UniqueID` in their bodies, since a derived class cannot initialise a base's fields in its
 * own list. A Gorb's energy limit is looked up by `SKUcode`, so that code must be in the catalogue
 * before energy is added.
 */
#include "core/items.h"

#include <limits>

#include "core/game_manager.h"
#include "core/gorb_tools.h"

namespace brinewick {
namespace {

std::string NameOrRandom(std::string name) {
  return name.empty() ? GameManager::Instance().GetNewName() : std::move(name);
}

}  // namespace

Cosmetic::Cosmetic(SKU cosRef) : cosmeticType(GorbTools::SKUToCosmeticType(cosRef)) { SKUcode = cosRef; }

Food::Food(Guid id, SKU foodRef, int units) : stack(units) {
  UniqueID = id;
  SKUcode = foodRef;
}

int Food::AddToStack(int toAdd, bool forceStackLimit) {
  stack = GorbTools::AddClamped(stack, toAdd);
  if (forceStackLimit && stack > GorbTools::maxStackVal) stack = toAdd < 0 ? 0 : GorbTools::maxStackVal;
  return stack;
}

Gorb::Gorb(Guid id, SKU gorbRef, std::string name, GorbVariant variant, GorbState state)
    : gorbVariant(variant), curGorbState(state) {
  UniqueID = id;
  SKUcode = gorbRef;
  itemName = NameOrRandom(std::move(name));
}

int Gorb::MaxEnergy() const { return Catalogue::gorbReference.at(SKUcode).maxEnergy; }

void Gorb::AddEnergyPts(int pts) { curEnergyPoints = GorbTools::AddClamped(curEnergyPoints, pts, MaxEnergy()); }

void Gorb::SetNewVariant(SKU raceRef, GorbVariant variant) {
  SKUcode = raceRef;
  gorbVariant = variant;
}

void Gorb::CopyGorbData(const Gorb& toCopy) {
  // Takes everything and puts back the two fields that stay, so a field added to Gorb is copied
  // without a change here. CopyBoatData works the other way and lists what it takes.
  Gorb copy = toCopy;
  copy.UniqueID = UniqueID;
  copy.curGorbState = curGorbState;
  *this = copy;
}

void SystemSlot::Start(std::int64_t now, int seconds) {
  systemState = SystemState::Started;
  stampToComplete = now + seconds;
  // Half of the run: 600 seconds give 300.
  remainingSecsToOfferAd = GorbTools::RoundToInt(static_cast<float>(seconds) * 0.5f);
}

void SystemSlot::Complete() {
  systemState = SystemState::Completed;
  // The clock never reaches this stamp, and no remaining time is low enough for the ad offer below
  // it.
  stampToComplete = std::numeric_limits<std::int64_t>::max();
  remainingSecsToOfferAd = std::numeric_limits<std::int64_t>::min();
}

Boat::Boat(Guid id, std::string name) : Boat() {
  UniqueID = id;
  itemName = NameOrRandom(std::move(name));
}

void Boat::CopyBoatData(const Boat& toCopy) {
  SKUcode = toCopy.SKUcode;
  itemName = toCopy.itemName;
  boatCosmetic = toCopy.boatCosmetic;
  sailCosmetic = toCopy.sailCosmetic;
  seats = toCopy.seats;
}

}  // namespace brinewick
