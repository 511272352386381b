/*
 * Turns the ticks of a countdown timer into text and sound. The text part waits for someone to
 * bind it, while the sound part subscribes itself when it is created. A tick caused by a reset
 * still updates the text but plays nothing.
 */
#include "foundation/countdowns/countdown_companions.h"

#include "engine/text/text.h"
#include "foundation/countdowns/countdown_timer.h"

namespace brinewick {

CountdownTimerUI::CountdownTimerUI(Text* countdownText, std::unique_ptr<TimeFormatter> timeFormatter)
    : _countdownText(countdownText), _timeFormatter(std::move(timeFormatter)) {}

void CountdownTimerUI::UpdateText(float timeSeconds, bool) {
  if (_countdownText && _timeFormatter) _countdownText->SetText(_timeFormatter->Format(timeSeconds));
}

CountdownTimerSounds::CountdownTimerSounds(CountdownTimer& timer, const ISFXEvent* timeUpSFXEvent,
                                           std::vector<SFXEventPlaybackRange> sfxEventsPerRangeOfTime,
                                           bool preferPlayOneShot)
    : _countdownTimer(&timer),
      _timeUp{{0, 0}, timeUpSFXEvent, preferPlayOneShot},
      _SFXEventsPerRangeOfTime(std::move(sfxEventsPerRangeOfTime)) {}

void CountdownTimerSounds::OnCreate() {
  if (!_countdownTimer) return;
  _countdownTimer->OnTick.Add(*this, [this](float remaining, bool reset) { OnTick(remaining, reset); });
}

void CountdownTimerSounds::OnTick(float remaining, bool causedByReset) const {
  if (causedByReset || !IsActiveAndEnabled()) return;
  // Rounded up to match whole seconds: 9.98 s left counts as 10, and only a remainder of 0 counts
  // as the end.
  const float seconds = std::ceil(remaining);
  // The end sound replaces the range sounds. Without one, the ranges are tried for 0 as well.
  if (seconds == 0 && _timeUp.soundEvent) return _timeUp.PlayWhenInRange(seconds);
  for (const SFXEventPlaybackRange& entry : _SFXEventsPerRangeOfTime) entry.PlayWhenInRange(seconds);
}

}  // namespace brinewick
