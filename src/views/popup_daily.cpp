/*
 * Runs the two daily reward popups: a small one with a choice of two chests, and a big one with
 * seven days of rewards. Each setup method opens the popup for its mode, then fills and places the
 * slots. The claim handlers first check that their popup is still the current one, and then reveal
 * the reward in its slot through RevealReward.
 */
#include <fmt/core.h>

#include "ads/ad_unit_constants.h"
#include "ads/video/video_ad_loader_and_player.h"
#include "core/game_manager.h"
#include "graphics/layout.h"
#include "text/localization_manager.h"
#include "views/gorb_popup_handler.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

constexpr int kNormalChest = 0, kPremiumChest = 1;
constexpr int kOdinsDay = 6;
constexpr int kDaysInRow = 3;

// Gives null for a day beyond the rolled list: with four rewards rolled, days 0 to 3 are looked up
// and day 4 gives null. The day must not be negative.
const DailyRewardItem* RewardOfDay(int day) {
  const std::vector<DailyRewardPtr>& rolled = GameManager::Instance().curDailyRewardsRolled;
  return day < static_cast<int>(rolled.size()) ? rolled[day].get() : nullptr;
}

}  // namespace

void GorbPopupHandler::SetDailyRewardSmallPanel(Callback callback) {
  Open(PopupMode::DailyRewardSmall, std::move(callback));
  Place(*TopDescTxt, {0, 3.25f});
  TopDescTxt->SetText(UiText("DailyReward", "PanelSelectReward"));
  // The chests themselves give the answer here, so no confirm button is needed.
  Show(*ConfirmBtn, false);
  SlotsGroup->SetPosition({0, -0.58f});
  ShowSlots(2);
  for (const int chest : {kNormalChest, kPremiumChest}) {
    GorbTools::SetItemSlotsLine(ItemSlots[chest]->GetNode(), chest, 2, -3.85f, 4.27f, 8.12f);
  }
  ItemSlots[kNormalChest]->SetAsDailyRewardSlot(kNormalChest, true, nullptr,
                                                [this] { Report(PopupResponse::Confirm); });
  ItemSlots[kPremiumChest]->SetAsDailyRewardSlot(kPremiumChest, true, nullptr, [this] { OnPremiumChestBtnPressed(); });
}

void GorbPopupHandler::OnPremiumChestBtnPressed() {
  // Once an ad plays, nothing is reported yet; the answer waits for OnPremiumChestAdRewardHandled.
  // Without a player or an ad, the popup for an unavailable ad opens instead.
  if (PremiumChestAdPlayer && PremiumChestAdPlayer->TryPlayFor(AdUnitConstants::AD_UNIT_ID_PREMIUM_CHEST)) return;
  SetAdUnavailable([](int) {});
}

void GorbPopupHandler::OnPremiumChestAdRewardHandled() {
  // A reward that arrives after the popup has changed is not reported.
  if (curMode == PopupMode::DailyRewardSmall) Report(PopupResponse::ConfirmPremium);
}

void GorbPopupHandler::OnDailyRewardClaimed(const DailyRewardPtr& item) {
  if (item && curMode == PopupMode::DailyRewardSmall)
    RevealReward(item->isPremium ? kPremiumChest : kNormalChest, *item);
}

void GorbPopupHandler::SetDailyRewardBigPanel(bool canRedeemOdins, Callback callback) {
  Open(PopupMode::DailyRewardBig, std::move(callback));
  TopDescTxt->SetText(UiText("DailyReward", "Instruction01"));
  SlotsGroup->SetPosition({0, 4.57f});
  ShowSlots(kOdinsDay + 1);
  for (int day = 0; day < kOdinsDay; ++day) {
    ItemSlots[day]->SetAsDailyRewardSlot(day, false, RewardOfDay(day), nullptr);
    // Days 0 to 2 fill the first row and 3 to 5 the second: day 4 gets column 4 % 3 = 1, the
    // middle one.
    GorbTools::SetItemSlotsLine(ItemSlots[day]->GetNode(), day % kDaysInRow, kDaysInRow, -3.96f, 3.96f, 3.96f);
    if (day >= kDaysInRow) ItemSlots[day]->GetNode().SetY(-4.17f);
  }
  ItemSlots[kOdinsDay]->SetAsDailyRewardSlot(kOdinsDay, true, RewardOfDay(kOdinsDay), nullptr);
  Place(*ItemSlots[kOdinsDay], {0, -11.42f});
  // The glow is not placed within the slots' group, so the offsets are added: 4.57 - 11.42 =
  // -6.85.
  ShowGlow({0, -6.85f}, 1.6f);
  Place(*BottomDescTxt, {0, -3.27f});
  BottomDescTxt->SetText(fmt::format("<b><size=48><color=#1E3252>{}", UiText("DailyReward", "SubtitleOdinReward")));

  Show(*ConfirmBtn, canRedeemOdins);
  Place(*ConfirmBtn, {0, -10.75f});
  ConfirmBtn->size = {5.4f, 1.66f};
  ConfirmBtnTxt->SetText(fmt::format("<size=36> {}", UiText("Generic", "ClaimBtn")));
}

void GorbPopupHandler::OnOdinsRewardClaimed(const DailyRewardPtr& item) {
  if (curMode != PopupMode::DailyRewardBig) return;
  if (item) RevealReward(kOdinsDay, *item);
  // The button goes even when no item came, so the reward cannot be claimed twice from here.
  Show(*ConfirmBtn, false);
}

void GorbPopupHandler::RevealReward(int slot, const DailyRewardItem& item) {
  ItemSlotHandler& chest = *ItemSlots[slot];
  chest.SetAsDailyRewardSlot(slot, true, &item, nullptr);
  // Adds the group's position to the slot's own, as the glow's place in the big panel does by
  // hand.
  ShowGlow((SlotsGroup->Position() + chest.GetNode().Position()).XY(), 1.6f);
}

}  // namespace brinewick
