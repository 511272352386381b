#pragma once

#include <initializer_list>

#include "engine/animation/animator.h"
#include "engine/event.h"

namespace brinewick {

/// Turns what happens in the contest into the parameters of an animator. Without one it does nothing.
class ContestAnimation : public Component {
 public:
  explicit ContestAnimation(Animator* animator) : _animator(animator) {}

 protected:
  void Fire(AnimatorParameter trigger) const {
    if (_animator) _animator->SetTrigger(trigger);
  }
  void Clear(std::initializer_list<AnimatorParameter> triggers) const {
    if (!_animator) return;
    for (const AnimatorParameter trigger : triggers) _animator->ResetTrigger(trigger);
  }
  void Set(AnimatorParameter parameter, bool value) const {
    if (_animator) _animator->SetBool(parameter, value);
  }
  void Set(AnimatorParameter parameter, float value) const {
    if (_animator) _animator->SetFloat(parameter, value);
  }

 private:
  Handle<Animator> _animator;
};

/// The drinker. Its clips tell of the moments that others react to.
class DrinkingContestGorbAnimation final : public ContestAnimation {
 public:
  static constexpr AnimatorParameter kSuccess{"Success"}, kFail{"Fail"}, kGameReset{"GameReset"};
  using ContestAnimation::ContestAnimation;

  Event<> OnGorbDroppedMugOfBeer;
  Event<> OnGorbSplashedFace;
  Event<> OnGorbDrinkedBeer;

  void PlayGorbDrinksBeer() { Fire(kSuccess); }
  void PlayGorbFailsDrinkingBeer() { Fire(kFail); }
  void PlayGameReset() { Fire(kGameReset); }
  void BroadcastGorbDroppedMugOfBeer() { OnGorbDroppedMugOfBeer.Invoke(); }
  void BroadcastGorbSplashedFace() { OnGorbSplashedFace.Invoke(); }
  void BroadcastGorbDrinkedBeer() { OnGorbDrinkedBeer.Invoke(); }

 private:
  void OnEnable() override { Clear({kSuccess, kFail, kGameReset}); }
};

/// The crab, who jumps at a dropped mug unless it is in the air already.
class DrinkingContestCrabAnimation final : public ContestAnimation {
 public:
  static constexpr AnimatorParameter kGorbDropsMugOfBeer{"GorbDropsMugOfBeer"}, kGameReset{"GameReset"};
  using ContestAnimation::ContestAnimation;

  void CanInterruptJump() { _canJump = true; }
  void CannotInterruptJump() { _canJump = false; }
  void OnMugOfBeerDropped() {
    if (_canJump) Fire(kGorbDropsMugOfBeer);
  }
  void GameReset() { Fire(kGameReset); }

 private:
  void OnEnable() override { Clear({kGorbDropsMugOfBeer, kGameReset}); }

  bool _canJump = false;
};

/// The numbers before a game.
class GameStartCountownAnimation final : public ContestAnimation {
 public:
  static constexpr AnimatorParameter kTick{"Tick"};
  using ContestAnimation::ContestAnimation;

  void Tick() { Fire(kTick); }
};

/// Whatever is on screen only while a game runs.
class GameplayUIAnimation : public ContestAnimation {
 public:
  static constexpr AnimatorParameter kGameplayUIShown{"GameplayUIShown"};
  using ContestAnimation::ContestAnimation;

  void Show() { Set(kGameplayUIShown, true); }
  void Hide() { Set(kGameplayUIShown, false); }
};

/// The clock of a game.
class GameCountdownTimerAnimation final : public GameplayUIAnimation {
 public:
  static constexpr AnimatorParameter kRemainingTime{"RemainingTime"};
  using GameplayUIAnimation::GameplayUIAnimation;

  void Tick(float remainingTime, bool /*causedByReset*/) { Set(kRemainingTime, remainingTime); }
};

/// The power meter's comings and goings, and its answers to a tap.
class PowerMeterAnimation final : public ContestAnimation {
 public:
  static constexpr AnimatorParameter kPowerMeterShown{"PowerMeterShown"}, kFail{"Fail"},
      kOnlyMainPrizeSuccess{"OnlyMainPrizeSuccess"}, kMultiplePrizesSuccess{"MultiplePrizesSuccess"},
      kSelectorMovementStarted{"SelectorMovementStarted"};
  using ContestAnimation::ContestAnimation;

  void Show() {
    Clear({kOnlyMainPrizeSuccess, kMultiplePrizesSuccess, kSelectorMovementStarted});
    Set(kPowerMeterShown, true);
  }
  void Hide() { Set(kPowerMeterShown, false); }
  void Success(int prizesCount) { Fire(prizesCount < 2 ? kOnlyMainPrizeSuccess : kMultiplePrizesSuccess); }
  void Fail() { Fire(kFail); }
  void SelectorMoving() { Fire(kSelectorMovementStarted); }
};

}  // namespace brinewick
