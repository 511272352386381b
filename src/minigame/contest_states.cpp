/*
 * Drives one contest from loading through delay, countdown, rounds and game over by handing a
 * state machine from one shared state object to the next. Enter does a state's one-off work, such
 * as starting a timer or raising an event; Execute polls the timers and request flags and picks
 * the next state. What must outlast a change of state lives in the context, not in the states. A
 * game alternates between a round and one of two cooldowns until its clock runs out.
 */
#include "minigame/contest_states.h"

namespace brinewick {
namespace {

using Machine = ContestState::Machine;

// Hands `due` back so that a caller can stop right after a change and does not ask for a second
// one in the same step.
template <class State>
bool ChangeIf(Machine& machine, bool due) {
  if (due) machine.ChangeToState(State::Instance());
  return due;
}

bool LeaveForRetry(Machine& machine) {
  return ChangeIf<StartDelayDrinkingContestState>(machine, machine.Context().retryRequested);
}

/// A retry beats the end of the time, which beats whatever else happens in that frame.
bool LeaveRunningGame(Machine& machine) {
  // The `||` stops at the first change, so a retry in the very frame the clock ends goes to the
  // start delay, and that game pays no bonus.
  return LeaveForRetry(machine) ||
         ChangeIf<GameOverDelayDrinkingContestState>(machine, machine.Context().GameCountdownTimer().TimeUp());
}

// The game clock is not paused here, so a cooldown uses up playing time: by default a miss costs
// three of the 120 seconds, a hit one.
void CoolDown(Machine& machine) {
  if (LeaveRunningGame(machine)) return;
  ChangeIf<PlayingRoundDrinkingContestState>(machine, machine.Context().delayTimer.TimeUp());
}

void Start(auto& timer, float seconds) {
  timer.SetDurationSeconds(seconds);
  timer.StartCountdown();
}

}  // namespace

void BeforeFirstRoundDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  // Loaded before the event, so that its listeners find the saved figures. A retry skips this
  // state and keeps the working copies.
  game.ReloadPersistentData();
  game.OnBeforeFirstRound.Invoke();
  machine.ChangeToState(StartDelayDrinkingContestState::Instance());
}

void StartDelayDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  Start(game.delayTimer, game.GameSettings().startDelaySeconds);
  game.OnStartDelayStarted.Invoke();
}

void StartDelayDrinkingContestState::Execute(Machine& machine) const {
  if (LeaveForRetry(machine)) return;
  ChangeIf<StartCountdownContestState>(machine, machine.Context().delayTimer.TimeUp());
}

void StartCountdownContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  Start(game.StartCountdownTimer(), game.GameSettings().startCountdownSeconds);
  game.OnStartCountdownStarted.Invoke();
}

void StartCountdownContestState::Execute(Machine& machine) const {
  if (LeaveForRetry(machine)) return;
  ChangeIf<StartGameDrinkingContestState>(machine, machine.Context().StartCountdownTimer().TimeUp());
}

void StartGameDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  // The old score stands through the delay and the countdown, and is cleared only when the new
  // game begins.
  game.ResetScore();
  Start(game.GameCountdownTimer(), game.GameSettings().roundDurationSeconds);
  game.OnGameStarted.Invoke();
  machine.ChangeToState(PlayingRoundDrinkingContestState::Instance());
}

void PlayingRoundDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  // A tap from before the round must not stop its selector.
  game.stopSelectorRequested = false;
  // This leaves the selector stopped, and a claim on a stopped selector counts as a miss, so the
  // restart must follow.
  game.Meter().SetupNewChallenge();
  game.Meter().RestartPowerSelectorMovement();
  game.OnRoundStarted.Invoke();
}

void PlayingRoundDrinkingContestState::Execute(Machine& machine) const {
  auto& game = machine.Context();
  // The clock is checked before the tap, so a tap in the frame where the time runs out wins
  // nothing.
  if (LeaveRunningGame(machine) || !game.stopSelectorRequested) return;
  if (game.Meter().ClaimPrizesOnPowerSelectorPosition(game.PrizeVault())) {
    machine.ChangeToState(SuccessCooldownDrinkingContestState::Instance());
  } else {
    machine.ChangeToState(FailCooldownDrinkingContestState::Instance());
  }
}

void SuccessCooldownDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  Start(game.delayTimer, game.GameSettings().successDelaySeconds);
}

void SuccessCooldownDrinkingContestState::Execute(Machine& machine) const { CoolDown(machine); }

void FailCooldownDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  Start(game.delayTimer, game.GameSettings().failDelaySeconds);
}

void FailCooldownDrinkingContestState::Execute(Machine& machine) const { CoolDown(machine); }

void GameOverDelayDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  Start(game.delayTimer, game.GameSettings().gameOverDelaySeconds);
  game.OnGameOverDelayStarted.Invoke();
}

void GameOverDelayDrinkingContestState::Execute(Machine& machine) const {
  // Request flags are cleared after each step, so a retry asked for during this delay is dropped,
  // not kept for later.
  ChangeIf<GameOverDrinkingContestState>(machine, machine.Context().delayTimer.TimeUp());
}

void GameOverDrinkingContestState::Enter(Machine& machine) const {
  auto& game = machine.Context();
  // The event must come last because a save hangs on it: record, bonus and play count have to be
  // in place by then.
  game.UpdateHigScore();
  game.ApplyGameOverBonus();
  game.ReportGameCompleted();
  game.OnGameOver.Invoke();
}

void GameOverDrinkingContestState::Execute(Machine& machine) const { LeaveForRetry(machine); }

}  // namespace brinewick
