#pragma once

namespace brinewick {

/// Where the sound goes.
enum class SoundOutput {
  /// Nowhere: nothing is decoded or mixed, but sources keep time as though they were heard.
  Silent,
  /// To the sound card; silent when there is none.
  Speakers,
  /// To `SoundDevice::LastOutput`, sample for sample in step with the frames.
  Loopback,
};

}  // namespace brinewick
