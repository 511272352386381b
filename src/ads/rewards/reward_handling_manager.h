#pragma once

#include "ads/ad_unit_constants.h"
#include "ads/rewards/automatic_reward_handler.h"
#include "foundation/utils/singleton_component.h"

namespace brinewick {

/// Hears that a reward has been paid.
class IAdRewardHandledListener {
 public:
  virtual void OnRewardHandled(const std::string& adUnitId, const std::string& rewardType, double amount) = 0;

 protected:
  ~IAdRewardHandledListener() = default;
};

/// Where components register who pays rewards and who hears of it.
class IRewardHandlerManager {
 public:
  virtual void AddAdRewardHandler(IAdRewardHandler* handler) = 0;
  virtual void RemoveAdRewardHandler(IAdRewardHandler* handler) = 0;
  virtual void AddListener(IAdRewardHandledListener* listener) = 0;
  virtual void RemoveListener(IAdRewardHandledListener* listener) = 0;

 protected:
  ~IRewardHandlerManager() = default;
};

/// Offers every reward to the registered handlers in order, and tells the listeners when one has taken it.
class VideoAdRewardHandlingManager final : public SingletonComponent<VideoAdRewardHandlingManager, VideoAdComponent>,
                                           public IRewardHandlerManager {
 public:
  static constexpr const char* kName = "VideoAdRewardHandlingManager";

  void AddAdRewardHandler(IAdRewardHandler* handler) override { _rewardHandlers.Add(handler); }
  void RemoveAdRewardHandler(IAdRewardHandler* handler) override { _rewardHandlers.Remove(handler); }
  void AddListener(IAdRewardHandledListener* listener) override { _listeners.Add(listener); }
  void RemoveListener(IAdRewardHandledListener* listener) override { _listeners.Remove(listener); }
  void ClearRewardHandlers() { _rewardHandlers.Clear(); }

  void HandleOnAdRewarded(const std::string& adUnitId, const std::string& rewardType, double amount);
  void CallRewardHandledListeners(const std::string& adUnitId, const std::string& rewardType, double amount);

 private:
  void OnRewardBasedVideoRewarded(const std::string& adUnitId, const std::string& rewardType, double amount) override {
    HandleOnAdRewarded(adUnitId, rewardType, amount);
  }

  ListenerList<IAdRewardHandler> _rewardHandlers;
  ListenerList<IAdRewardHandledListener> _listeners;
};

/// Raises an event when a reward of one ad unit has been paid.
class FilteredVideoAdRewardHandledListener final : public Component, public IAdRewardHandledListener {
 public:
  explicit FilteredVideoAdRewardHandledListener(VideoAdUnit videoAdUnit) : _videoAdUnit(std::move(videoAdUnit)) {}

  OnAdRewardHandledEvent OnAdRewardHandled;

  void OnRewardHandled(const std::string& adUnitId, const std::string& rewardType, double amount) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  VideoAdUnit _videoAdUnit;
  Handle<VideoAdRewardHandlingManager> _rewardHandler;
};

/// Keeps its handlers registered with the manager while it is enabled.
class RewardHandlerSubscriber final : public Component {
 public:
  explicit RewardHandlerSubscriber(std::vector<AdRewardHandlerAsset*> rewardHandlers)
      : _rewardHandlers(std::move(rewardHandlers)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<AdRewardHandlerAsset*> _rewardHandlers;
  Handle<VideoAdRewardHandlingManager> _rewardHandlerManager;
};

}  // namespace brinewick
