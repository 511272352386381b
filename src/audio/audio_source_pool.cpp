/*
 * Keeps every audio source it made in a list that owns them, and those not lent in a queue of
 * plain pointers. Borrowing takes from the front of the queue and grows the pool when the queue is
 * empty; returning stops the source and puts it at the back.
 */
#include "audio/audio_source_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"

namespace brinewick {

AudioSourcePool::AudioSourcePool(SoundDevice& device, int initialPoolAmount, int growAmount, int maxAmount)
    : _device(device), _initialPooledAmount(initialPoolAmount), _growAmount(growAmount), _maxAmount(maxAmount) {
  GrowPool();
}

bool AudioSourcePool::GrowPool() {
  AssertNotClosed();
  if (std::ssize(_allAudioSources) >= _maxAmount) {
    Log::Info("Max amount reached. Pool won't grow");
    return false;
  }
  // The initial amount applies again after Clear, which leaves the pool empty. An amount of 0 or
  // less still adds one source.
  ForceGrowPool(std::max(1, _allAudioSources.empty() ? _initialPooledAmount : _growAmount));
  return true;
}

void AudioSourcePool::ForceGrowPool(int growAmount) {
  AssertNotClosed();
  if (growAmount < 1) throw std::invalid_argument("A pool grows by at least one source");
  PoolUtils::Prefill(this, growAmount);
}

void AudioSourcePool::AddObject() {
  AssertNotClosed();
  // The vector holds pointers, so those in the idle queue stay valid when it moves its contents to
  // grow.
  _idleAudioSources.push_back(_allAudioSources.emplace_back(std::make_unique<AudioSource>(_device)).get());
}

AudioSource* AudioSourcePool::BorrowObject() {
  AssertNotClosed();
  if (_idleAudioSources.empty() && !GrowPool()) return nullptr;
  AudioSource* source = _idleAudioSources.front();
  _idleAudioSources.pop_front();
  return source;
}

void AudioSourcePool::ReturnObject(AudioSource* source) {
  AssertNotClosed();
  if (!source) return;
  if (std::none_of(_allAudioSources.begin(), _allAudioSources.end(),
                   [source](const auto& own) { return own.get() == source; })) {
    throw std::invalid_argument("This object does not belong to this pool");
  }
  // A source returned twice is queued once, or two borrowers could be lent the same one.
  if (std::find(_idleAudioSources.begin(), _idleAudioSources.end(), source) != _idleAudioSources.end()) return;
  source->Stop();
  _idleAudioSources.push_back(source);
}

void AudioSourcePool::Clear() {
  AssertNotClosed();
  // Lent sources are destroyed too, so no borrower may use its pointer afterwards.
  _idleAudioSources.clear();
  _allAudioSources.clear();
}

void AudioSourcePool::Close() {
  if (_closed) return Log::Info("Already closed. Won't try to close it again.");
  // Clear throws on a closed pool, so it must run before the flag is set.
  Clear();
  _closed = true;
  Log::Info("Pool closed");
}

int AudioSourcePool::GetNumActive() const { return static_cast<int>(_allAudioSources.size()) - GetNumIdle(); }

int AudioSourcePool::GetNumIdle() const {
  AssertNotClosed();
  return static_cast<int>(_idleAudioSources.size());
}

void AudioSourcePool::AssertNotClosed() const {
  if (_closed) throw std::logic_error("Pool is closed.");
}

}  // namespace brinewick
