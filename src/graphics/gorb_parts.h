#pragma once

#include <array>

#include "core/enums.h"
#include "engine/render/sprite.h"

namespace brinewick {

/// Right is the viewer's right.
enum class GorbPart {
  Torso,
  RightLeg,
  LeftLeg,
  Tail,
  RightArm,
  LeftArm,
  Head,
  Mouth,
  Nose,
  RightEyebrow,
  LeftEyebrow,
  RightEar,
  LeftEar,
  RightEye,
  LeftEye
};

/// The sprite of every body part of every Gorb, with what one variant borrows from another already settled.
class GorbParts {
 public:
  static constexpr std::size_t kRaces = 27, kVariants = 3, kParts = 15;

  /// Null for a part that the Gorb lacks. An unknown race counts as the first, and an unknown variant as `A`.
  const Sprite* GetGorbPart(GorbPart part, GorbRace race, GorbVariant variant) const;

 protected:
  /// Looks up the parts and eyes of every race and variant.
  void LoadGorbSprites();

 private:
  std::array<std::array<std::array<const Sprite*, kParts>, kVariants>, kRaces> _parts{};
};

}  // namespace brinewick
