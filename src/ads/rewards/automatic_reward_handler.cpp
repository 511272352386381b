/*
 * Runs one test over two lists of handlers and turns the outcome into an event or a warning.
 */
#include "ads/rewards/automatic_reward_handler.h"

#include "engine/log.h"

namespace brinewick {

bool RewardHandlerCollection::HandleOnAdRewarded(const std::string& adUnitId, const std::string& rewardType,
                                                 double amount, OnAdRewardHandledEvent& handled) {
  const auto takesIt = [&](IAdRewardHandler& handler) { return handler.HandleReward(rewardType, amount); };
  // `||` skips the runtime handlers once a fixed one has taken the reward, so the two lists do not
  // both pay it.
  const bool taken = std::any_of(_editorRewardHandlers.begin(), _editorRewardHandlers.end(),
                                 [&](IAdRewardHandler* handler) { return takesIt(*handler); }) ||
                     _runtimeRewardHandlers.AnyOf(takesIt);
  // Taken does not always mean paid: a currency handler also accepts a negative amount, and the
  // event is raised then too.
  if (taken) {
    handled.Invoke(adUnitId, rewardType, amount);
  } else {
    Log::Warning("Nobody handled the reward type {} with amount {}", rewardType, amount);
  }
  return taken;
}

}  // namespace brinewick
