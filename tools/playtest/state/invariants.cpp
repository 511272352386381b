/*
 * Checks a game's state against the rules of play and returns a sentence for each one found
 * broken. A state that fails IsSound gets a single finding; otherwise the ranges, the Gorbs, the
 * boats and the traps are checked in turn, with the helpers adding to one shared list. The state
 * is only read. The catalogue must be loaded beforehand, as a Gorb's highest energy is looked up
 * there.
 */
#include "playtest/state/invariants.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/catalogue.h"
#include "core/game_data.h"
#include "core/soundness.h"

namespace brinewick {
namespace {

using Findings = std::vector<std::string>;

// Both ends are allowed: with 1 to 4, the values 1 and 4 pass, and 0 is reported as "is 0, not 1
// to 4".
void ExpectWithin(Findings& findings, std::string_view what, int value, int least, int most) {
  if (value < least || value > most)
    findings.push_back(fmt::format("{} is {}, not {} to {}", what, value, least, most));
}

/// One state for every boat and trap that holds the Gorb.
std::vector<GorbState> StatesCalledFor(const GameData& data, Guid gorb) {
  std::vector<GorbState> states;
  for (const auto& [id, boat] : data.boatInventory) {
    const GorbState state = boat->systemState == SystemState::Started ? GorbState::Raiding : GorbState::OnBoat;
    // Counts instead of merely searching, so a Gorb listed twice on one boat yields two states and
    // is reported as being in 2 places.
    states.insert(states.end(), std::count(boat->gorbsAboard.begin(), boat->gorbsAboard.end(), gorb), state);
  }
  for (const auto& [id, trap] : data.trapInventory) {
    if (trap->gorbOnTrap != gorb) continue;
    states.push_back(trap->systemState == SystemState::Started ? GorbState::Trapping : GorbState::OnTrap);
  }
  // A Gorb found nowhere belongs in storage. This also keeps the list from being empty, which
  // CheckGorb relies on when it takes the front.
  if (states.empty()) states.push_back(GorbState::OnStorage);
  return states;
}

void CheckGorb(Findings& findings, const GameData& data, const Gorb& gorb) {
  ExpectWithin(findings, gorb.itemName + "'s energy", gorb.curEnergyPoints, 0,
               Catalogue::gorbReference.at(gorb.SKUcode).maxEnergy);
  const std::vector<GorbState> states = StatesCalledFor(data, gorb.UniqueID);
  if (states.size() > 1) findings.push_back(fmt::format("{} is in {} places", gorb.itemName, states.size()));
  // Boats are searched before traps, so a Gorb that is on both is measured against the boat's
  // state, besides being reported for its two places.
  if (gorb.curGorbState != states.front()) {
    findings.push_back(
        fmt::format("{} is {}, not {}", gorb.itemName, NameOf(gorb.curGorbState), NameOf(states.front())));
  }
}

void CheckBoat(Findings& findings, const Boat& boat) {
  const bool isSailing = boat.systemState == SystemState::Started;
  ExpectWithin(findings, "the number of seats on " + boat.itemName, boat.seats, 1, GorbTools::defMaxSeats);
  // A boat that is under way needs at least one Gorb aboard, while one that is not may be empty.
  // The boat's own seats are the upper limit.
  ExpectWithin(findings, "the crew of " + boat.itemName, static_cast<int>(boat.gorbsAboard.size()), isSailing ? 1 : 0,
               boat.seats);
  const bool hasLoot = !boat.foodAboard.empty() || boat.goldAboard || boat.gemsAboard || boat.lootedGorb ||
                       boat.lootedCosmetic != SKU::None;
  // Loot may lie aboard during a raid or while it waits to be claimed. In any other state the
  // player could not get at it.
  if (hasLoot && !isSailing && !boat.HasSomethingToClaim())
    findings.push_back(boat.itemName + " holds loot that cannot be claimed");
}

}  // namespace

std::vector<std::string> BrokenInvariants(const GameData& data) {
  // Leaves before the checks below follow the inventories' pointers and look up codes.
  if (!IsSound(data)) return {"the state would be refused if it were loaded"};
  Findings findings;
  ExpectWithin(findings, "gold", data.gold, 0, GorbTools::maxCurrencyVal);
  ExpectWithin(findings, "gems", data.gems, 0, GorbTools::maxCurrencyVal);
  ExpectWithin(findings, "the number of boats", data.boatInventory.Count(), 1, GorbTools::defMaxSystemSlots);
  ExpectWithin(findings, "the number of traps", data.trapInventory.Count(), 1, GorbTools::defMaxSystemSlots);
  if (data.gorbInventory.empty()) findings.push_back("the village has no Gorb");
  for (const auto& [id, food] : data.foodInventory) {
    ExpectWithin(findings, fmt::format("a stack of {}", NameOf(food->SKUcode)), food->stack, 1, GorbTools::maxStackVal);
  }
  for (const auto& [id, gorb] : data.gorbInventory) CheckGorb(findings, data, *gorb);
  for (const auto& [id, boat] : data.boatInventory) CheckBoat(findings, *boat);
  for (const auto& [id, trap] : data.trapInventory) {
    // A default Guid stands for no Gorb. Only empty traps are tested here; where a trapped Gorb
    // should be is covered by CheckGorb.
    if (trap->systemState == SystemState::Empty && trap->gorbOnTrap != Guid())
      findings.push_back("an empty trap holds a Gorb");
  }
  return findings;
}

}  // namespace brinewick
