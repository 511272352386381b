#include "graphics/boat_sprite_handler.h"
#include "text/localization_manager.h"
#include "village/boat_animator.h"
#include "village/boat_slot_handler.h"
#include "village/input_manager.h"
#include "village/sorcerer_button.h"

namespace brinewick {
namespace {

/// A lower berth is nearer, and so is drawn over the one above it.
constexpr int kFirstSlotOrder = 28;
/// The hull and the foot of the sail of a boat at its berth, short of the berth below.
constexpr Vec2 kHullSize{11.5f, 6.5f};
constexpr Vec2 kHullMiddle{1.1f, 2.55f};

void AddBoat(BoatSlotHandler& slot, int number) {
  Node& berth = AddSortedGroup(slot.GetNode(), "Berth", {-2.7f, 0.1f}, 0);

  slot.boatSpriteInstance = &MakeBoatView(berth);
  slot.BoatSpriteInstanceParent = &berth.Child(0).SetScale(0.92f);
  // A tap on the boat does what its raid button does. It goes with the boat, and so does not lie on an empty berth.
  Node& hull = *slot.boatSpriteInstance->BoatGroup;
  AddCollider(hull, kHullSize, 0).offset = kHullMiddle;
  hull.Add<DockBtn>(ButtonCode::OpenRaid, number);
  slot.BoatWaveSkirt = &slot.BoatSpriteInstanceParent->Child(1);
  AddPill(*slot.boatSpriteInstance->BoatGroup, "Foam", {0.785f, -0.35f}, {9.6f, 0.8f}, 0, kWhite.WithAlpha(0.5f));
  slot.BoatSpriteInstanceAnim = &AddBoatAnimator(slot.boatSpriteInstance->GetNode());
}

void AddButtons(BoatSlotHandler& slot) {
  Node& root = slot.GetNode();
  const Button raid = AddTextButton(root, "RaidBtn", ButtonFace::Orange, "", {4.1f, -0.5f}, {4.9f, 2.6f}, 8);
  raid.face->sprite = Art().OrangeBtnWithLinesBlueShadow;
  slot.RaidBtn = raid.face;
  slot.RaidBtnTxt = raid.caption;

  const Button edit = AddTextButton(root, "EditBtn", ButtonFace::Blue, UiText("Village", "Docks", "EditBtn"),
                                    {-7.9f, -1.6f}, {3.5f, 2.1f}, 8, nullptr, fonts::kBody);
  slot.EditBtn = edit.face;
  slot.EditBtnTxt = edit.caption;

  const Button sorcerer = AddSorcererButton(root, {3.75f, 2.7f}, 1, 5);
  slot.SorcererBtn = sorcerer.face;
  slot.SorcererBtnTxt = sorcerer.caption;
  slot.SorcererHead = sorcerer.GetNode().Children().back().get();
}

}  // namespace

BoatSlotHandler& MakeBoatSlot(Node& parent, int number, MenuManager& menuManager) {
  return parent.Instantiate("BoatSlot" + std::to_string(number), [&](Node& root) -> BoatSlotHandler& {
    root.Add<SortingGroup>(Sorting{.order = kFirstSlotOrder + number});
    auto& slot = root.Add<BoatSlotHandler>(menuManager);
    AddBoat(slot, number);
    slot.FoamShowsOnPier = &AddSprite(root, "pier_foam", {}, {.order = 1}).GetNode();
    slot.PierGroup = &AddSprite(root, "pier", {}, {.order = 2}).GetNode();
    slot.EmptyPierGroup = &AddSprite(root, "pier_empty", {}, {.order = 2}).GetNode();
    AddButtons(slot);
    return slot;
  });
}

}  // namespace brinewick
