/*
 * Fills slots for claimed loot, the shop popup and the daily rewards. The claim methods mostly
 * pass on to the food, Gorb and cosmetic drawing, while daily slots branch into a day, a chest or
 * the last day's gift. Those three apply their own layout after the slot is cleared and share
 * `ShowClaimed` for a reward already taken. The helpers below them must not clear the slot again,
 * or that layout and the daily type would be lost.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "graphics/gorb_sprite_handler.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

// Counted from 0, so it is the seventh day and `DayName` prints 7.
constexpr int kOdinsDay = 6;
constexpr Color kDayToComeBar = Color::Hex(0xBAC2CC);
constexpr Color kNormalChestBar = Color::Hex(0x8DC0D1);
constexpr Color kPremiumChestBar = Color::Hex(0xFCCE66);
constexpr Color kShopBar = Color::Hex(0x8FC0D0);
/// Brings the popup's pictures of a bed and a crate down to the size of an item.
constexpr float kPictureScale = 0.62f;

std::string DayName(int day) { return fmt::format("{} {}", UiText("DailyReward", "DayTxt"), day + 1); }

}  // namespace

// The casts are unchecked, so `type` must tell the truth about `item`. Other loot types leave the
// slot untouched.
void ItemSlotHandler::SetAsClaimItem(LootType type, const ItemPtr& item) {
  if (type == LootType::Food) {
    SetAsFood(std::static_pointer_cast<Food>(item), -1, false);
  } else if (type == LootType::Gorb) {
    SetAsGorb(std::static_pointer_cast<Gorb>(item), false, false);
  }
}

void ItemSlotHandler::SetAsClaimItem(LootType type, const GenericObject& item) {
  const CosmeticObject* cosmetic = Catalogue::FindCosmetic(item.SKUcode);
  // A code that the catalogue does not know leaves the slot as it was.
  if (type == LootType::Cosmetic && cosmetic) SetAsCosmeticObject(*cosmetic, false);
}

void ItemSlotHandler::SetAsClaimCurrencySlot(LootType currency, int ammount) {
  ClearSlot();
  ItemSlotBg->sprite = PlainBackground();
  ShowItem(currency == LootType::Gems ? Art().DailyGemIconNormal : Art().DailyGoldIconNormal, 1);
  UpdateStackTxt(ammount);
}

// Call it after the item has been set: drawing food or a cosmetic clears the slot, and the name
// and face with it. The name set here is also what lets a tap turn the slot over.
void ItemSlotHandler::SetGorbBlobForClaimLootSlot(const GorbPtr& gorb) {
  if (!_iAmBigSlot) return;
  _crewFace->SetAsGorb(gorb, false);
  ClaimLootBlobGorbNameTxt->SetText(Literal(gorb->itemName));
  ShowGorbFace(false);
}

void ItemSlotHandler::ShowGorbFace(bool show) {
  if (!_iAmBigSlot) return;
  Show(*_crewFace, show);
  Show(*ClaimLootBlobGorbNameTxt, show);
  Show(*ClaimLootItemNameTxt, !show);
}

void ItemSlotHandler::SetAsShopPopupIcon(LootType type, int slot) {
  ClearSlot();
  // Follows `ClearSlot`, which goes back to the default layout, and precedes the icon and bar,
  // which read the new one.
  ApplyLayout(kShopLayout);
  // Moves the whole slot, not just a part of it.
  Place(*this, {0, -0.1f});
  ItemSlotBg->sprite = Art().BigSlot;
  ShowItem(Art().GetShopSlotIcon(type, slot), 1);
  if (type == LootType::Gems) {
    ShowBar(kShopBar, Art().GemIcon, fmt::to_string(GorbTools::ShopGemSlotsAmmount.at(slot).first));
  } else {
    ShowBar(kShopBar, Art().GoldIcon, fmt::to_string(GorbTools::ShopGoldSlotsAmmount.at(slot).first));
  }
}

void ItemSlotHandler::SetAsDailyRewardSlot(int slot, bool asBigSlot, const DailyRewardItem* item,
                                           std::function<void()> callback) {
  ClearSlot();
  // Set after `ClearSlot`, which resets the type, and before `SetAsDay`, whose veil goes under the
  // bar only for this type.
  curType = ItemType::DailyReward;
  // Small slots are always days. Of the big ones, slot 0 is the normal chest, 1 to 5 are premium
  // chests, and from 6 on it is the gift. Only a chest takes the callback.
  if (!asBigSlot) return SetAsDay(slot, item);
  if (slot >= kOdinsDay) return SetAsOdinsGift(item);
  SetAsChest(slot > 0, item, std::move(callback));
}

void ItemSlotHandler::SetAsDay(int day, const DailyRewardItem* item) {
  ApplyLayout(kDayLayout);
  if (item && item->isClaimed) return ShowClaimed(*item, Art().SmallSlotBg);
  ShowItem(Art().DailyNormalChest, 0.9f);
  ShowBar(kDayToComeBar, nullptr, DayName(day));
  // Last, so that the veil covers the chest but not the day's name.
  SetDimmedSlot(true);
}

void ItemSlotHandler::SetAsChest(bool premium, const DailyRewardItem* item, std::function<void()> open) {
  ApplyLayout(kChestLayout);
  // Returns before the action is set, so a claimed chest does not get the tap that opens it.
  if (item && item->isClaimed) return ShowClaimed(*item, Art().BigSlot);
  ItemSlotBg->sprite = Art().BigSlot;
  ShowItem(premium ? Art().DailyPremiumChest : Art().DailyNormalChest, 0.9f);
  if (premium) {
    ShowBar(kPremiumChestBar, nullptr, UiText("DailyReward", "PanelPremiumChestTxt"));
  } else {
    ShowBar(kNormalChestBar, nullptr, UiText("DailyReward", "PanelNormalChestTxt"));
  }
  _action = std::move(open);
  // Needed in the popup, where `ClearSlot` has switched the button off.
  SetTappable(true);
}

// Has three states: no item yet shows the coin with the day's name, an unclaimed item shows the
// coin alone, and a claimed one shows the reward.
void ItemSlotHandler::SetAsOdinsGift(const DailyRewardItem* item) {
  if (item && item->isClaimed) {
    ApplyLayout(kOdinClaimedLayout);
    return ShowClaimed(*item, Art().BigSlot);
  }
  ApplyLayout(kOdinLayout);
  ItemSlot->sprite = Art().OdinsCoin;
  // Sets the scale directly; `ShowItem` would multiply it by the layout's 1.3.
  Scale(*ItemSlot, 1);
  // Once the gift is due, the popup's claim button takes the place of the bar.
  if (!item) ShowBar(kDayToComeBar, nullptr, DayName(kOdinsDay));
}

// Expects the layout to be applied already, since the picture, badge and bar all take their places
// from it.
void ItemSlotHandler::ShowClaimed(const DailyRewardItem& item, const Sprite* background) {
  ItemSlotBg->sprite = background;
  SetDailyItemSprite(item);
  ShowBar(Art().ItemSlotGreenBar, nullptr, UiText("DailyReward", "ClaimedTxt"));
}

// Uses the bare drawing helpers instead of `SetAsFood` or `SetAsCosmeticObject`, which would clear
// the slot and change its type.
void ItemSlotHandler::SetDailyItemSprite(const DailyRewardItem& item) {
  // A reward can be left without its item: every cosmetic was owned, or a Gorb's chest was paid in gems.
  const auto showEmptied = [&] { ShowItem(Art().OdinsCoin, 0.45f); };
  switch (item.dailyRewardType) {
    using enum DailyRewardType;
    case Food:
    case FoodPlus:
    case FoodPlusPlus:
      // The cast gives null both for a missing item and for one that is not food, so either case
      // ends in the coin. The namespace is spelled out because `Food` alone names the enumerator
      // here.
      if (const auto* food = dynamic_cast<const brinewick::Food*>(item.itemRef.get())) {
        DrawFood(food->SKUcode);
        return UpdateStackTxt(food->stack);
      }
      return showEmptied();
    case Gold:
    case GoldPlus:
    case GoldPlusPlus:
      ShowItem(item.isPremium ? Art().DailyGoldIconPremium : Art().DailyGoldIconNormal, 1);
      return UpdateStackTxt(item.ammount);
    case Gem:
    case GemPlus:
    case GemPlusPlus:
      ShowItem(item.isPremium ? Art().DailyGemIconPremium : Art().DailyGemIconNormal, 1);
      return UpdateStackTxt(item.ammount);
    case Gorb:
      if (const GorbPtr gorb = std::dynamic_pointer_cast<brinewick::Gorb>(item.itemRef)) {
        // Draws the Gorb without asking whether it was sighted, so a claimed one never hides
        // behind the question mark.
        return gorbSpriteHandler->SetAsGorb(gorb, false);
      }
      // Unlike food and cosmetics, a missing Gorb gets no coin: the slot keeps its background and
      // bar but no picture.
      return Log::Error("reference of gorb in daily reward item is null!");
    case Cosmetic:
      if (const CosmeticObject* cosmetic = item.itemRef ? Catalogue::FindCosmetic(item.itemRef->SKUcode) : nullptr) {
        return DrawCosmetic(*cosmetic);
      }
      return showEmptied();
    // The picture scale is multiplied by the layout's: 0.62 * 1.2 = 0.744 in a chest slot.
    case StorageSlot: return ShowItem(Art().BuyFoodSlotsIcon, kPictureScale);
    case GorbSlot: return ShowItem(Art().BuyGorbSlotsIcon, kPictureScale);
    case None: return;
  }
}

}  // namespace brinewick
