#pragma once

#include "engine/host.h"
#include "engine/scene/component.h"

namespace brinewick {

/// Switches the pause that holds every sound which does not ignore it.
class AudioListenerPause : public Component {
 public:
  explicit AudioListenerPause(bool unpauseOnDisable = true) : _unpauseOnDisable(unpauseOnDisable) {}

  void Pause() { Host::Get().sound.SetListenerPause(true); }
  void UnPause() { Host::Get().sound.SetListenerPause(false); }
  void Toggle() { Host::Get().sound.ListenerPause() ? UnPause() : Pause(); }

 private:
  void OnDisable() override {
    if (_unpauseOnDisable) UnPause();
  }

  bool _unpauseOnDisable;
};

}  // namespace brinewick
