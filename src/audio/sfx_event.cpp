/*
 * Effects reach the manager through its instance pointer, so asking for one while there is no
 * manager does nothing.
 */
#include "audio/sfx_event.h"

#include "audio/sfx_manager.h"
#include "engine/host.h"

namespace brinewick {

void SFXEvent::Play() const {
  if (SFXManager* manager = SFXManager::Instance()) manager->Play(this);
}

void SFXEvent::PlayOneShot() const {
  if (SFXManager* manager = SFXManager::Instance()) manager->PlayOneShot(this);
}

AudioClip RandomSFXEvent::Clip() const {
  // An empty list yields a default clip instead of indexing into nothing.
  if (_clips.empty()) return {};
  return _clips[Host::Get().random.Range(0, static_cast<int>(_clips.size()))];
}

}  // namespace brinewick
