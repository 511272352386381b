/*
 * Reads the host's reachability flag and raises one of two events, on request or at each enable.
 */
#pragma once

#include "engine/event.h"
#include "engine/host.h"
#include "engine/scene/component.h"

namespace brinewick {

/// Tells, when asked, whether the network can be reached.
class NetworkReachabilityExposer final : public Component {
 public:
  explicit NetworkReachabilityExposer(bool checkOnEnable = false) : _checkOnEnable(checkOnEnable) {}

  Event<> OnNetworkReachable;
  Event<> OnNetworkNotReachable;

  // Nothing polls here: a change of the network between two checks raises no event.
  void CheckNetworkReachability() {
    (Host::Get().isNetworkReachable ? OnNetworkReachable : OnNetworkNotReachable).Invoke();
  }

 private:
  void OnEnable() override {
    if (_checkOnEnable) CheckNetworkReachability();
  }

  bool _checkOnEnable;
};

}  // namespace brinewick
