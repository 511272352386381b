#pragma once

#include <string_view>
#include <vector>

#include "views/buttons.h"

namespace brinewick {

/// The options sheet: three stored switches, and entries that so far only answer with a click.
class OptionsHandler : public Component {
 public:
  /// Binds the buttons and reads the switches from the stored settings.
  void SetValues();
  void SetSfx() { Toggle(Sfx, "Sfx"); }
  void SetVibrate() { Toggle(Vibrate, "Vibrate"); }
  void SetMusic() { Toggle(Music, "Music"); }

  bool Sfx = true;
  bool Vibrate = true;
  bool Music = true;

  Button SfxIcon;
  Button VibrateIcon;
  Button MusicIcon;
  std::vector<Button> plainEntries;

 private:
  static void Toggle(bool& flag, std::string_view name);
};

/// Hidden at first.
OptionsHandler& MakeOptionsHandler(Node& parent);

}  // namespace brinewick
