#pragma once

#include <optional>

#include "foundation/bridges/persistent_data.h"
#include "minigame/contest_states.h"

namespace brinewick {

class GameButton;
class GorbPopupHandler;
class TapDetector;
class VideoAdLoaderAndPlayer;

/// The figures of the contest that its texts observe, and the working copies of the saved ones.
struct ContestFigures {
  ObservableSharedIntVariable score, gameOverBonus, gold, gems, highScore;
  CurrencyPersistentData currency{gold, gems};
  DrinkingContestPersistentData record{highScore};

  void CommitChanges() {
    currency.CommitChanges();
    record.CommitChanges();
  }
};

/// Runs the drinking contest, and takes in what the player wins. It changes only its figures, and saves nothing.
class DrinkingContestGame final : public Component, public IDrinkingContestGameContext, public IMinigamePrizeVault {
 public:
  /// The tap detector, if there is one, must come before the game in the scene, or taps are heard a frame late.
  DrinkingContestGame(CountdownTimer& startTimer, CountdownTimer& gameTimer, PowerMeter& powerMeter,
                      TapDetector* tapDetector)
      : _startTimer(startTimer), _gameTimer(gameTimer), _powerMeter(powerMeter), _tapDetector(tapDetector) {}

  ContestFigures figures;
  DrinkingContestGameSettings gameSettingsProd;
  DrinkingContestGameSettings gameSettingsDev;
  bool useDevSettingsOnDebugBuilds = true;

  VideoAdLoaderAndPlayer* VideoAdPlayer = nullptr;
  GorbPopupHandler* gorbPopupInstance = nullptr;
  GameButton* DuplicateBtn = nullptr;
  Node* DuplicateBtnGrayTint = nullptr;
  Event<> OnBonusDoubled;

  bool IsInState(const ContestState& state) const { return _stateMachine && _stateMachine->IsInState(state); }
  /// From the end of the time until a retry.
  bool IsOver() const;

  void OnTap() { stopSelectorRequested = true; }
  void RequestRetry() { retryRequested = true; }
  void OnDuplicateScoreAdBtnPressed();
  /// Pays the bonus again, once for each finished game.
  void OnRewardHandled();
  void SetDuplicateBtnInteractable(bool interactable) const;

  const DrinkingContestGameSettings& GameSettings() const override;
  CountdownTimer& StartCountdownTimer() const override { return _startTimer; }
  CountdownTimer& GameCountdownTimer() const override { return _gameTimer; }
  PowerMeter& Meter() const override { return _powerMeter; }
  IMinigamePrizeVault& PrizeVault() override { return *this; }

  void ReloadPersistentData() override;
  void ResetScore() override { figures.score.SetValue(0); }
  void UpdateHigScore() override;
  void ReportGameCompleted() override;
  void ApplyGameOverBonus() override;

  void AddPoint(int quantity) override { figures.score.SetValue(figures.score.Value() + quantity); }
  void AddGold(int quantity) override { figures.currency.SetGold(figures.currency.Gold() + quantity); }
  void AddGem(int quantity) override { figures.currency.SetGems(figures.currency.Gems() + quantity); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  CountdownTimer& _startTimer;
  CountdownTimer& _gameTimer;
  PowerMeter& _powerMeter;
  TapDetector* _tapDetector;
  std::optional<StateMachine<IDrinkingContestGameContext>> _stateMachine;
  bool _bonusDoubled = false;
};

/// Offers the doubling again once the menu that holds it has been put away.
class DuplicateBonusBtnScript final : public Component {
 public:
  DuplicateBonusBtnScript(GameButton& dismissBtn, Node& disabledTint)
      : DismissBtn(&dismissBtn), DuplicateBtnDisabledTint(&disabledTint) {}

  GameButton* DismissBtn;
  Node* DuplicateBtnDisabledTint;

 private:
  void OnDisable() override;
};

}  // namespace brinewick
