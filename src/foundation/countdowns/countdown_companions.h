#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/countdowns/time_formatters.h"
#include "foundation/sound/sfx_event_playback_range.h"

namespace brinewick {

class CountdownTimer;
class Text;

/// Shows the time that remains. Bind `UpdateText` to a timer's `OnTick`.
class CountdownTimerUI final : public Component {
 public:
  CountdownTimerUI(Text* countdownText, std::unique_ptr<TimeFormatter> timeFormatter);

  void UpdateText(float timeSeconds, bool causedByReset = false);

 private:
  Handle<Text> _countdownText;
  std::unique_ptr<TimeFormatter> _timeFormatter;
};

/// Texts of the interface and texts placed in the scene are one kind.
using CountdownTimerNonGUI = CountdownTimerUI;

/// Plays sounds on the ticks of a timer: one at the end, and others by the seconds that remain.
class CountdownTimerSounds final : public Component {
 public:
  CountdownTimerSounds(CountdownTimer& timer, const ISFXEvent* timeUpSFXEvent,
                       std::vector<SFXEventPlaybackRange> sfxEventsPerRangeOfTime, bool preferPlayOneShot = false);

 private:
  void OnCreate() override;
  void OnTick(float remaining, bool causedByReset) const;

  Handle<CountdownTimer> _countdownTimer;
  SFXEventPlaybackRange _timeUp;
  std::vector<SFXEventPlaybackRange> _SFXEventsPerRangeOfTime;
};

}  // namespace brinewick
