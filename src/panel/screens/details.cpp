/*
 * Small helpers shared by the panel's screens, for placing a screen, drawing an ornament, dimming
 * a button and composing localized text.
 */
#include "panel/screens/details.h"

#include <fmt/core.h>

#include "panel/gorb_panel_handler.h"
#include "text/localization_manager.h"

namespace brinewick::details {

// Also hides the screen, so it has to be activated before it shows.
void LayOverTopArea(Node& screen) { screen.SetPosition(GorbPanelHandler::kTopAreaOrigin).SetActive(false); }

Node& AddSpirals(Node& parent, float y) {
  Node& spirals = parent.AddChild("Spirals", {kColumnX, y, 0});
  AddSprite(spirals, "Rhombus", Art().SlotRombus, {}, kOrder);
  AddWave(spirals, "Left", {-2.2f, 0}, 2.64f, kOrder);
  // The negative x scale mirrors this wave, so the pair is symmetrical about the rhombus.
  AddWave(spirals, "Right", {2.2f, 0}, 2.64f, kOrder).GetNode().SetScale({-1, 1, 1});
  return spirals;
}

// Only the colors change, and the button needs a caption as well as a face.
void Dim(const Button& button, bool dimmed) {
  button.face->color = button.caption->color = dimmed ? Art().HalfTransparency : kWhite;
}

std::string GorbFlavorText(GorbRace race, GorbVariant variant) {
  // The number follows three fixed zeros: variant 2 looks up Variant0002.
  const std::string variantKey = fmt::format("Variant000{}", static_cast<int>(variant));
  return LocalizationManager::GetLocalizedText({"Gorb", NameOf(race), "FlavorText", variantKey});
}

std::string Story(std::string_view world, std::string_view flavor) {
  return fmt::format("<color=#1E3252>{}</color> <color=#4685B7>{}</color>\n\n<size=28>{}",
                     UiText("Catalog", "WorldName"), world, flavor);
}

}  // namespace brinewick::details
