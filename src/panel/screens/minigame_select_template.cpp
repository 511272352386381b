#include "graphics/gorb_sprite_handler.h"
#include "panel/screens/minigame_select_handler.h"

namespace brinewick {
namespace {

enum Order { kFloor = 5, kCard, kContent = 8 };

/// One of the villagers who wait under the list for a game to begin.
struct Reveller {
  SKU kind;
  SKU hat;
  Vec2 at;
  float scale;
};

constexpr Reveller kRevellers[] = {{SKU::Gorb_3, SKU::Cosmetic_Head_2, {-5, -5.9f}, 0.66f},
                                   {SKU::Gorb_7, SKU::Cosmetic_Head_5, {5, -5.9f}, 0.66f},
                                   {SKU::Gorb_0, SKU::Cosmetic_Head_0, {0.1f, -5.45f}, 0.8f}};

void AddRevellers(Node& node) {
  for (const float x : {-5.8f, 5.8f}) AddPlate(node, "BenchLeg", {x, -10.6f}, {1.3f, 3}, kFloor, palette::kDarkWood);
  AddPlate(node, "BenchEdge", {0, -9.3f}, {15.6f, 1.7f}, kFloor, palette::kDarkWood);
  AddPlate(node, "Bench", {0, -8.85f}, {15.6f, 1.7f}, kFloor, palette::kWood);
  for (const Reveller& reveller : kRevellers) {
    const auto gorb = std::make_shared<Gorb>(Guid{}, reveller.kind, "Reveller", GorbVariant::A, GorbState::None);
    gorb->headCosmetic = reveller.hat;
    AddGorbView(node, reveller.at, reveller.scale, kCard).SetAsGorb(gorb, false);
  }
}

MinigameSelectHandler& Build(Node& node) {
  node.SetActive(false);
  auto& select = node.Add<MinigameSelectHandler>();
  select.PanelSubtitle = &AddLabel(node, "PanelSubtitle", "", {0, 12.7f}, {15, 1.4f}, kContent, {.size = 42});
  AddRevellers(node);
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
