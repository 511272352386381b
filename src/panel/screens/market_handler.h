#pragma once

#include "core/records.h"
#include "views/widgets.h"

namespace brinewick {

class GorbPanelHandler;

/// Shows the market's selected offer in the panel's top area, and counts down to the next offers.
class MarketHandler : public Component {
 public:
  void SetValues(GorbPanelHandler& panel) { panelRef = &panel; }
  void Setlayout();
  void OnPromoItemSelected(ItemType type, PromoPtr promoItem);
  void ClearSelection(bool hidingItemNotSighted);

  /// `None` while nothing is selected.
  ItemType curItemType = ItemType::None;
  PromoPtr curPromoItem;

  Node* PromosGroup = nullptr;
  SpriteRenderer* SpiralsOrnament = nullptr;
  SpriteRenderer* priceBg = nullptr;
  Text* PromosTopTxt = nullptr;
  Text* PromosBottomTxt = nullptr;
  Text* PromosPriceTxt = nullptr;
  Text* OfferTimeoutTxt = nullptr;

 private:
  void OnDisable() override { CancelCalls(); }

  void SetRefreshContdown();
  void CountdownTick();
  /// Game time stands still in the background, so a countdown that comes back starts again from the clock.
  void OnApplicationPause(bool paused) override;
  /// The seconds left before the offers are rolled again, as shown.
  std::int64_t secsToRefresh = 0;
  void ShowCosmetic(const CosmeticObject& cosmetic);
  void ShowFood(const FoodObject& food);
  void ShowGorb(const Gorb& gorb);
  void ShowWorld(SKU homeworld);
  void ShowPrice();

  GorbPanelHandler* panelRef = nullptr;
};

/// Hidden at first.
MarketHandler& MakeMarketHandler(Node& parent);

}  // namespace brinewick
