#pragma once

#include <functional>
#include <string_view>

#include "core/records.h"
#include "views/widgets.h"

namespace brinewick {

class GameButton;
class GorbSpriteHandler;

/// The one square slot that shows a single item, in the panel's grid, the popup, the claims and the editor.
/// Each `SetAs...` draws the whole slot.
class ItemSlotHandler : public Component {
 public:
  // item_slot_handler.cpp
  /// With `maskGorb` the slot shows only inside a sprite mask, as the pages of the grid do.
  void SetInfo(int index, bool maskGorb, bool popupSlot);
  /// A slot of a page that is sliding past takes no taps.
  void SetAsTransitionSlot();
  /// From now on the slot shows one worn cosmetic in the editor, and a tap runs `action`.
  void SetAsEditCosmeticSlotMode(std::function<void()> action);
  /// From now on the slot is a large one of the loot claim.
  void SetAsBigSlotLayout();

  /// `curTopSlot` names the label of an empty slot of the editor.
  void ClearSlot(CosmeticType curTopSlot = CosmeticType::None, bool putRhombus = false);
  void SetAsLocked();
  void OnSlotUnlocked() { ClearSlot(); }
  void OnSlotPressed();
  /// Toggles the selection. The panel calls it once it has accepted a tap.
  void SelectSlotSuccess();
  void SetDimmedSlot(bool dim);
  /// Makes the slot's own Gorb view, once.
  void InstantiateGorbSprite();
  /// Shows the question mark in place of the item.
  void SetAsHiddenObject();
  /// Takes the question mark away.
  void CheckResetHidden();
  /// Sizes the stack badge to its number.
  void RebuildTopStackLen();
  /// The bar of a small slot in the popup.
  void SetSmallPopupLayout();
  static void SlotClickSound();

  // item_slot_items.cpp
  void SetAsGorb(const GorbPtr& gorb, bool showBar, bool dimSlot);
  void SetAsGorbObject(const GorbObject& gorb);
  void SetAsGorbVariant(const GorbObjectVariant& gorb);
  /// From 0 on, `curSelected` is how much of the stack is chosen.
  void SetAsFood(const FoodPtr& food, int curSelected, bool asBuyPromoConfirm);
  void SetAsFood(const FoodObject& foodObj);
  void SetAsPromoItem(const PromoItem& item);
  void SetAsIncompleteRecipeSlot(LootType type, int amount);
  void UpdateStackTxt(int val);
  void UpdateFeedStackTxt(int selectedVal);

  // item_slot_cosmetics.cpp
  void SetAsCosmeticObject(const CosmeticObject& cosmetic, bool isPromo);

  // item_slot_rewards.cpp
  /// A food stack or a Gorb.
  void SetAsClaimItem(LootType type, const ItemPtr& item);
  /// A cosmetic.
  void SetAsClaimItem(LootType type, const GenericObject& item);
  void SetAsClaimCurrencySlot(LootType currency, int ammount);
  /// The crew member who brought the loot of a big slot. A tap shows the face in place of the item's name.
  void SetGorbBlobForClaimLootSlot(const GorbPtr& gorb);
  void ShowGorbFace(bool show);
  /// A chest to open, or one day of the week. `item` may be null; `callback` is the tap of an unopened chest.
  void SetAsDailyRewardSlot(int slot, bool asBigSlot, const DailyRewardItem* item, std::function<void()> callback);
  void SetAsShopPopupIcon(LootType type, int slot);

  int curIndex = 0;
  bool selected = false;
  bool locked = false;
  /// The question mark stands in for an item that the player has not sighted.
  bool isHidden = false;
  ItemType curType = ItemType::None;
  FoodPtr foodRef;

  GameButton* slotButton = nullptr;
  SpriteRenderer* ItemSlotBg = nullptr;
  SpriteRenderer* ItemSlot = nullptr;
  SpriteRenderer* RedCross = nullptr;
  SpriteRenderer* BarBg = nullptr;
  SpriteRenderer* BarIcon = nullptr;
  Text* BarTxt = nullptr;
  SpriteRenderer* TopStackBg = nullptr;
  Text* TopStackTxt = nullptr;
  SpriteRenderer* FakeTransparencySprite = nullptr;
  Text* QuestionMarkTxt = nullptr;
  GorbSpriteHandler* gorbSpriteHandler = nullptr;
  // Only a slot of the editor has this one, and only a big slot the other two.
  Text* slotBgTxt = nullptr;
  Text* ClaimLootItemNameTxt = nullptr;
  Text* ClaimLootBlobGorbNameTxt = nullptr;

 private:
  /// Where the bar and the stack badge lie, and how large the item is drawn.
  struct Layout {
    Vec2 background;
    Vec2 item;
    float itemScale;
    Vec2 bar;
    Vec2 barSize;
    float barFontSize;
    /// The badge's left end.
    Vec2 badge;
    float badgeFontSize;
  };
  static const Layout kGridLayout, kLootLayout, kDayLayout, kChestLayout, kOdinLayout, kOdinClaimedLayout, kShopLayout;

  // item_slot_template.cpp
  void AddEmptyLabel();
  void AddNamePlates();

  // item_slot_handler.cpp
  void ResetSpritesTransforms();
  void ApplyLayout(const Layout& layout);
  const Sprite* PlainBackground() const;
  void SetTappable(bool tappable);
  void ShowBar(Color color, const Sprite* icon, std::string_view text);
  void HideBar();
  void ShowBadge(std::string_view text);
  void HideBadge();
  void ShowItem(const Sprite* sprite, float scale);
  void ShowItemName(std::string_view name);
  /// Shows the question mark unless `sighted`, which it returns.
  bool Reveal(bool sighted);

  // item_slot_items.cpp
  bool BeginGorb(GorbRace race, GorbVariant variant);
  void DrawFood(SKU food);

  // item_slot_cosmetics.cpp
  void DrawCosmetic(const CosmeticObject& cosmetic);

  // item_slot_rewards.cpp
  void SetDailyItemSprite(const DailyRewardItem& item);
  void SetAsDay(int day, const DailyRewardItem* item);
  void SetAsChest(bool premium, const DailyRewardItem* item, std::function<void()> open);
  void SetAsOdinsGift(const DailyRewardItem* item);
  void ShowClaimed(const DailyRewardItem& item, const Sprite* background);

  const Layout* _layout = &kGridLayout;
  GorbSpriteHandler* _crewFace = nullptr;
  std::function<void()> _action;
  bool _iAmTopCosmeticSlot = false;
  bool _iAmBigSlot = false;
  bool _iAmPopupSlot = false;
};

/// An empty slot, 3.4 units square. It draws as one group, at `order`.
ItemSlotHandler& MakeItemSlot(Node& parent, std::string name, int order);

}  // namespace brinewick
