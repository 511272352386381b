#pragma once

#include <vector>

#include "views/widgets.h"

namespace brinewick {

class GorbPanelHandler;
class MinigameMenu;
class MinigameSlotHandler;

enum class MinigameType { None = -1, DrinkingContest, CheeseRollingRace };

/// Lists the minigames in two columns, and opens the menu of the one that is tapped.
class MinigameSelectHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void ShowPopupFor(MinigameType type);

  Text* PanelSubtitle = nullptr;
  std::vector<MinigameSlotHandler*> minigameSlots;
  /// Made when it is first asked for.
  MinigameMenu* minigameMenu = nullptr;

 private:
  void OnEnable() override;
  static void SetSlotPos(Node& slot, int num);
};

/// Hidden at first.
MinigameSelectHandler& MakeMinigameSelectHandler(Node& parent);

}  // namespace brinewick
