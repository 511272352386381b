#pragma once

// The item panel as the slots and the popup see it: they stand below the panel, which registers itself here.
#include "core/items.h"
#include "engine/scene/component.h"
#include "views/panel_mode.h"

namespace brinewick {

/// The cosmetics that the player has picked in the editor but does not own, and what they cost together.
struct CosmeticBasket {
  CosmeticSelection cosmetics;
  int gems = 0;
  int gold = 0;
};

/// What the slots and the popup need of the item panel, which derives from this.
class ItemPanelBase : public Component {
 public:
  /// `None` while the panel is hidden, and in a scene that has no panel.
  static inline PanelMode curMode = PanelMode::None;

  ItemPanelBase() { _current = this; }
  ~ItemPanelBase() override {
    if (_current != this) return;
    _current = nullptr;
    curMode = PanelMode::None;
  }

  /// The scene's item panel, or null.
  static ItemPanelBase* Current() { return _current; }

  /// A slot of the grid was tapped, and asks to be selected or deselected.
  virtual void OnBottomSlotSelected(int index, bool select) = 0;
  virtual void OnLockedBoatSlotSelected() = 0;
  virtual void OnCrewSlotSelected(int seat) = 0;
  virtual void OnFeedCrewSelected(int seat, GorbPtr gorb) = 0;

  /// Whether some of the stack is in the meal or the trap recipe that the current mode puts together.
  virtual bool IsStackChosen(const Food& stack) const = 0;
  /// The market's selected promotion while the market's offers show, otherwise the editor's picks.
  virtual CosmeticBasket CosmeticsToBuy() const = 0;

  /// The cosmetics editor lists what is for sale, not what is owned.
  bool showingMarketCosmeticsInStorage = false;

 private:
  static inline ItemPanelBase* _current = nullptr;
};

}  // namespace brinewick
