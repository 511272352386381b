#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/utils/variable_formatter.h"
#include "minigame/meter/power_meter.h"

namespace brinewick {

class Text;

/// Lays a sliced sprite over the stretch of the bar that a zone takes.
class PrizeZoneUI final : public Component {
 public:
  explicit PrizeZoneUI(SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

  void UpdateAppearance(int sortingOrder, const PrizeZone& prizeZone, Vec2 parentBarSize);
  void SetFailColor(Color color) { _spriteRenderer.color = color; }
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

 private:
  SpriteRenderer& _spriteRenderer;
};

/// Shows the icon and the quantity of a prize, or nothing.
class PrizeUI final : public Component {
 public:
  PrizeUI(SpriteRenderer& icon, SpriteRenderer* offset, Text* quantity, IntFormatter intFormatter = {})
      : _icon(icon), _offset(offset), _quantity(quantity), _intFormatter(std::move(intFormatter)) {}

  const Prize* GetPrize() const { return _prize; }
  void SetPrize(const Prize* prize);
  void UpdatePrizeAppearance();

 private:
  const Prize* _prize = nullptr;
  SpriteRenderer& _icon;
  SpriteRenderer* _offset;
  Text* _quantity;
  IntFormatter _intFormatter;
};

/// Draws a power meter: its zones, its selector, and the prizes of the outermost and the innermost zone.
/// It must come after the meter in the scene, to show the selector where the meter has just put it.
class PowerMeterUI final : public Component {
 public:
  struct Parts {
    /// Its drawn width is the whole range of power.
    SpriteRenderer& innerBar;
    SpriteRenderer& powerSelector;
    PrizeUI& mainPrize;
    PrizeUI& lastExtra;
    std::function<PrizeZoneUI&(Node& parent)> zoneTemplate;
  };

  PowerMeterUI(PowerMeter& powerMeter, Parts parts) : _powerMeter(powerMeter), _parts(std::move(parts)) {}

  void UpdatePrizesRelatedUI();
  /// Lasts until the next challenge.
  void SetFailColorToPrizeZones();

  int prizeZonesSortingOrderStart = 10;
  Color failColor{1, 0, 0, 1};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _powerMeter.OnPowerMeterChallengeSetup.Remove(*this); }
  void LateUpdate() override { MoveSelector(); }
  void UpdatePrizeZonesUI();
  void UpdatePrizesUI();
  void MoveSelector() const;

  PowerMeter& _powerMeter;
  Parts _parts;
  /// Kept from round to round, and hidden while there are fewer zones.
  std::vector<PrizeZoneUI*> _prizeZonesUI;
};

}  // namespace brinewick
