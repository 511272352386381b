/*
 * Connects rewarded videos and daily rewards to the game. One player serves several ad units, so
 * BindVideoPlayer gives each unit its own reward handler. A request notes which boat or trap it is
 * for and tries to play; the reward handler later picks that note up, while a refusal ends in the
 * popup that says no ad is available. Daily rewards take a separate path, through a popup whose
 * answer decides the claim.
 */
#include <algorithm>

#include "ads/video/video_ad_loader_and_player.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "views/gorb_popup_handler.h"
#include "village/menu_manager.h"

namespace brinewick {
namespace {

/// The seventh reward of a week is Odin's chest.
constexpr std::size_t kOrdinaryDays = 6;

// Unclaimed days do not count against the player, but a single ordinary claim gives false. With no
// claims at all the result is true.
bool WasEveryClaimPremium(const std::vector<DailyRewardPtr>& week) {
  return std::none_of(week.begin(), week.end(),
                      [](const DailyRewardPtr& day) { return day->isClaimed && !day->isPremium; });
}

}  // namespace

void MenuManager::BindVideoPlayer() {
  Popup().PremiumChestAdPlayer = RecurrentVideoAdPlayer;
  VideoAdLoaderAndPlayer& player = *RecurrentVideoAdPlayer;
  player.OnVideoLoaded.Add(*this, [this] { OnRecurrentAdLoaded(); });
  player.OnLoadRequestRejected.Add(*this, [this] { OnGemRewardAdLoadRejected(); });
  player.OnPlayRequestRejected.Add(*this, [this] { OnGemRewardAdPlayRejected(); });
  player.SetRewardHandler(AdUnitConstants::AD_UNIT_ID_RECURRENT_GEMS, *this, [this] { OnGemRewardAdHandled(); });
  player.SetRewardHandler(AdUnitConstants::AD_UNIT_ID_FINISH_RAID_EARLY, *this, [this] { OnSorcererAdHandled(); });
  // The panel's loot handler is looked up when the reward arrives, not when this is bound.
  player.SetRewardHandler(AdUnitConstants::AD_UNIT_ID_DUPLICATE_LOOT_AD, *this,
                          [this] { gorbPanelInstance->claimLootHandler->OnDuplicateAdClaim(); });
}

void MenuManager::OnRecurrentAdLoaded() { Log::Info("rewarded ad load complete"); }

void MenuManager::OnGemRewardAdLoadRejected() { Log::Info("Unified village ad load rejected"); }

void MenuManager::OnGemRewardAdPlayRejected() {
  Log::Info("Unified village ad play rejected");
  ShowAdUnavailable();
}

void MenuManager::OnuserRequestedRecurrentAd(ConfiguredAdId adID, Guid systemSlot) {
  // Stored before playing, because OnSorcererAdHandled receives no argument and reads the slot
  // from here. An ad of another kind resets it, so that a slot from an earlier request is not
  // kept.
  _systemIdForAdQuickFinish = adID.name == AdUnitConstants::AD_UNIT_ID_FINISH_RAID_EARLY_NAME ? systemSlot : Guid{};
  Log::Info("Requesting to play rewarded ad, ad loaded: {}", RecurrentVideoAdPlayer->IsVideoAdLoaded());
  if (RecurrentVideoAdPlayer->TryPlayFor(adID)) return;
  Log::Warning("ad is not yet loaded!");
  ShowAdUnavailable();
}

void MenuManager::OfferFinishEarlyAd(Guid systemSlot) {
  OnuserRequestedRecurrentAd(AdUnitConstants::AD_UNIT_ID_FINISH_RAID_EARLY, systemSlot);
}

void MenuManager::ShowAdUnavailable() {
  Popup().SetAdUnavailable([](int) {});
}

void MenuManager::OnGemRewardAdHandled() {
  Log::Info("Rewarded ad handled");
  GameManager& game = GameManager::Instance();
  // Named so that it lives until the method returns and spans the three calls below; an unnamed
  // temporary would end on this line.
  const GameManager::Action action(game);
  game.AddGems(1);
  game.OnRewardedAdSeen();
  game.StartGemRewardLoop();
}

void MenuManager::OnSorcererAdHandled() {
  const Guid id = _systemIdForAdQuickFinish;
  if (id.IsEmpty()) return Log::Warning("Trying to handle raid ad wihout a valid guid.");
  // Boats and traps share this ad unit, so the list that holds the id decides which event is
  // reported. An id found in neither changes nothing.
  if (FindBoatSlot(id)) GameManager::Instance().HandleRaidAd(id, EventType::RaidCompleted);
  if (FindTrapSlot(id)) GameManager::Instance().HandleRaidAd(id, EventType::TrapCompleted);
}

void MenuManager::OnUserRequestedDailyPanel(bool canRedeem) {
  GameManager& game = GameManager::Instance();
  // The small panel needs both conditions. With 3 rewards rolled and one redeemable it opens; with
  // 7 rolled, or while nothing can be redeemed yet, the big panel opens instead.
  if (canRedeem && game.curDailyRewardsRolled.size() <= kOrdinaryDays) {
    return Popup().SetDailyRewardSmallPanel([this, &game](int response) {
      Log::Info("daily panel response: {}", response);
      const bool premium = response == PopupResponse::ConfirmPremium;
      // Both kinds of confirmation claim the reward and differ only in `premium`; any other
      // response leaves it unclaimed.
      if (!premium && response != PopupResponse::Confirm) return;
      Popup().OnDailyRewardClaimed(game.TryRedeemCurDailyReward(premium));
    });
  }
  Popup().SetDailyRewardBigPanel(canRedeem, [this, &game](int response) {
    Log::Info("daily odin panel response: {}", response);
    if (response != PopupResponse::Confirm) return;
    // The week is examined when the player confirms, not when the panel opens, so it reflects the
    // claims made by then.
    Popup().OnOdinsRewardClaimed(game.TryRedeemCurDailyReward(WasEveryClaimPremium(game.curDailyRewardsRolled)));
  });
}

}  // namespace brinewick
