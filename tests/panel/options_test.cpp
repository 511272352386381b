/*
 * Checks that the option switches start from the stored settings and that a tap writes the
 * opposite back.
 */
#include "panel/screens/options_handler.h"
#include "views/views_test.h"

namespace brinewick {
namespace {

using Options = ViewsTest;

TEST_F(Options, ASwitchIsOnUnlessStoredOtherwiseAndATapStoresItsFlip) {
  Settings& settings = Host::Get().settings;
  // A stored 2 reads as off, so the tap writes 1; SfxMode is missing, reads as on and becomes 0.
  settings.SetInt("MusicMode", 2);
  OptionsHandler& options = MakeOptionsHandler(Scene());
  options.SetValues();
  Show(options, true);
  EXPECT_TRUE(options.Sfx);
  EXPECT_FALSE(options.Music);

  TapOn(*options.SfxIcon.face);
  TapOn(*options.MusicIcon.face);
  for (const Button& entry : options.plainEntries) TapOn(*entry.face);
  EXPECT_EQ(settings.GetInt("SfxMode", -1), 0);
  EXPECT_EQ(settings.GetInt("MusicMode", -1), 1);
  EXPECT_FALSE(settings.HasKey("VibrateMode"));
}

}  // namespace
}  // namespace brinewick
