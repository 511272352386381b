/*
 * Builds the node tree of a notification slot: a button face that carries the icon and the mark,
 * and a countdown bar that hangs from the root instead. The bar is kept off the face because
 * SetEventNotification mirrors the face for temporary slots, which would turn the digits back to
 * front.
 */
#include "views/buttons.h"
#include "village/notification_slot_handler.h"

namespace brinewick {

NotificationSlotHandler& MakeNotificationSlot(Node& parent, std::string name, MenuManager& menuManager) {
  return parent.Instantiate(name, [&](Node& root) -> NotificationSlotHandler& {
    root.SetActive(false);
    auto& slot = root.Add<NotificationSlotHandler>(menuManager);
    slot.slotBg = AddIconButton(root, name + "Btn", Art().NotificationBg, {}, 0, [&slot] {
                    slot.OnMenuNotificationPressed();
                  }).face;
    Node& tag = slot.slotBg->GetNode();
    // Has no sprite yet; SetEventNotification picks one by event type.
    slot.slotIcon = &AddSprite(tag, "Icon", nullptr, {0, 0.02f}, 1);

    slot.slotTopMark = &AddPill(tag, "Mark", {-1.05f, 0.95f}, {0.85f, 0.85f}, 2, palette::kRed);
    AddLabel(slot.slotTopMark->GetNode(), "Sign", "!", {}, {1, 1}, 3, {.size = fonts::kSmall, .color = kWhite});

    slot.CountdownBar = &AddPill(root, "CountdownBar", {-0.2f, -1.4f}, {3.1f, 0.85f}, 2, palette::kNight);
    slot.countdownTxt = &AddLabel(slot.CountdownBar->GetNode(), "Countdown", "", {}, {2.8f, 0.85f}, 3,
                                  {.size = 26, .color = kWhite, .wrap = false});
    return slot;
  });
}

}  // namespace brinewick
