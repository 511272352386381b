#pragma once

#include <vector>

#include "ads/rewards/ad_reward_handlers.h"
#include "ads/video/video_ad_component.h"

namespace brinewick {

/// The ad unit, the reward's type and its amount.
using OnAdRewardHandledEvent = Event<std::string, std::string, double>;

/// Offers a reward to the handlers it was made with, then to those added since, until one takes it.
class RewardHandlerCollection {
 public:
  explicit RewardHandlerCollection(std::vector<AdRewardHandlerAsset*> fixedHandlers = {})
      : _editorRewardHandlers(std::move(fixedHandlers)) {}

  void AddAdRewardHandler(IAdRewardHandler* handler) { _runtimeRewardHandlers.Add(handler); }
  void RemoveRewardHandle(IAdRewardHandler* handler) { _runtimeRewardHandlers.Remove(handler); }
  /// Keeps the handlers it was made with.
  void ClearRewardHandlers() { _runtimeRewardHandlers.Clear(); }

  /// Raises `handled` when a handler took the reward, and warns when none did.
  bool HandleOnAdRewarded(const std::string& adUnitId, const std::string& rewardType, double amount,
                          OnAdRewardHandledEvent& handled);

 private:
  std::vector<AdRewardHandlerAsset*> _editorRewardHandlers;
  ListenerList<IAdRewardHandler> _runtimeRewardHandlers;
};

/// Pays the rewards of every ad unit by their type, through handlers of its own.
class AutomaticRewardHandler final : public VideoAdComponent {
 public:
  explicit AutomaticRewardHandler(std::vector<AdRewardHandlerAsset*> handlers = {})
      : _rewardHandlers(std::move(handlers)) {}

  OnAdRewardHandledEvent OnAdRewardHandled;

  void AddAdRewardHandler(IAdRewardHandler* handler) { _rewardHandlers.AddAdRewardHandler(handler); }
  void RemoveRewardHandle(IAdRewardHandler* handler) { _rewardHandlers.RemoveRewardHandle(handler); }

 private:
  void OnRewardBasedVideoRewarded(const std::string& adUnitId, const std::string& rewardType, double amount) override {
    _rewardHandlers.HandleOnAdRewarded(adUnitId, rewardType, amount, OnAdRewardHandled);
  }

  RewardHandlerCollection _rewardHandlers;
};

}  // namespace brinewick
