/*
 * Makes a card for each minigame, lays the cards out in a grid and reacts to taps on them. A
 * tapped card calls ShowPopupFor with its type, and only the drinking contest leads on to a menu.
 */
#include "panel/screens/minigame_select_handler.h"

#include <array>

#include "panel/screens/contest_menu_template.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr std::array kColumns{-4.06f, 4.06f};
constexpr std::array kRows{7.18f, -0.72f, -7.9f};

}  // namespace

void MinigameSelectHandler::SetValues(GorbPanelHandler&) {
  for (const MinigameType type : {MinigameType::DrinkingContest, MinigameType::CheeseRollingRace}) {
    // Read before the push, so that names and places count from 0. A second SetValues call would
    // append further cards.
    const std::size_t index = minigameSlots.size();
    MinigameSlotHandler& slot = MakeMinigameSlotHandler(GetNode(), "MinigameSlot" + std::to_string(index));
    minigameSlots.push_back(&slot);
    slot.SetSlot(*this, type);
    SetSlotPos(slot.GetNode(), static_cast<int>(index));
  }
}

void MinigameSelectHandler::SetSlotPos(Node& slot, int num) {
  // Fills row by row: num 3 gives row 1 and column 1, so (4.06, -0.72). From num 6 on, the row is
  // past kRows and y falls back to 0.
  const auto row = static_cast<std::size_t>(num) / kColumns.size();
  slot.SetPosition({kColumns[static_cast<std::size_t>(num) % kColumns.size()], row < kRows.size() ? kRows[row] : 0});
}

void MinigameSelectHandler::OnEnable() { PanelSubtitle->SetText(UiText("Minigames", "SubtitleGameSelect")); }

void MinigameSelectHandler::ShowPopupFor(MinigameType type) {
  if (type != MinigameType::DrinkingContest) return;
  if (!minigameMenu) minigameMenu = &MakeContestMenu(GetNode());
  minigameMenu->Show();
}

}  // namespace brinewick
