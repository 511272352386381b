#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "engine/event.h"
#include "views/popup_mode.h"
#include "views/widgets.h"

namespace brinewick {

class GorbSpriteHandler;
class ItemSlotHandler;
class PanelTitleHandler;
class StackBarHandler;
class VideoAdLoaderAndPlayer;

/// The one modal popup of a scene. Each `Set...` opens it in a mode; an answer closes it and hands the caller one
/// `PopupResponse`. It changes no game state.
class GorbPopupHandler : public Component {
 public:
  using Callback = std::function<void(int)>;
  /// The x limits of a line of slots, and their spacing.
  static constexpr Vec2 slotLims{-7.39f, 7.7f};
  static constexpr float kSlotSeparation = 5;
  /// The box of the text over the popup's picture, as most modes have it.
  static constexpr Vec2 kTopTextBox{15.6f, 2.7f};
  /// And of the text under it.
  static constexpr Vec2 kBottomTextBox{14, 2};

  // popup_trades.cpp
  void SetBuyGemsConfirm(int slot, Callback callback);
  void SetBuyGoldConfirm(int slot, Callback callback);
  void SetSellGorbConfirm(const GorbPtr& gorb, Callback callback);
  void SetTrapGorbConfirm(const GorbObject& gorb, Callback callback);
  /// Answers with the amount to sell.
  void SetSellFoodConfirm(const FoodPtr& food, Callback callback);
  void SetBuyPromoGorbConfirm(const PromoItem& gorb, Callback callback, bool isPromo);
  void SetBuyFoodStackConfirm(const FoodPtr& food, Callback callback, bool isPromo);
  void SetBuyCosmeticsConfirm(Callback callback, bool isPromo);
  void SetBuySeatConfirm(Callback callback);
  void SetBuyBoatConfirm(Callback callback);
  void SetBuyGorbSlots(Callback callback);
  void SetBuyFoodSlots(Callback callback);
  void SetBuyTrapSlot(Callback callback);

  // popup_notices.cpp
  void SetNoGorbSpace(const GorbObject& gorb, Callback callback);
  void SetNoFoodSpace(const FoodPtr& food, Callback callback);
  void SetNoRaidedFoodSpace(const Boat& boat, Callback callback);
  void SetNoRaidersInactive(Callback callback);
  void SetGorbBellyFull(Callback callback);
  void SetNoFoodToFeedGorb(int toFeed, Callback callback);
  void SetRecipeIncomplete(const OrderedMap<LootType, int>& lootMissing, Callback callback);
  void SetCantSellLastGorb(const GorbPtr& gorb, Callback callback);
  void SetAdUnavailable(Callback callback);

  // popup_daily.cpp: these two stay open while the caller redeems a reward and hands it back, or null if refused.
  void SetDailyRewardSmallPanel(Callback callback);
  void SetDailyRewardBigPanel(bool canRedeemOdins, Callback callback);
  void OnDailyRewardClaimed(const DailyRewardPtr& item);
  void OnOdinsRewardClaimed(const DailyRewardPtr& item);
  void OnPremiumChestAdRewardHandled();

  // popup_template.cpp: makes the waves of the banner and the bottom edge.
  void SetOrnaments();

  // gorb_popup_handler.cpp
  bool IsOpen() const { return IsShown(*this); }
  void OnConfirmPressed();
  void OnPlayerConfirm(int response);

  /// The mode last opened, also after it has closed.
  PopupMode curMode = PopupMode::None;
  /// Plays the video for the premium chest. The village screen sets it.
  Handle<VideoAdLoaderAndPlayer> PremiumChestAdPlayer;
  /// Raised during the tutorial when a popup opens that one of its steps may be waiting for.
  Event<> OnOpenedInTutorial;

  Node* backPanel = nullptr;
  SpriteRenderer* PanelBg = nullptr;
  SpriteRenderer* PanelBgShadow = nullptr;
  PanelTitleHandler* titleHandler = nullptr;
  SpriteRenderer* PopupIcon = nullptr;
  /// Turns slowly behind what is on offer.
  SpriteRenderer* Glow = nullptr;
  Text* TopDescTxt = nullptr;
  Text* BottomDescTxt = nullptr;
  Text* QuestionMark = nullptr;
  GorbSpriteHandler* gorbSpriteHandler = nullptr;
  StackBarHandler* StackBarInstance = nullptr;
  Node* SlotsGroup = nullptr;
  std::vector<ItemSlotHandler*> ItemSlots;
  // The node of each of these sprites carries a button.
  SpriteRenderer* DismissBtn = nullptr;
  SpriteRenderer* ConfirmBtn = nullptr;
  SpriteRenderer* ManageBtn = nullptr;
  SpriteRenderer* BuySlotBtn = nullptr;
  SpriteRenderer* PayWithGemsBtn = nullptr;
  Text* ConfirmBtnTxt = nullptr;
  Text* ConfirmBtnTxtTopRow = nullptr;
  Text* ConfirmBtnTxtBottomRow = nullptr;
  Text* ManageBtnTxt = nullptr;
  Text* BuySlotBtnTxt = nullptr;
  Text* PayWithGemsBtnTxt = nullptr;
  Node* BottomWaveOrnamentsGroup = nullptr;
  /// Upper left, lower left, upper right, lower right.
  std::array<SpriteRenderer*, 4> bottomWaves{};
  Node* braidsGroup = nullptr;

 private:
  // gorb_popup_handler.cpp
  void Update() override;
  /// Shows the empty frame of `mode`, with nothing left of the mode before.
  void Open(PopupMode mode, Callback callback);
  /// Calls back and stays open.
  void Report(int response);
  void ShowIcon(const Sprite* icon);
  void ShowGlow(Vec2 at, float scale);
  void ShowGorb(const GorbPtr& gorb);
  void ShowGorb(const GorbObject& kind, float y = -0.4f);
  bool RevealGorb(GorbRace race, GorbVariant variant, float y);
  /// Shows `count` slots on one line, and hides the others.
  void LineUpSlots(int count, float separation = kSlotSeparation);
  /// Shows the first `count` slots, emptied, and hides the others.
  void ShowSlots(int count);
  /// Makes slots until there are `count`. They are never destroyed.
  void CheckSlotAmmout(int count);
  void InstantiateSlot();
  /// Shows exactly the slots before `shown`.
  void HideSlots(int shown);
  void SetCaption(std::string_view verb, std::string_view icon, int price);
  void CheckPrice(int price, int owned);
  void NotifyTutorial();

  // popup_layout.cpp
  void LayOut();
  void UpdateOrnaments();

  // popup_trades.cpp
  void OfferShopPack(PopupMode mode, Callback callback, LootType currency, int slot);
  void ChooseAmountToSell(const Food& food, int amount);
  void OfferMarketItem(int price, bool inGems, bool isPromo);
  void OfferUpgrade(PopupMode mode, Callback callback, const Sprite* icon, std::string_view question, int gems);

  // popup_notices.cpp
  /// A looted Gorb needs a bed, which neither selling food nor more food slots would give it.
  void ShowHomelessGorb(const GorbPtr& gorb);
  void SetBottomBtns(ItemType forType);
  /// Offers to fill the missing `toFeed` energy points with gems.
  void SetCanPayWithGems(int toFeed);
  /// `text` is raised by `rise` ems within its label.
  void OpenWithPicture(PopupMode mode, Callback callback, const Sprite* icon, std::string_view text, float rise = 0);
  /// Leaves one answer, which acknowledges.
  void SetNoticeButton();

  // popup_daily.cpp
  void OnPremiumChestBtnPressed();
  void RevealReward(int slot, const DailyRewardItem& item);

  Callback _confirmCallback;
  /// The amount chosen in a food sale.
  int _curStack = 0;
  bool _hasCoin = true;
};

/// A closed popup. It needs no village, and draws as one group above the item panel.
GorbPopupHandler& MakePopup(Node& parent);

}  // namespace brinewick
