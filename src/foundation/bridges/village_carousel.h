#pragma once

#include "core/enums.h"
#include "engine/math.h"
#include "engine/scene/handle.h"

namespace brinewick {

class SwipeManager;

/// What swipes need of the item panel.
class IPagedPanel {
 public:
  /// Half the width of one page, in world units.
  static inline float PanelHalfSizeX = 0;

  virtual void ChangeBottomPage(bool next) = 0;

 protected:
  ~IPagedPanel() = default;
};

/// What swipes and scene loads need of the village screen, which implements it beside `VillageScreen`.
class IVillageCarousel {
 public:
  /// The screen that is registered with the game, if any.
  static IVillageCarousel* Registered();

  /// Twice the reach of the view from the middle of the frame: it covers all that the camera sees.
  static inline Vec2 camWorldSize;
  /// Set by the swipe manager when it is created.
  Handle<SwipeManager> swipeManager;

  virtual void CheckTransCam() = 0;
  virtual void CycleMainMenu(bool next, bool bypassAutoCycle) = 0;
  virtual void SetMenuModeImmediate(VillageMode mode) = 0;
  virtual IPagedPanel& PagedPanel() = 0;

 protected:
  ~IVillageCarousel() = default;
};

}  // namespace brinewick
