#pragma once

#include <string>

#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/sku.h"

namespace brinewick {

/// Anything that has a catalogue code.
struct BaseObject {
  SKU SKUcode{};
};

/// An entry of the catalogue. Entries never change once loaded, and are the same when their codes are.
struct GenericObject : BaseObject {
  bool operator==(const GenericObject& other) const { return SKUcode == other.SKUcode; }
};

/// The energy of each food family that it takes to trap a Gorb.
using Recipe = OrderedMap<FoodType, int>;

/// A kind of Gorb.
struct GorbObject : GenericObject {
  Recipe recipe;
  int maxEnergy = 0;
  SKU homeworld = SKU::None;
  int trapCost = 0;
  GorbRace gorbRace = GorbRace::None;
};

/// One coat of a race. It has the code of its kind.
struct GorbObjectVariant : GenericObject {
  // All the coats of a race share its code, so they are told apart by their table, never by comparing them.
  bool operator==(const GorbObjectVariant&) const = delete;

  GorbRace gorbRace = GorbRace::None;
  GorbVariant gorbVariant = GorbVariant::A;
  std::string flavorTxt;
  bool lowEyebrows = false;
};

/// A kind of food.
struct FoodObject : GenericObject {
  FoodType foodType = FoodType::None;
  SKU homeworld = SKU::None;
  /// One to three stars, and the gold that a unit sells for.
  int rarity = 1;
  std::string flavorTxt;
  int energyValue = 0;
};

/// Something a Gorb or a boat can wear.
struct CosmeticObject : GenericObject {
  virtual ~CosmeticObject() = default;

  CosmeticType cosmeticType = CosmeticType::None;
  int Value = 0;
  bool PaidWithGold = false;
  bool AchievementOnly = false;
};

/// A hat.
struct HeadCosmeticObject : CosmeticObject {
  CosmeticEarMode cosmeticEarMode = CosmeticEarMode::Hide;
};

/// A hull.
struct BoatCosmeticObject : CosmeticObject {
  OrnamentMode ornamentMode = OrnamentMode::None;
};

/// A trinket, placed relative to the body part that carries it.
struct MiscCosmeticObject : CosmeticObject {
  struct {
    float x = 0, y = 0, z = 0;
  } localPos;
  int sortOrder = 0;
  float scaleOnSlot = 1;
};

/// A world that boats can raid.
struct MapNodeObject : GenericObject {
  bool isSpecial = false;
  /// In seconds.
  float raidTime = 0;
  int tierLvl = 0;
  /// In gold; -1 for a special world.
  int unlockPrice = 0;
  LootType lootType = LootType::None;
};

constexpr GorbRace RaceOf(SKU kind) { return static_cast<GorbRace>(kind); }
constexpr SKU KindOf(GorbRace race) { return static_cast<SKU>(race); }

}  // namespace brinewick
