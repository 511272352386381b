#pragma once

#include "core/enums.h"
#include "views/widgets.h"

namespace brinewick {

class MenuManager;

/// A tag at the edge of the screen. A permanent one counts down to a reward; a temporary one leads to something that
/// waits to be claimed.
class NotificationSlotHandler : public Component {
 public:
  explicit NotificationSlotHandler(MenuManager& menuManager) : _menuManager(menuManager) {}

  /// Ready at once without seconds to count. Otherwise it waits at zero until it is told that it is ready.
  void SetPermanentNotification(EventType eventType, std::int64_t secs);
  /// Shows the slot as ready. `None` clears it.
  void SetEventNotification(EventType eventType);
  void UpdateSecsToCount(std::int64_t count);
  void OnMenuNotificationPressed();
  float HalfWidth() const { return slotBg->LocalBounds().Size().x / 2; }

  EventType curEventType = EventType::None;
  SpriteRenderer* slotBg = nullptr;
  SpriteRenderer* slotIcon = nullptr;
  SpriteRenderer* slotTopMark = nullptr;
  SpriteRenderer* CountdownBar = nullptr;
  /// On a child of the bar.
  Text* countdownTxt = nullptr;

 private:
  void ClearSlot();
  void ShowAsReady(bool ready);
  void StartCountdown(std::int64_t count);
  void TickDown();

  MenuManager& _menuManager;
  bool _permanent = false;
  bool _countdownFinished = false;
  std::int64_t _secsToCount = 0;
  std::int64_t _readyStamp = 0;
};

/// A hidden slot.
NotificationSlotHandler& MakeNotificationSlot(Node& parent, std::string name, MenuManager& menuManager);

}  // namespace brinewick
