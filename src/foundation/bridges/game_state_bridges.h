#pragma once

#include "core/enums.h"
#include "engine/event.h"
#include "engine/scene/component.h"

namespace brinewick {

/// A component that repeats events of the game state as events of its own while it is enabled.
class GameStateBridge : public Component {
 protected:
  template <class... Arguments>
  void Bridge(Event<Arguments...>& from, Event<Arguments...>& to) {
    from.Add(*this, [this, &to](Arguments... arguments) {
      if (IsActiveAndEnabled()) to.Invoke(arguments...);
    });
  }
};

/// Brings changes of gold into a scene: the change as it was asked for, the old value and the new one.
class GoldQtyChangeEventsListener final : public GameStateBridge {
 public:
  Event<int, int, int> OnGoldAdded, OnGoldSpent;

 private:
  void OnCreate() override;
};

/// Brings changes of gems into a scene: the change as it was asked for, the old value and the new one.
class GemsQtyChangeEventsListener final : public GameStateBridge {
 public:
  Event<int, int, int> OnGemsAdded, OnGemsSpent;

 private:
  void OnCreate() override;
};

/// Brings the start and the end of raids into a scene.
class RaidEventsListener final : public GameStateBridge {
 public:
  Event<> OnRaidStarted, OnRaidCompleted;

 private:
  void OnCreate() override;
};

/// Brings changes of the village view into a scene: the old view and the new one.
class VillageModeEventsListener final : public GameStateBridge {
 public:
  Event<VillageMode, VillageMode> OnVillageModeChanging, OnVillageModeChanged;

 private:
  void OnCreate() override;
};

}  // namespace brinewick
