#pragma once

#include <mutex>

#include "ads/gdpr_preferences.h"
#include "ads/video/video_ad_manager.h"
#include "engine/services/ad_service.h"
#include "foundation/utils/listener_list.h"
#include "foundation/utils/singleton_component.h"

namespace brinewick {

/// Reads the ad service's messages.
struct NetworkVideoAdManagerUtils {
  static EAdLoadErrorCode ErrorMessageToErrorCode(std::string_view message);
};

/// The one object that talks to the ad service. It outlives the scenes, and so does the video that it has loaded.
class NetworkVideoAdManager final : public SingletonComponent<NetworkVideoAdManager>,
                                    public IVideoAdManager,
                                    private IAdServiceListener {
 public:
  static constexpr const char* kName = "NetworkVideoAdManager";

  void AddListener(IVideoAdManagerListener* listener) override;
  void RemoveListener(IVideoAdManagerListener* listener) override;
  bool RequestLoad(const std::string& adUnitId) override;
  bool RequestPlay(const std::string& adUnitId) override;
  bool IsCurrentVideoAd(const std::string& adUnitId) const override;
  bool IsVideoAdLoaded(const std::string& adUnitId) const override;

  AdRequest CreateAdRequest() const;

 private:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  void OnAdLoaded() override;
  void OnAdFailedToLoad(const std::string& message) override;
  void OnAdOpening() override;
  void OnAdStarted() override;
  void OnAdRewarded(const std::string& rewardType, double amount) override;
  void OnAdClosed() override;
  void OnAdLeavingApplication() override;

  bool BeginLoading(const std::string& adUnitId);
  template <class Operation, class... Arguments>
  void Tell(Operation operation, const Arguments&... arguments);

  IAdService* _rewardBasedVideo = nullptr;
  GDPRPreferences _gdprPreferences;

  /// Guards what follows against the service's thread. Only the main thread writes the unit, and so reads it freely.
  std::recursive_mutex _mutex;
  std::string _currentAdUnitId;
  bool _loading = false;
  ListenerList<IVideoAdManagerListener> _listeners;
};

}  // namespace brinewick
