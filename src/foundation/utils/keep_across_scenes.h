#pragma once

#include "engine/scene/node.h"

namespace brinewick {

/// The first node that carries this survives every scene load; its copies in later scenes remove themselves.
class KeepAcrossScenes final : public Component {
 private:
  void OnCreate() override {
    if (_sInstance) return GetNode().Destroy();
    _sInstance = this;
    GetNode().KeepAcrossScenes();
  }

  static inline Handle<KeepAcrossScenes> _sInstance;
};

}  // namespace brinewick
