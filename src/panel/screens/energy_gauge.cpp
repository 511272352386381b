#include "panel/screens/energy_gauge.h"

#include <fmt/core.h>

#include "panel/screens/details.h"

namespace brinewick {
namespace {

/// An empty bar draws nothing; a full one is as long as its track.
void SetWidth(const ProgressBar& bar, float fraction) {
  const Vec2 full = bar.track->size;
  bar.fill->size = {Lerp(0, full.x, std::clamp(fraction, 0.f, 1.f)), full.y};
  bar.fill->SetEnabled(fraction > 0);
}

}  // namespace

void EnergyGauge::SetEnergy(int energy, int maxEnergy, int meal) const {
  const float fraction = details::Fraction(energy, maxEnergy);
  SetWidth(bar, fraction);
  SetWidth(previewBar, details::Fraction(energy + meal, maxEnergy));
  bar.fill->color = numbers->color = Art().GetFeedBarColorForFillPercent(fraction);
  numbers->SetText(fmt::format("{} <color=#1e3252>/ {}", energy + meal, maxEnergy));
}

EnergyGauge AddEnergyGauge(Node& parent, Vec2 at, int order) {
  // The bars are measured in the units of their own group, which draws them smaller, beside the item on display.
  constexpr Vec2 kBarSize{14.5f, 0.66f};
  constexpr float kBarsScale = 0.65f;
  EnergyGauge gauge;
  Node& group = *(gauge.group = &AddSortedGroup(parent, "EnergyGauge", at, order));
  Node& bars = group.AddChild("Bars").SetScale(kBarsScale);
  gauge.previewBar = AddProgressBar(bars, "PreviewBar", {}, kBarSize, 0, palette::kGold);
  gauge.bar = AddProgressBar(bars, "Bar", {}, kBarSize, 2);
  gauge.bar.track->SetEnabled(false);
  AddSprite(group, "EnergyIcon", Art().EnergyIcon, {-kBarSize.x * kBarsScale / 2, 0}, 4).Scaled(1.4f);
  gauge.numbers = &AddLabel(group, "EnergyTxt", "", {0, 1.05f}, {6, 1.1f}, 4, {.size = 40, .wrap = false});
  return gauge;
}

}  // namespace brinewick
