/*
 * Builds the nodes of the minigame list and of the cards in it. The list starts with a subtitle
 * alone; its handler adds the cards through MakeMinigameSlotHandler, and SetSlot then fills the
 * empty title and icon.
 */
#include "panel/screens/minigame_select_handler.h"

namespace brinewick {
namespace {

enum Order { kCard = 6, kContent = 8 };

MinigameSelectHandler& Build(Node& node) {
  // OnEnable writes to PanelSubtitle, which is null until the label is made below, so the node has
  // to be inactive first.
  node.SetActive(false);
  auto& select = node.Add<MinigameSelectHandler>();
  select.PanelSubtitle = &AddLabel(node, "PanelSubtitle", "", {0, 12.7f}, {15, 1.4f}, kContent, {.size = 42});
  return select;
}

}  // namespace

MinigameSlotHandler& MakeMinigameSlotHandler(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& slot = node.Add<MinigameSlotHandler>();
  slot.gameButton = AddTextButton(node, "Card", ButtonFace::Blue, "", {}, {7.6f, 7.6f}, kCard);
  Node& card = slot.gameButton.GetNode();
  slot.Title = &AddLabel(card, "Title", "", {0, -2.1f}, {6.4f, 1.2f}, kContent, Caption(40));
  slot.Icon = &AddSprite(card, "Icon", nullptr, {}, kContent);
  return slot;
}

MinigameSelectHandler& MakeMinigameSelectHandler(Node& parent) { return parent.Instantiate("MinigameSelect", Build); }

}  // namespace brinewick
