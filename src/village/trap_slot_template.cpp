/*
 * Assembles a trap slot's sprites and buttons and hands them to its `TrapSlotHandler`, whose
 * `SetSlot` then supplies the callbacks and captions.
 */
#include "village/scenery/scenery.h"
#include "village/sorcerer_button.h"
#include "village/trap_slot_handler.h"

namespace brinewick {

TrapSlotHandler& MakeTrapSlot(Node& parent, int number, MenuManager& menuManager) {
  return parent.Instantiate("TrapSlot" + std::to_string(number), [&](Node& root) -> TrapSlotHandler& {
    root.Add<SortingGroup>(Sorting{.order = kAboveScenery});
    auto& slot = root.Add<TrapSlotHandler>(menuManager);
    slot.TrapSprite = &AddSprite(root, "Trap", Art().TrapSlotOpen, {-0.315f, 3.8f}, 0);
    slot.AddSlotSign = &AddSprite(root, "AddSlotSign", Art().RockForBuyableTrap, {0, 3.3f}, 0).GetNode();

    // Order 2 puts the button at 2 and the sorcerer's head at 1, both behind the trap button at 4,
    // from behind which they emerge.
    const Button sorcerer = AddSorcererButton(root, {3.3f, 2.2f}, 0.65f, 2);
    slot.SorcererBtn = sorcerer.face;
    slot.SorcererBtnTxt = sorcerer.caption;

    const Button trap = AddTextButton(root, "TrapBtn", ButtonFace::Orange, "", {}, {3.1f, 1.88f}, 4, nullptr, 36);
    slot.TrapBtn = trap.face;
    slot.TrapBtnTxt = trap.caption;
    return slot;
  });
}

}  // namespace brinewick
