/*
 * Links components to the load manager: a request hands over its stored scene and settings, and a
 * listener stays joined while enabled.
 */
#include "foundation/screen_load/screen_load_components.h"

#include <cmath>

namespace brinewick {

ScreenLoadRequest::ScreenLoadRequest(SceneScreen screenToLoad, ScreenLoadSettings screenLoadSettings)
    : _screenToLoad(std::move(screenToLoad)), _screenLoadSettings(std::move(screenLoadSettings)) {
  // A negative duration counts by its size, so -2 waits 2 seconds.
  _screenLoadSettings.MinLoadDuration = std::abs(_screenLoadSettings.MinLoadDuration);
}

void ScreenLoadRequest::RequestLoad() {
  if (auto* manager = ScreenLoadManager::Instance()) manager->RequestSceneLoad(_screenToLoad, _screenLoadSettings);
}

void ScreenLoadListenerComponent::OnEnable() {
  _manager = ScreenLoadManager::Instance();
  if (_manager) _manager->AddListener(this);
}

void ScreenLoadListenerComponent::OnDisable() {
  // Leaves the manager it joined on enabling.
  if (_manager) _manager->RemoveListener(this);
}

}  // namespace brinewick
