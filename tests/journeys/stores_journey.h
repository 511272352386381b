/*
 * Common ground for the journeys about stock: a test sets up the village with the static helpers,
 * presses its way through slot grids, and reads the outcome back from State().
 */
#pragma once

#include "journeys/journey.h"

namespace brinewick {

/// A journey about what the village keeps: its food and its Gorbs.
class StoresJourney : public Journey {
 protected:
  using Stacks = std::map<std::string, int>;

  static void Stock(GameManager& game, SKU food, int units) {
    game.AddToStackOrCreateFood(Food(Guid::New(), food, units), true);
  }
  static void SetPurse(GameManager& game, int gold, int gems) {
    game.gameData.gold = gold;
    game.gameData.gems = gems;
  }

  void PickSlot(int slot) { Press("Grid/Slot" + std::to_string(slot) + "/SlotBtn"); }
  void PressTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) Press(name, 0.1F);
  }
  /// The units owned of each food.
  Stacks Pantry() {
    Stacks units;
    // The loop runs over a copy, which lives until the loop ends even if State() gives a
    // temporary. Stacks of one food are summed, so 6 and 3 units count as 9.
    for (const Json& food : Json(State().at("foodInventory"))) units[food.at("SKUcode")] += food.at("stack").get<int>();
    return units;
  }
  std::size_t GorbCount() { return State().at("gorbInventory").size(); }
  std::string TrapState() { return State().at("trapInventory").at(0).at("systemState"); }
  std::string BoatState() { return State().at("boatInventory").at(0).at("systemState"); }
};

}  // namespace brinewick
