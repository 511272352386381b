/*
 * Routes effect requests to three outlets: a pool for regular sounds, a pool for loops and one
 * shared source for one-shots. Ungrouped requests play at once, while grouped ones compete in a
 * pending list that is emptied in `LateUpdate`. `Update` advances the fades and from time to time
 * sweeps finished sources back to their pools. A token links a requestor to its sound across both
 * pools.
 */
#include "audio/sfx_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

constexpr float kCleanUpFrequencySeconds = 4;
constexpr std::size_t kMaxPendingSFXGroups = 8;
constexpr int kPoolStep = 4;
constexpr int kMaxRegularSources = 32;
constexpr int kMaxLoopSources = 8;

void LogIgnored(std::string_view reason) {
  if (Host::Get().isDebugBuild) Log::Info("{}", reason);
}

}  // namespace

SFXManager& SFXManager::Create() {
  return Engine::Get().PersistentRoot().AddChild("SFXManagerAudioSourcePool").Add<SFXManager>();
}

SFXManager::SFXManager()
    : _regular(Host::Get().sound, kPoolStep, kPoolStep, kMaxRegularSources),
      _loops(Host::Get().sound, kPoolStep, kPoolStep, kMaxLoopSources),
      _playOneShotAudioSource(Host::Get().sound) {
  _regular.Pool().GrowPool();
  _playOneShotAudioSource.SetOutput(MixerGroup::Effects);
}

void SFXManager::OnCreate() {
  _instance = this;
  if (auto* screens = ScreenLoadManager::Instance()) screens->AddListener(this);
}

void SFXManager::OnDestroy() {
  if (auto* screens = ScreenLoadManager::Instance()) screens->RemoveListener(this);
  _instance = nullptr;
}

void SFXManager::Play(const SFXEvent* sfxEvent, const AudioRequestorToken* token) {
  if (!sfxEvent) return LogIgnored("SFXEvent is null. Ignoring Play() request.");
  // A grouped request is only noted here, and its token's earlier sound keeps playing unless this
  // request wins and is played.
  if (sfxEvent->PlaybackGroup()) return RequestAddToPendingGroupedSFXEvents(*sfxEvent, token);
  PlaySFXNow(_regular, *sfxEvent, token);
}

void SFXManager::PlayOneShot(const SFXEvent* sfxEvent) {
  if (!sfxEvent) return LogIgnored("SFXEvent is null. Ignoring PlayOneShot() request.");
  // A fade that was meant for earlier one-shots must not take this one with it.
  _oneShotFade.Finish();
  // The event's volume goes along with the one-shot itself, so the shared source goes back to full
  // volume after any fade.
  _playOneShotAudioSource.SetVolume(1);
  const AudioClip clip = sfxEvent->Clip();
  _playOneShotAudioSource.PlayOneShot(clip, sfxEvent->Volume());
}

void SFXManager::Loop(const SFXEvent* sfxEvent, const AudioRequestorToken* token) {
  if (!sfxEvent) return LogIgnored("SFXEvent is null. Ignoring Loop() request.");
  // The token is what lets a requestor end its own loop, so a loop without one is refused.
  if (!token) return LogIgnored("audioRequestorToken cannot be null. Ignoring Loop() request.");
  PlaySFXNow(_loops, *sfxEvent, token);
}

void SFXManager::Stop(const AudioRequestorToken* token) {
  if (!token) return;
  // The token may belong to a sound in either pool, so both are asked.
  _regular.Stop(*token, MAX_FADE_OUT_DURATION_SECONDS);
  _loops.Stop(*token, MAX_FADE_OUT_DURATION_SECONDS);
}

void SFXManager::StopAllSFX() {
  _oneShotFade.StartFadeOut(_playOneShotAudioSource, MAX_FADE_OUT_DURATION_SECONDS);
  _regular.StopAudioSources(MAX_FADE_OUT_DURATION_SECONDS);
  _loops.StopAudioSources(MAX_FADE_OUT_DURATION_SECONDS);
}

void SFXManager::OnSceneLoadStart() {
  // Requests still waiting would otherwise start in `LateUpdate`, after the fade-out of everything
  // else had begun.
  _pendingGroupedSFXEvents.clear();
  StopAllSFX();
}

void SFXManager::RequestAddToPendingGroupedSFXEvents(const SFXEvent& candidate, const AudioRequestorToken* token) {
  auto& pending = _pendingGroupedSFXEvents;
  if (pending.size() >= kMaxPendingSFXGroups) return LogIgnored("Max pending sfx groups reached. Won't play sound");

  const PendingSFX request{&candidate, token ? std::optional(*token) : std::nullopt};
  const auto rival = std::find_if(pending.begin(), pending.end(), [&](const PendingSFX& other) {
    return other.sfxEvent->PlaybackGroup() == candidate.PlaybackGroup();
  });
  if (rival == pending.end()) {
    // Only a strictly higher priority replaces the waiting request, so a tie keeps the first. With
    // priorities 0, 3 and 3 arriving in that order, the second one plays.
    pending.push_back(request);
  } else if (candidate.SFXPlaybackGroupPriority() > rival->sfxEvent->SFXPlaybackGroupPriority()) {
    *rival = request;
  }
}

void SFXManager::PlaySFXNow(LentSources& sources, const SFXEvent& sfxEvent, const AudioRequestorToken* token) {
  AudioSource* source = sources.Pool().BorrowObject();
  if (!source) return;
  // The order matters. Borrowing first means that the earlier sound goes on if no source is to be
  // had, and stopping before playing keeps the new sound, which carries the same token, from being
  // faded out too.
  Stop(token);
  sources.Play(*source, sfxEvent, /*loop=*/&sources == &_loops, token);
}

void SFXManager::Update() {
  const float seconds = Time::RealDelta();
  _oneShotFade.Step(seconds);
  _regular.StepFades(seconds);
  _loops.StepFades(seconds);
  ScheduledBorrowedObjectsReturn(seconds);
}

void SFXManager::ScheduledBorrowedObjectsReturn(float seconds) {
  _secondsSinceCleanUp += seconds;
  if (_secondsSinceCleanUp < kCleanUpFrequencySeconds) return;
  // The count restarts from zero and drops any excess, so sweeps are at least 4 seconds apart. A
  // sound that ends just after a sweep keeps its source on loan until the next one.
  _secondsSinceCleanUp = 0;
  ReturnAllUnusedBorrowedAudioSources();
}

void SFXManager::ReturnAllUnusedBorrowedAudioSources() {
  _regular.ReturnUnusedBorrowedAudioSources();
  _loops.ReturnUnusedBorrowedAudioSources();
}

void SFXManager::LateUpdate() {
  // Each request leaves the list before it plays, so that one that throws is not tried again in every frame.
  while (!_pendingGroupedSFXEvents.empty()) {
    // This has to be a copy, since the next line erases the element, and the token's address is
    // passed on after that.
    const auto [sfxEvent, token] = _pendingGroupedSFXEvents.front();
    _pendingGroupedSFXEvents.erase(_pendingGroupedSFXEvents.begin());
    PlaySFXNow(_regular, *sfxEvent, token ? &*token : nullptr);
  }
}

}  // namespace brinewick
