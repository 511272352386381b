/*
 * Fills the popup for notices: storage that is full, feeding or raiding that cannot go ahead, a
 * recipe short of loot, the last Gorb, an ad that cannot be had. Each setter opens its mode first,
 * handing over the callback, and then changes texts, places and buttons, because LayOut would
 * overwrite anything set before it. The storage notices share SetBottomBtns for managing or buying
 * space; the picture notices go through OpenWithPicture and use SetNoticeButton to ask for no more
 * than an acknowledgement.
 */
#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "foundation/utils/log_utils.h"
#include "text/localization_manager.h"
#include "views/gorb_popup_handler.h"
#include "views/item_panel_base.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

constexpr float kRecipeSeparation = 4.2f;
constexpr float kPictureTextY = 2.74f;
constexpr float kStorageFullBottomTextSize = 36;
/// Room for two lines of advice set wide apart.
constexpr float kTwoSpacedLinesHeight = 2.5f;
/// The last Gorb's notice opens with a blank line, and keeps its size in a taller box.
constexpr float kLastGorbTextHeight = 4.6f;
/// In ems: the feeding notices stand higher than the others.
constexpr float kFeedingNoticeRise = 2;

bool InMarket() { return ItemPanelBase::curMode == PanelMode::MarketPromos; }

std::string StorageFullText(std::string_view key) { return UiText("Claim", "StorageFull", key); }

}  // namespace

void GorbPopupHandler::SetNoGorbSpace(const GorbObject& gorb, Callback callback) {
  Open(PopupMode::NoGorbSpace, std::move(callback));
  // A Gorb of the market is not the player's to sell.
  const bool canSell = !InMarket();
  std::string question = UiText("Trapper", "StorageFullPanelInstruction00");
  if (canSell) {
    question +=
        fmt::format("{} {}", UiText("Trapper", "StorageFullPanelInstruction01"), StorageFullText("PanelInstruction02"));
  }
  TopDescTxt->SetText(question);
  ShowGorb(gorb, 1.6f);
  Show(*ConfirmBtn, canSell);
  SetCaption(UiText("Generic", "SellBtn"), GorbTools::InlineSprite0_At36, GorbTools::GetGoldToSellGorb(gorb));
  // Without the sell button the text rises from the frame's -7.52 to -5.39, and SetBottomBtns then
  // puts its row at -7.52 instead of -8.97.
  if (!canSell) Place(*BottomDescTxt, {0, -5.39f});
  BottomDescTxt->SetText(StorageFullText("PanelInstruction03"));
  SetBottomBtns(ItemType::Gorb);
}

void GorbPopupHandler::SetNoFoodSpace(const FoodPtr& food, Callback callback) {
  Open(PopupMode::NoFoodSpace, std::move(callback));
  Place(*TopDescTxt, {0, 6.2f});
  TopDescTxt->SetText(StorageFullText("PanelInstruction00"));
  LineUpSlots(1);
  ItemSlots[0]->SetAsFood(food, -1, false);
  Show(*ConfirmBtn, false);
  Place(*BottomDescTxt, {0, -2.52f});
  BottomDescTxt->SetText(fmt::format("<line-height=155%>{}", StorageFullText("PanelInstruction03")));
  BottomDescTxt->style.size = kStorageFullBottomTextSize;
  SetBottomBtns(ItemType::Food);
}

void GorbPopupHandler::SetNoRaidedFoodSpace(const Boat& boat, Callback callback) {
  Open(PopupMode::NoFoodSpaceAtRaidClaim, std::move(callback));
  Place(*TopDescTxt, {0, 6.2f});
  // A boat with a Gorb and no food has nothing to price, so the notice ends with ShowHomelessGorb
  // and none of the slot, sale or purchase steps below run. Food aboard wins when there are both.
  if (boat.foodAboard.empty() && boat.lootedGorb) return ShowHomelessGorb(boat.lootedGorb);
  TopDescTxt->SetText(StorageFullText("PanelInstruction00") + '\n' + StorageFullText("PanelInstruction01"));
  LineUpSlots(static_cast<int>(boat.foodAboard.size()));
  int total = 0;
  // One button sells the whole cargo, so the prices are added up: stacks worth 30 and 45 give a
  // caption of 75. ItemSlots needs a slot for each stack.
  for (int slot = 0; const FoodPtr& stack : boat.foodAboard) {
    ItemSlots[slot++]->SetAsFood(stack, -1, false);
    total += GorbTools::GetGoldToSellFoodStack(*stack);
  }
  Place(*ConfirmBtn, {0, -2.3f});
  SetCaption(UiText("Generic", "SellBtn"), GorbTools::InlineSprite0_At36, total);
  Place(*BottomDescTxt, {0, -5.81f});
  BottomDescTxt->SetText(fmt::format("<line-height=155%>{}\n{}", StorageFullText("PanelInstruction02"),
                                     StorageFullText("PanelInstruction03")));
  BottomDescTxt->style.box.y = kTwoSpacedLinesHeight;
  BottomDescTxt->style.size = kStorageFullBottomTextSize;
  SetBottomBtns(ItemType::Food);
}

// The mode stays NoFoodSpaceAtRaidClaim, though no food is shown. The manage button stands alone
// in the middle: x 0 replaces the -3.76 it has in a row of two.
void GorbPopupHandler::ShowHomelessGorb(const GorbPtr& gorb) {
  TopDescTxt->SetText(UiText("Trapper", "StorageFullPanelInstruction00") + '\n' +
                      UiText("Trapper", "StorageFullPanelInstruction01"));
  ShowGorb(gorb);
  Show(*ConfirmBtn, false);
  Show(*ManageBtn, true);
  Place(*ManageBtn, {0, -8.5f});
  ManageBtnTxt->SetText(UiText("Generic", "ManageBtn"));
}

void GorbPopupHandler::SetBottomBtns(ItemType forType) {
  // The mode is tested first, so a NoFoodSpace notice keeps -5.68 in the market too.
  const float row = curMode == PopupMode::NoFoodSpace ? -5.68f : InMarket() ? -7.52f : -8.97f;
  Show(*ManageBtn, true);
  Show(*BuySlotBtn, true);
  // These x values match kStorageButtonX in the layout; change them together.
  Place(*ManageBtn, {-3.76f, row});
  Place(*BuySlotBtn, {3.76f, row});
  ManageBtnTxt->SetText(UiText("Generic", "ManageBtn"));

  const bool food = forType == ItemType::Food;
  const int slots = food ? GorbTools::kFoodSlotsPerPurchase : 1;
  // SetBuyFoodSlots and SetBuyGorbSlots arrive at their prices in the same way, so a change here
  // belongs there too, or the popups disagree. Food slots come as a bundle, Gorb slots one at a
  // time.
  const int price = slots * (food ? GorbTools::foodStorageSlotPrice : GorbTools::gorbStorageSlotPrice);
  BuySlotBtnTxt->SetText(fmt::format("+ {} {} {} {}", slots,
                                     StorageFullText(food ? "PanelBuySlotsBtn" : "PanelBuySlotBtn"),
                                     GorbTools::InlineSprite2_At28, price));
  // Gems equal to the price are enough. Red is a colour and no lock: the button still sends
  // PopupResponse::BuySlot.
  BuySlotBtn->sprite = GameManager::Instance().gameData.gems < price ? Art().RedButton : Art().YellowBtnWithLines;
}

// A rise of 0 passes the text through as it is; any other goes through Raised. A null icon gets no
// glow, which suits a mode that fills the middle with slots.
void GorbPopupHandler::OpenWithPicture(PopupMode mode, Callback callback, const Sprite* icon, std::string_view text,
                                       float rise) {
  Open(mode, std::move(callback));
  Place(*TopDescTxt, {0, kPictureTextY});
  TopDescTxt->SetText(rise == 0 ? std::string(text) : Raised(rise, text));
  ShowIcon(icon);
  // This centre is the icon position of kSmall, the frame of each mode opened this way; a mode
  // with another frame would need its own.
  if (icon) ShowGlow({0, -0.85f}, 1.35f);
}

// Has to follow the opening, since LayOut shows the close button again and blanks the caption.
void GorbPopupHandler::SetNoticeButton() {
  Show(*DismissBtn, false);
  ConfirmBtnTxt->SetText(UiText("Generic", "ConfirmPanelBtn"));
}

void GorbPopupHandler::SetNoRaidersInactive(Callback callback) {
  OpenWithPicture(PopupMode::NoRaidersInactive, std::move(callback), Art().NoInactiveRaidersIcon,
                  UiText("Raid", "PanelHouseEmptySubtitle"));
  SetNoticeButton();
}

void GorbPopupHandler::SetGorbBellyFull(Callback callback) {
  OpenWithPicture(PopupMode::GorbFullBelly, std::move(callback), Art().GorbBellyFullIcon,
                  UiText("House", "Inactive", "FeedMode", "PanelFullSubtitle"), kFeedingNoticeRise);
  SetNoticeButton();
}

void GorbPopupHandler::SetNoFoodToFeedGorb(int toFeed, Callback callback) {
  OpenWithPicture(PopupMode::NoFoodToFeed, std::move(callback), Art().NoInactiveRaidersIcon,
                  UiText("House", "Inactive", "FeedMode", "PanelNoFoodSubtitle"), kFeedingNoticeRise);
  SetNoticeButton();
  SetCanPayWithGems(toFeed);
  // Makes room for the gem button, which stands at 4.15. Both are 6.7 wide, so their inner edges
  // are at -0.8 and 0.8.
  Place(*ConfirmBtn, {-4.15f, -5});
}

void GorbPopupHandler::SetCanPayWithGems(int toFeed) {
  Show(*PayWithGemsBtn, true);
  PayWithGemsBtnTxt->SetText(fmt::format("{} {} {}", UiText("Raid", "Feed", "FeedPanelFillBtn"),
                                         GorbTools::InlineSprite2_At36, GorbTools::GetGemsToFillBelly(toFeed)));
}

void GorbPopupHandler::SetRecipeIncomplete(const OrderedMap<LootType, int>& lootMissing, Callback callback) {
  OpenWithPicture(PopupMode::TrapRecipeIncomplete, std::move(callback), nullptr,
                  UiText("Trapper", "NotEnoughtFoodPanelSubtitle"));
  SetNoticeButton();
  // No icon was passed above, so the middle is free for one slot per missing loot type, in the
  // map's order.
  LineUpSlots(lootMissing.Count(), kRecipeSeparation);
  for (int slot = 0; const auto& [type, amount] : lootMissing) {
    LogUtils::D("GorbPopupHandler", *this, fmt::format("Missing {} of {}", amount, NameOf(type)));
    ItemSlots[slot++]->SetAsIncompleteRecipeSlot(type, amount);
  }
}

void GorbPopupHandler::SetCantSellLastGorb(const GorbPtr& gorb, Callback callback) {
  Open(PopupMode::SellingLastGorb, std::move(callback));
  TopDescTxt->SetText(fmt::format("<line-height=140%>\n{}", UiText("House", "Inactive", "ViewMode", "SellLastGorb")));
  // LayOut writes the whole box, so a height of the notice's own has to be set after it and lasts
  // until the next layout.
  TopDescTxt->style.box.y = kLastGorbTextHeight;
  ShowGorb(gorb);
  SetNoticeButton();
}

void GorbPopupHandler::SetAdUnavailable(Callback callback) {
  OpenWithPicture(PopupMode::AdUnavailable, std::move(callback), Art().AdUnavailableIcon,
                  UiText("Ads", "ErrorAdNetwork"));
  SetNoticeButton();
}

}  // namespace brinewick
