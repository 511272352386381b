#pragma once

#include "views/widgets.h"

namespace brinewick {

/// Keeps the gold counter at the left edge of the screen and the gem counter at the right one.
class TopCurrencyPosSetter : public Component {
 public:
  void SnapToBorder();
  /// Just outside the screen.
  void SetHidePos();
  void AnimInPos();
  float GetBorderPosX() const;

  /// The first child of each group is its background.
  Node* GoldGroup = nullptr;
  Node* GemsGroup = nullptr;
  Text* GoldTxt = nullptr;
  Text* GemsTxt = nullptr;

 private:
  void OnCreate() override;
  void PlaceGroups(float gemsX);
  float HalfSlotLength() const;

  bool _hidden = false;
};

/// See-through ink: darker than whatever lies behind it, so that the counters stand out on the sky as on a dark
/// backdrop of night.
inline constexpr Color kCounterInk = palette::kInk.WithAlpha(0.72f);

/// Both counters, showing 0, at the top of a screen whose middle is `parent`. They draw as one group at `sorting`, on
/// backgrounds of the colour given.
TopCurrencyPosSetter& MakeCurrencyBar(Node& parent, Sorting sorting, Color background = kCounterInk);

}  // namespace brinewick
