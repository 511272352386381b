#pragma once

#include <array>

#include "views/panel_mode.h"
#include "views/popup_mode.h"
#include "views/widgets.h"

namespace brinewick {

/// The banner above the item panel, the popup and the map. Each `SetPanel` gives it the title, place, shape and colours
/// of a mode.
class PanelTitleHandler : public Component {
 public:
  /// The title's node is scaled by this, so that a font size of 120 fills the band.
  static constexpr float kTitleScale = 0.76f;

  void SetSortOrder(int sortOrder);
  void SetPanel(PanelMode mode);
  void SetPanel(PopupMode mode);
  /// The long yellow banner, for a menu that is no mode of the panel or the popup.
  void SetMenuTitle(std::string_view title, float y);

  /// What stands at one end of the banner.
  struct Ornaments {
    SpriteRenderer* roller = nullptr;
    SpriteRenderer* ball = nullptr;
    SpriteRenderer* rombus = nullptr;
  };

  SortingGroup* mySortingGroup = nullptr;
  SpriteRenderer* bg = nullptr;
  SpriteRenderer* innerBg = nullptr;
  SpriteRenderer* bgBottomShadow = nullptr;
  /// Left, then right.
  std::array<Ornaments, 2> ornaments;
  SpriteRenderer* ClaimLootOrnament = nullptr;
  Text* titleTxt = nullptr;

  struct Shape;
  enum class Theme { Grey, Yellow, Red };

 private:
  /// Shapes, places and colours the banner for a mode of the panel; at the popup's width once the popup has set it.
  void SetTopTitleLayout(PanelMode curMode);
  /// The short banner of the panels that show a list.
  void SetSmallMode();
  /// The banner of a long popup title.
  void SetExtraLengthty();
  void SetShape(const Shape& shape);
  void SetTheme(Theme theme);
  void SetClaimLootExtraLayout();

  bool _popupMode = false;
};

/// A blank banner, which draws as one group.
PanelTitleHandler& MakePanelTitle(Node& parent);

}  // namespace brinewick
