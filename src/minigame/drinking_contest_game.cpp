/*
 * Connects the contest's states to the player's input, figures and rewarded video. Taps and retry
 * requests set flags, which the next Update lets the states read and then clears. The states call
 * back to reset the score, keep the record and pay the bonus, and prizes claimed on the meter land
 * in the same figures. After game over, a reward from a video can pay the bonus a second time.
 */
#include "minigame/drinking_contest_game.h"

#include <cmath>

#include "ads/video/video_ad_loader_and_player.h"
#include "engine/host.h"
#include "foundation/gestures/tap_detector.h"
#include "foundation/ui/game_button.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {

void DrinkingContestGame::OnCreate() {
  VideoAdLoaderAndPlayer::SetRewardHandler(AdUnitConstants::AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS, *this,
                                           [this] { OnRewardHandled(); });
}

void DrinkingContestGame::OnEnable() {
  retryRequested = stopSelectorRequested = false;
  // Built anew each time, so enabling starts the contest afresh instead of resuming it.
  _stateMachine.emplace(*this, BeforeFirstRoundDrinkingContestState::Instance()).Reset(true);
  if (_tapDetector) _tapDetector->OnTap.Add(*this, &DrinkingContestGame::OnTap);
  if (!VideoAdPlayer) VideoAdPlayer = GetNode().Get<VideoAdLoaderAndPlayer>();
}

void DrinkingContestGame::OnDisable() {
  if (_tapDetector) _tapDetector->OnTap.Remove(*this);
  // Without a machine IsInState is false, so a video reward that arrives now pays nothing.
  _stateMachine.reset();
}

void DrinkingContestGame::Update() {
  _stateMachine->UpdateState();
  // Cleared whether used or not, so a tap during a cooldown is not saved up for the next round.
  retryRequested = stopSelectorRequested = false;
}

bool DrinkingContestGame::IsOver() const {
  return IsInState(GameOverDelayDrinkingContestState::Instance()) ||
         IsInState(GameOverDrinkingContestState::Instance());
}

const DrinkingContestGameSettings& DrinkingContestGame::GameSettings() const {
  return Host::Get().isDebugBuild && useDevSettingsOnDebugBuilds ? gameSettingsDev : gameSettingsProd;
}

void DrinkingContestGame::ReloadPersistentData() {
  figures.record.ForceReloadFromSaveFile();
  figures.currency.ForceReloadFromSaveFile();
}

void DrinkingContestGame::UpdateHigScore() {
  if (figures.record.HighScore() < figures.score.Value()) figures.record.SetHighScore(figures.score.Value());
}

void DrinkingContestGame::ReportGameCompleted() {
  figures.record.SetPlayCount(figures.record.PlayCount() + 1);
  // Allows one doubling for the game that has just ended.
  _bonusDoubled = false;
}

// Rounds down: a score of 7 at 1.5 gives 10.5 and pays 10. The score stands until the next game
// starts, so a second call pays the same 10 again, 20 in all.
void DrinkingContestGame::ApplyGameOverBonus() {
  const float bonus = GameSettings().gameOverBonusMultiplier * static_cast<float>(figures.score.Value());
  figures.gameOverBonus.SetValue(static_cast<int>(std::floor(bonus)));
  AddGold(figures.gameOverBonus.Value());
  // A video would double nothing.
  if (figures.gameOverBonus.Value() <= 0) SetDuplicateBtnInteractable(false);
}

void DrinkingContestGame::OnDuplicateScoreAdBtnPressed() {
  if (VideoAdPlayer && VideoAdPlayer->TryPlayFor(AdUnitConstants::AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS)) return;
  if (gorbPopupInstance) gorbPopupInstance->SetAdUnavailable([](int) {});
}

void DrinkingContestGame::OnRewardHandled() {
  // The state is tested first, so a reward at any other time does not use up the flag. The
  // exchange then sets it and lets only the first reward through.
  if (!IsInState(GameOverDrinkingContestState::Instance()) || std::exchange(_bonusDoubled, true)) return;
  ApplyGameOverBonus();
  SetDuplicateBtnInteractable(false);
  OnBonusDoubled.Invoke();
}

void DrinkingContestGame::SetDuplicateBtnInteractable(bool interactable) const {
  if (DuplicateBtn) DuplicateBtn->interactable = interactable;
  if (DuplicateBtnGrayTint) DuplicateBtnGrayTint->SetActive(!interactable);
}

void DuplicateBonusBtnScript::OnDisable() {
  DismissBtn->interactable = true;
  DuplicateBtnDisabledTint->SetActive(false);
}

}  // namespace brinewick
