/*
 * Turns the state of a power meter into sprites: a strip for each zone, the prizes of the first
 * and the last zone, and the selector. Zones and prizes are redrawn on enabling and again at each
 * challenge setup, while the selector is placed in LateUpdate.
 */
#include "minigame/meter/power_meter_ui.h"

#include "engine/text/text.h"

namespace brinewick {

void PrizeZoneUI::UpdateAppearance(int sortingOrder, const PrizeZone& prizeZone, Vec2 parentBarSize) {
  const RangedFloat& range = prizeZone.range;
  // Zone ends are shares of the bar, and X counts from its middle, hence the - 1 before halving.
  // On a bar 10 wide, a zone from 0.4 to 0.8 gets X 1 and width 4.
  GetNode().SetX(parentBarSize.x * (range.MinValue() + range.MaxValue() - 1) / 2);
  _spriteRenderer.size.x = parentBarSize.x * range.Width();
  _spriteRenderer.sorting.order = sortingOrder;
  _spriteRenderer.color = prizeZone.prize ? prizeZone.prize->PrizeColor() : kClear;
}

void PrizeUI::SetPrize(const Prize* prize) {
  _prize = prize;
  UpdatePrizeAppearance();
}

void PrizeUI::UpdatePrizeAppearance() {
  _icon.sprite = _prize ? _prize->Image() : nullptr;
  if (_offset) _offset->sprite = _prize ? _prize->ImageOffset() : nullptr;
  if (_quantity) _quantity->SetText(_prize ? _intFormatter.Format(_prize->Quantity()) : "");
}

void PowerMeterUI::OnCreate() { _prizeZonesUI = GetNode().GetAllInChildren<PrizeZoneUI>(); }

void PowerMeterUI::OnEnable() {
  UpdatePrizesRelatedUI();
  _powerMeter.OnPowerMeterChallengeSetup.Add(*this, &PowerMeterUI::UpdatePrizesRelatedUI);
}

void PowerMeterUI::UpdatePrizesRelatedUI() {
  UpdatePrizeZonesUI();
  UpdatePrizesUI();
}

void PowerMeterUI::SetFailColorToPrizeZones() {
  for (PrizeZoneUI* view : _prizeZonesUI) view->SetFailColor(failColor);
}

void PowerMeterUI::UpdatePrizeZonesUI() {
  const auto zones = _powerMeter.PrizeZones();
  while (_prizeZonesUI.size() < zones.size()) _prizeZonesUI.push_back(&_parts.zoneTemplate(GetNode()));
  for (std::size_t i = 0; i < _prizeZonesUI.size(); ++i) {
    PrizeZoneUI& view = *_prizeZonesUI[i];
    if (i >= zones.size()) {
      view.Hide();
      continue;
    }
    view.UpdateAppearance(prizeZonesSortingOrderStart + static_cast<int>(i), zones[i], _parts.innerBar.size);
    view.Show();
  }
}

void PowerMeterUI::UpdatePrizesUI() {
  const auto zones = _powerMeter.PrizeZones();
  _parts.mainPrize.GetNode().SetActive(!zones.empty());
  if (zones.empty()) return;
  _parts.mainPrize.SetPrize(zones.front().prize);
  // A lone zone is both front and back, so its prize would show twice if this one were not
  // cleared.
  _parts.lastExtra.SetPrize(zones.size() > 1 ? zones.back().prize : nullptr);
}

void PowerMeterUI::MoveSelector() const {
  const float width = _parts.innerBar.size.x;
  // Power 0.5 is the middle of the bar: at scale 1 and width 10, power 1 puts the selector at X 5.
  _parts.powerSelector.size.x = width * _powerMeter.PowerSelectorWidth();
  _parts.powerSelector.GetNode().SetX(width * _parts.innerBar.GetNode().Scale().x *
                                      (_powerMeter.CurrentPower() - 0.5f));
}

}  // namespace brinewick
