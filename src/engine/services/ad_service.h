#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/ad_configuration.h"

namespace brinewick {

/// What the game tells the ad service about the video it wants.
struct AdRequest {
  std::vector<std::string> testDevices;
  bool childDirected = false;
  std::map<std::string, std::string> extras;
};

/// Hears the ad service. Every call comes from the service's own thread.
class IAdServiceListener {
 public:
  virtual void OnAdLoaded() = 0;
  virtual void OnAdFailedToLoad(const std::string& message) = 0;
  virtual void OnAdOpening() = 0;
  virtual void OnAdStarted() = 0;
  virtual void OnAdRewarded(const std::string& rewardType, double amount) = 0;
  virtual void OnAdClosed() = 0;
  virtual void OnAdLeavingApplication() = 0;

 protected:
  ~IAdServiceListener() = default;
};

/// What the player can do to an ad that is showing.
class IAdControls {
 public:
  virtual void CloseAd() = 0;
  virtual void FollowAd() = 0;

 protected:
  ~IAdControls() = default;
};

/// The look of an ad, handed in by the game: a card that covers the screen and takes every tap.
class IAdCard {
 public:
  virtual void Open(IAdControls& controls) = 0;
  virtual void ShowProgress(float secondsShown, float secondsInAll) = 0;
  virtual void Close() = 0;

 protected:
  ~IAdCard() = default;
};

/// A source of rewarded videos, which holds at most one at a time. Called from the main thread only.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual const AdConfiguration& Configuration() const = 0;
  virtual void Initialize(const std::string& applicationId) = 0;
  /// Once this has returned, the previous listener is not called again.
  virtual void SetListener(IAdServiceListener* listener) = 0;
  virtual void SetCard(IAdCard* card) = 0;

  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual bool IsShowing() const = 0;

  /// Lets a frame of real time pass.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace brinewick
