/*
 * Binds the option buttons and keeps the three switches in step with the stored settings.
 * SetValues needs the buttons to exist; after it, a tap on a switch flips its flag and stores it
 * at once.
 */
#include "panel/screens/options_handler.h"

#include <fmt/core.h>

#include "audio/sounds.h"
#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

std::string SettingOf(std::string_view name) { return fmt::format("{}Mode", name); }
// A setting that was never stored counts as on, since the default is 1, and a value other than 1
// counts as off.
bool IsOn(std::string_view name) { return Host::Get().settings.GetInt(SettingOf(name), 1) == 1; }

}  // namespace

void OptionsHandler::SetValues() {
  SfxIcon.button->OverrideCallback([this] { SetSfx(); });
  VibrateIcon.button->OverrideCallback([this] { SetVibrate(); });
  MusicIcon.button->OverrideCallback([this] { SetMusic(); });
  for (const Button& entry : plainEntries) entry.button->OverrideCallback([] { sounds::kButtonClick.Play(); });
  Sfx = IsOn("Sfx");
  Vibrate = IsOn("Vibrate");
  Music = IsOn("Music");
}

// With the name "Sfx" and the flag true, this stores 0 under SfxMode.
void OptionsHandler::Toggle(bool& flag, std::string_view name) {
  flag = !flag;
  Host::Get().settings.SetInt(SettingOf(name), flag ? 1 : 0);
  Log::Info("{} set to {}", name, flag ? "true" : "False");
}

}  // namespace brinewick
