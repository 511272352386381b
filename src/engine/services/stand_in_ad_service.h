#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "engine/services/ad_service.h"
#include "engine/services/service_thread.h"

namespace brinewick {

/// An ad service that needs no network: a load takes a moment, and a video is the game's card shown for a while.
class StandInAdService final : public IAdService, public IAdControls {
 public:
  StandInAdService(AdConfiguration configuration, ServicePace pace);

  /// Makes every load that ends from now on fail with `message`; an empty one lets them succeed again.
  void FailLoadsWith(std::string message) { _configuration.loadError = std::move(message); }

  const AdConfiguration& Configuration() const override { return _configuration; }
  void Initialize(const std::string& applicationId) override { _initialized = !applicationId.empty(); }
  void SetListener(IAdServiceListener* listener) override;
  void SetCard(IAdCard* card) override { _card = card; }

  void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
  bool IsLoaded() const override { return _loaded; }
  void Show() override;
  bool IsShowing() const override { return _secondsShown.has_value(); }
  void Advance(float realSeconds) override;

  void CloseAd() override;
  void FollowAd() override;

 private:
  void AdvanceLoad(float realSeconds);
  void AdvanceShow(float realSeconds);
  void Raise(std::function<void(IAdServiceListener&)> event);

  AdConfiguration _configuration;
  IAdCard* _card = nullptr;
  bool _initialized = false;
  bool _requestIsValid = false;
  bool _loaded = false;
  std::optional<float> _secondsLoading;
  std::optional<float> _secondsShown;

  std::mutex _listenerMutex;
  IAdServiceListener* _listener = nullptr;
  ServiceThread _thread;
};

}  // namespace brinewick
