/*
 * Declares a minigame's card, which MakeMinigameSlotHandler builds empty and SetSlot then fills
 * for one type of game.
 */
#pragma once

#include "views/buttons.h"

namespace brinewick {

class MinigameSelectHandler;

enum class MinigameType { None = -1, DrinkingContest, CheeseRollingRace };

/// One minigame's card in the list of games.
class MinigameSlotHandler : public Component {
 public:
  // Needs Title, Icon and gameButton to be set already, since it writes through them.
  void SetSlot(MinigameSelectHandler& handler, MinigameType type);

  MinigameType myType = MinigameType::None;
  Text* Title = nullptr;
  SpriteRenderer* Icon = nullptr;
  Button gameButton;
};

MinigameSlotHandler& MakeMinigameSlotHandler(Node& parent, std::string name);

}  // namespace brinewick
