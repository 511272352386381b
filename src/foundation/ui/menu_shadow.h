#pragma once

#include "engine/scene/node.h"
#include "foundation/sets/runtime_set.h"

namespace brinewick {

/// Shows a shadow behind a menu while that menu is the one opened last.
class MenuShadow final : public RuntimeSetWatcher {
 public:
  MenuShadow(RuntimeSet* openMenusSet, Node* menuUI, Node* shadow)
      : RuntimeSetWatcher(openMenusSet), _menuUI(menuUI), _shadow(shadow) {}

 private:
  void LookAt(const RuntimeSet& openMenus) override {
    if (_shadow) _shadow->SetActive(!openMenus.IsEmpty() && openMenus.Items().back() == _menuUI.Get());
  }

  Handle<Node> _menuUI;
  Handle<Node> _shadow;
};

}  // namespace brinewick
