#pragma once

#include "foundation/state_machine/state_machine.h"
#include "minigame/contest_context.h"

// The phases of a drinking contest, from the first load of its figures to the end of a game. Each state is one
// stateless instance, which reads and changes only the contest it is given.
namespace brinewick {

using ContestState = IState<IDrinkingContestGameContext>;
template <class Self>
using SingleContestState = SingleState<Self, IDrinkingContestGameContext>;

/// Loads the saved figures, once, and moves on.
class BeforeFirstRoundDrinkingContestState final : public SingleContestState<BeforeFirstRoundDrinkingContestState> {
  void Enter(Machine& machine) const override;
};

/// The quiet moment before a game. Every retry leads here.
class StartDelayDrinkingContestState final : public SingleContestState<StartDelayDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// Three, two, one.
class StartCountdownContestState final : public SingleContestState<StartCountdownContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// Clears the score, starts the clock and moves on.
class StartGameDrinkingContestState final : public SingleContestState<StartGameDrinkingContestState> {
  void Enter(Machine& machine) const override;
};

/// The selector moves, and a tap counts.
class PlayingRoundDrinkingContestState final : public SingleContestState<PlayingRoundDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// The short wait after a hit.
class SuccessCooldownDrinkingContestState final : public SingleContestState<SuccessCooldownDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// The long wait after a miss.
class FailCooldownDrinkingContestState final : public SingleContestState<FailCooldownDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// The time is up, and not even a retry can keep the result from counting.
class GameOverDelayDrinkingContestState final : public SingleContestState<GameOverDelayDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

/// Counts the game and pays its bonus.
class GameOverDrinkingContestState final : public SingleContestState<GameOverDrinkingContestState> {
  void Enter(Machine& machine) const override;
  void Execute(Machine& machine) const override;
};

}  // namespace brinewick
