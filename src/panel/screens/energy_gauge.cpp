#include "panel/screens/energy_gauge.h"

#include <fmt/core.h>

#include "panel/screens/details.h"

namespace brinewick {

void EnergyGauge::SetEnergy(int energy, int maxEnergy, int meal) const {
  const float fraction = details::Fraction(energy, maxEnergy);
  bar.SetFraction(fraction);
  previewBar.SetFraction(details::Fraction(energy + meal, maxEnergy));
  bar.fill->color = numbers->color = Art().GetFeedBarColorForFillPercent(fraction);
  numbers->SetText(fmt::format("{} <color=#1e3252>/ {}", energy + meal, maxEnergy));
}

EnergyGauge AddEnergyGauge(Node& parent, Vec2 at, int order) {
  constexpr Vec2 kBarSize{9.4f, 0.8f};
  EnergyGauge gauge;
  Node& group = *(gauge.group = &AddSortedGroup(parent, "EnergyGauge", at, order));
  gauge.previewBar = AddProgressBar(group, "PreviewBar", {}, kBarSize, 0, palette::kGold);
  gauge.bar = AddProgressBar(group, "Bar", {}, kBarSize, 2);
  gauge.bar.track->SetEnabled(false);
  AddSprite(group, "EnergyIcon", Art().EnergyIcon, {-kBarSize.x / 2, 0}, 4).Scaled(1.4f);
  gauge.numbers = &AddLabel(group, "EnergyTxt", "", {0, 1.05f}, {6, 1.1f}, 4, {.size = 40, .wrap = false});
  return gauge;
}

}  // namespace brinewick
