#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace brinewick {

/// A component that is on the list of its kind while it is active and enabled, so that a frame need not look for it.
template <typename Kind>
class Enlisted : public Component {
 public:
  static std::span<Kind* const> All() { return _all; }

 private:
  void OnEnable() final { _all.push_back(static_cast<Kind*>(this)); }
  void OnDisable() final { std::erase(_all, this); }

  static inline std::vector<Kind*> _all;
};

}  // namespace brinewick
