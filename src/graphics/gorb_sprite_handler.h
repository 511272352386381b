#pragma once

#include <array>

#include "core/items.h"
#include "engine/render/sprite_renderer.h"
#include "graphics/gorb_parts.h"

namespace brinewick {

/// What dresses the catalogue's models. The scene's cosmetics editor derives from this.
class CosmeticSelector {
 public:
  CosmeticSelector() { _current = this; }
  virtual ~CosmeticSelector() {
    if (_current == this) _current = nullptr;
  }
  CosmeticSelector(const CosmeticSelector&) = delete;

  /// `SKU::None` when nothing of that type is selected.
  virtual SKU GetCurSelectedCosmetic(CosmeticType type) const = 0;
  static SKU Selected(CosmeticType type) { return _current ? _current->GetCurSelectedCosmetic(type) : SKU::None; }

 private:
  static inline const CosmeticSelector* _current = nullptr;
};

/// Draws one Gorb out of its body parts and cosmetics.
class GorbSpriteHandler : public Component {
 public:
  /// A `generic` Gorb wears what the cosmetics editor has selected, not its own.
  void SetAsGorb(const GorbPtr& gorb, bool generic);
  void SetAsGorb(const GorbObject& gorb);
  void SetAsGorb(const GorbObjectVariant& gorb);
  void UpdateCosmetics();
  /// Draws a hat, a top or legwear over whatever shows.
  void SetAsGorbCosmeticOnSlot(const CosmeticObject& cosmetic);
  /// Takes effect at the next drawing.
  void ShowOnlyGorbHead(bool show) { _headOnly = show; }
  void ClearGorb();
  /// Colours every part and cosmetic alike, as a slot greys a Gorb that is away; white undoes it.
  void Tint(Color color);

  SpriteRenderer& Part(GorbPart part) const { return *parts[static_cast<std::size_t>(part)]; }

  /// The owned Gorb last shown.
  GorbPtr curGorb;
  std::array<SpriteRenderer*, GorbParts::kParts> parts{};
  SpriteRenderer* CosmeticHead = nullptr;
  SpriteRenderer* CosmeticTorso = nullptr;
  SpriteRenderer* CosmeticRightArm = nullptr;
  SpriteRenderer* CosmeticLeftArm = nullptr;
  SpriteRenderer* CosmeticTorsoLegs = nullptr;
  SpriteRenderer* CosmeticRightLeg = nullptr;
  SpriteRenderer* CosmeticLeftLeg = nullptr;
  SpriteRenderer* MiscCosmetic = nullptr;

 private:
  void Draw(GorbRace race, GorbVariant variant);
  void DrawBody();
  SKU Worn(CosmeticType type) const;
  void WearHat(SKU hat);
  void WearTop(SKU top);
  void WearLegwear(SKU legwear);
  void WearMisc(SKU misc);

  /// `None` while the view is empty.
  GorbRace _race = GorbRace::None;
  GorbVariant _variant = GorbVariant::A;
  bool _isGeneric = false;
  bool _headOnly = false;
};

/// An empty view, which draws as one group. A Gorb is about 9 units tall, with its middle on the node.
GorbSpriteHandler& MakeGorbView(Node& parent);

}  // namespace brinewick
