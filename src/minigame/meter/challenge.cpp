/*
 * Draws each round, a movement and a main zone with optional zones nested inside it, and decides
 * whether the selector earns a zone's prize. Positions and widths are fractions of a bar that runs
 * from 0 to 1.
 */
#include "minigame/meter/challenge.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/log.h"
#include "foundation/utils/collections.h"

namespace brinewick {

bool PrizeZone::IsSelectorOverlaping(float power, float selectorWidth) const {
  return range.Overlaps({power - selectorWidth / 2, power + selectorWidth / 2});
}

bool PrizeZone::ApplyPrizeIfSelectorOverlapsPrizes(IMinigamePrizeVault& vault, float power, float selectorWidth) const {
  if (!prize) {
    Log::Info("No prize was set on this Prize Zone");
    return false;
  }
  if (!IsSelectorOverlaping(power, selectorWidth)) return false;
  prize->Apply(vault);
  return true;
}

bool OptionalPrizeZoneChallenge::ShouldAppear() const { return Host::Get().random.Value() <= appearanceRate; }

std::vector<PrizeZone> PowerMeterLayoutProvider::GetNewPowerMeterLayout() const {
  std::vector<PrizeZone> zones{
      {GetNewPrizeZoneRange({0, 1}, parentPrizeZone.RandomWidth(), parentPrizeZonePadding), parentPrizeZone.prize}};
  for (const OptionalPrizeZoneChallenge& extra : optionalPrizeZones) {
    if (!extra.ShouldAppear()) continue;
    // The parent is the last zone kept, so a skipped or discarded zone leaves no gap: in the
    // contest, gems lie inside gold when there is gold, and otherwise straight in the beer zone.
    const RangedFloat range = GetNewPrizeZoneRange(zones.back().range, extra.RandomWidth(), childrenPrizeZonePadding);
    if (range.Width() > minChildrenPrizeZoneWidth) {
      zones.push_back({range, extra.prize});
    } else {
      Log::Info("Discarding children prize zone because it was too small.");
    }
  }
  return zones;
}

RangedFloat PowerMeterLayoutProvider::GetNewPrizeZoneRange(RangedFloat parent, float width, float padding) {
  const float earliest = parent.MinValue() + padding;
  const float latest = parent.MaxValue() - (width + padding);
  // In a parent from 0 to 1, width 0.3 and padding 0.08 let the start fall between 0.08 and 0.62.
  // In one from 0.4 to 0.5, width 0.08 and padding 0.025 give 0.425 and 0.395, so the zone becomes
  // 0.425 to 0.475.
  if (earliest > latest || Approximately(earliest, latest)) {
    return {earliest, std::max(earliest, parent.MaxValue() - padding)};
  }
  const float start = Host::Get().random.Range(earliest, latest);
  return {start, start + width};
}

PowerMeterChallenge SimplePowerMeterChallengeProvider::GetNewChallenge() const {
  return {RandomItem(_availablePowerSelectorMovements), _powerMeterLayoutProvider.GetNewPowerMeterLayout()};
}

}  // namespace brinewick
