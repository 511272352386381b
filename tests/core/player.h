#pragma once

#include "core/game_manager.h"

namespace brinewick {

/// Plays through the real rules as a thrifty player would: no shop, no ads, no sorcerer and no contest.
class Player {
 public:
  /// Claims what waits, spends what there is, and sends out every boat. Returns how many boats left.
  int TendTheVillage();

 private:
  void ClaimBoats();
  void ClaimTraps();
  void ClaimRewards();
  void SpendGems();
  void SetTraps();
  bool TryTrap(Guid trap, const GorbObject& kind);
  void SeatCrew(Boat& boat);
  void Feed(Gorb& gorb);
  SKU ChooseWorld(int boatNumber);
  void SellSpareFood();
  int Seats() const;

  GameManager& _game = GameManager::Instance();
  GameData& _data = _game.gameData;
};

}  // namespace brinewick
