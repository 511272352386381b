/*
 * Builds the options sheet: a row of three large switches above a grid of gray entries. The
 * buttons are made without callbacks, which OptionsHandler::SetValues binds, so the sheet has to
 * be built before that call.
 */
#include <array>

#include "panel/screens/options_handler.h"

namespace brinewick {
namespace {

constexpr int kOrder = 6;

// `name` becomes the button's node name, and `label` is the text shown with it.
struct Entry {
  const char* name;
  const char* label;
};

constexpr std::array<Entry, 10> kEntries{{{"LangsBtn", "Language"},
                                          {"NotificationsBtn", "Notifications"},
                                          {"TutorialBtn", "Tutorials"},
                                          {"ConnectBtn", "Connect"},
                                          {"RestoreBtn", "Restore"},
                                          {"PrivacyBtn", "Privacy"},
                                          {"ConnectIcon", "More games"},
                                          {"FeedbackIcon", "Feedback"},
                                          {"RateIcon", "Rate us"},
                                          {"CreditsIcon", "Credits"}}};

// Puts the label 2.7 below the icon. The three labels share the node name Label, so they cannot be
// told apart by name.
Button AddSwitch(Node& node, Entry entry, const Sprite* icon, float x) {
  AddLabel(node, "Label", entry.label, {x, 7.8f}, {4.8f, 1.1f}, kOrder, {.size = 40});
  const Button button = AddIconButton(node, entry.name, icon, {x, 10.5f}, kOrder);
  Scale(*button.face, 1.4f);
  return button;
}

OptionsHandler& Build(Node& node) {
  node.SetActive(false);
  auto& options = node.Add<OptionsHandler>();
  options.SfxIcon = AddSwitch(node, {"SfxIcon", "Sounds"}, Art().SfxIconOn, -5.2f);
  options.VibrateIcon = AddSwitch(node, {"VibrateIcon", "Vibration"}, Art().VibrateIconOn, 0);
  options.MusicIcon = AddSwitch(node, {"MusicIcon", "Music"}, Art().MusicIconOn, 5.2f);
  // They lead nowhere yet, so they are gray.
  for (int i = 0; const Entry& entry : kEntries) {
    // Two entries to a row: entry 5 gets row 2 and the right column, so (4.1, -3.6), and the ten
    // entries end in row 4 at y -11.
    const int row = i / 2;
    const Vec2 at{i % 2 == 0 ? -4.1f : 4.1f, 3.8f - 3.7f * static_cast<float>(row)};
    options.plainEntries.push_back(
        AddTextButton(node, entry.name, ButtonFace::Gray, entry.label, at, {7.4f, 2.7f}, kOrder));
    ++i;
  }
  return options;
}

}  // namespace

OptionsHandler& MakeOptionsHandler(Node& parent) { return parent.Instantiate("Options", Build); }

}  // namespace brinewick
