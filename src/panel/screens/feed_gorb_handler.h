#pragma once

#include <string>

#include "core/items.h"
#include "panel/screens/energy_gauge.h"
#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;

/// Puts a Gorb's meal together from the player's stacks. The panel's bottom button serves it.
class FeedGorbHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel);
  void SetFeedGorb(const FoodPtr& food);
  /// Lets go of the picked stack, and keeps the meal.
  void ClearFeedGorb();

  void OnPlayerChangedStack(float normVal);
  void OnStackBtnPressed(bool add);
  void OnGemFillBtnPressed();
  void OnFoodPreviewConsumed();

  /// The meal so far. Every count is from 1 to the size of its stack.
  FeedSelection foodPreview;
  /// The stack picked in the grid, or null.
  FoodPtr curFood;

  /// All that lies lower when the house's tabs are above it.
  Node* MealGroup = nullptr;
  Text* TopGorbFoodbarTxt = nullptr;
  Node* LineOrnament = nullptr;
  EnergyGauge gauge;
  SpriteRenderer* FoodSelectedIcon = nullptr;
  Button GemFillBtn;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Gorb& CurGorb() const;
  int MaxEnergy() const;
  int ChosenCount() const;
  void ChooseCount(int wanted);
  void UpdateCurStackUI();
  void UpdateGorbEneryBar();
  void UpdateFillWithGemsBtnTxt();
  void OnBellyFull();

  GorbPanelHandler* _panel = nullptr;
};

/// A hidden feeding screen, in the panel's coordinates.
FeedGorbHandler& MakeFeedGorbHandler(Node& parent);

/// What the panel's button says of a meal of `energy`: in the button's dark green while the meal is empty.
std::string FeedCaption(int energy);

}  // namespace brinewick
