#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/sound/audio_source.h"
#include "foundation/utils/object_pool.h"

namespace brinewick {

/// Lends out audio sources, the longest idle first, and makes more in steps until it has reached its maximum.
class AudioSourcePool final : public IObjectPool<AudioSource*> {
 public:
  AudioSourcePool(SoundDevice& device, int initialPoolAmount, int growAmount, int maxAmount);

  bool GrowPool() override;
  void ForceGrowPool(int growAmount);
  void AddObject() override;
  /// Gives none when every source is lent and the pool may not grow.
  AudioSource* BorrowObject() override;
  void ReturnObject(AudioSource* source) override;
  void Clear() override;
  /// Destroys the sources. Every other operation throws from then on.
  void Close() override;
  int GetNumActive() const override;
  int GetNumIdle() const override;

 private:
  void AssertNotClosed() const;

  SoundDevice& _device;
  int _initialPooledAmount;
  int _growAmount;
  int _maxAmount;
  std::vector<std::unique_ptr<AudioSource>> _allAudioSources;
  std::deque<AudioSource*> _idleAudioSources;
  bool _closed = false;
};

}  // namespace brinewick
