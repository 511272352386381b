#pragma once

#include <vector>

#include "panel/screens/minigame_slot_handler.h"

namespace brinewick {

class GorbPanelHandler;
class MinigameMenu;

/// Lists the minigames in two columns, and opens the menu of the one that is tapped.
class MinigameSelectHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void ShowPopupFor(MinigameType type);
  /// Two columns, and as many rows as there are games.
  static void SetSlotPos(Node& slot, int num);

  Text* PanelSubtitle = nullptr;
  std::vector<MinigameSlotHandler*> minigameSlots;
  /// Made when it is first asked for.
  MinigameMenu* minigameMenu = nullptr;

 private:
  void OnEnable() override;
};

/// Hidden at first.
MinigameSelectHandler& MakeMinigameSelectHandler(Node& parent);

}  // namespace brinewick
