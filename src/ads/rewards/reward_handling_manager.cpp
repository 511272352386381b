/*
 * Carries a reward from the ad event to the registered handlers and on to the listeners. The
 * components here register when enabled and withdraw when disabled, through a handle kept between
 * the two so that both steps address the same manager. Registration passes raw pointers, so
 * handlers have to outlive their registration.
 */
#include "ads/rewards/reward_handling_manager.h"

#include "engine/log.h"
#include "engine/scene/node.h"

namespace brinewick {

void VideoAdRewardHandlingManager::HandleOnAdRewarded(const std::string& adUnitId, const std::string& rewardType,
                                                      double amount) {
  // Asking is also paying: the handler credits the reward before it answers, so listeners hear of
  // it afterwards.
  if (_rewardHandlers.AnyOf([&](IAdRewardHandler& handler) { return handler.HandleReward(rewardType, amount); })) {
    CallRewardHandledListeners(adUnitId, rewardType, amount);
  } else {
    Log::Warning("Nobody handled the reward type {} with amount {} from {}", rewardType, amount, adUnitId);
  }
}

// Announces only; no handler is asked here.
void VideoAdRewardHandlingManager::CallRewardHandledListeners(const std::string& adUnitId,
                                                              const std::string& rewardType, double amount) {
  _listeners.TellOldestFirst([&](auto& listener) { listener.OnRewardHandled(adUnitId, rewardType, amount); });
}

void FilteredVideoAdRewardHandledListener::OnEnable() {
  // If there is no manager at this moment, the component stays unregistered until it is enabled
  // again.
  _rewardHandler = VideoAdRewardHandlingManager::Instance();
  if (_rewardHandler) _rewardHandler->AddListener(this);
}

void FilteredVideoAdRewardHandledListener::OnDisable() {
  if (_rewardHandler) _rewardHandler->RemoveListener(this);
}

void FilteredVideoAdRewardHandledListener::OnRewardHandled(const std::string& adUnitId, const std::string& rewardType,
                                                           double amount) {
  // The empty case is refused first, because a unit without an identifier would otherwise match an
  // event that carries none.
  if (!adUnitId.empty() && adUnitId == _videoAdUnit.AdUnitId) OnAdRewardHandled.Invoke(adUnitId, rewardType, amount);
}

void RewardHandlerSubscriber::OnEnable() {
  _rewardHandlerManager = VideoAdRewardHandlingManager::Instance();
  if (!_rewardHandlerManager)
    return Log::Info("Reward Handler is null. Won't register handlers on {}", GetNode().Name());
  // Registration follows the list, so its order decides who is offered a reward first.
  for (IAdRewardHandler* handler : _rewardHandlers) _rewardHandlerManager->AddAdRewardHandler(handler);
}

void RewardHandlerSubscriber::OnDisable() {
  if (!_rewardHandlerManager)
    return Log::Info("Reward Handler is null. Won't UNregister handlers on {}", GetNode().Name());
  for (IAdRewardHandler* handler : _rewardHandlers) _rewardHandlerManager->RemoveAdRewardHandler(handler);
}

}  // namespace brinewick
