/*
 * Checks the artwork lookups against the catalogue: which parts exist, what is borrowed, and what
 * unknown codes get. Most tests walk whole catalogue tables, so a new race, cosmetic or food is
 * checked as soon as its row is there. Sprites are compared by name, or by IsDrawn where it
 * matters that something can be seen. The last test adds up the texture memory.
 */
#include <set>

#include "engine/render/artwork.h"
#include "graphics_test.h"

namespace brinewick {
namespace {

using enum GorbPart;
using enum GorbVariant;
using R = GorbRace;
using StoreTest = GraphicsTest;

// A sprite that is there but at most a tenth of a unit wide or high counts as missing, just as
// null does.
bool IsDrawn(const Sprite* sprite) { return sprite && sprite->quad.Size().x > 0.1f && sprite->quad.Size().y > 0.1f; }

TEST_F(StoreTest, OnlyThePartsThatAGorbLacksHaveNoSprite) {
  std::set<std::tuple<R, GorbVariant, GorbPart>> lacking;
  // Adds every combination of the races, variants and parts given.
  const auto lack = [&](std::vector<R> races, std::vector<GorbVariant> variants, std::vector<GorbPart> parts) {
    for (const R race : races) {
      for (const GorbVariant variant : variants) {
        for (const GorbPart part : parts) lacking.emplace(race, variant, part);
      }
    }
  };
  lack({R::Hamster_I, R::Hamster_II, R::Koala_I, R::Panda_I}, {A, B, C}, {Tail});
  lack({R::Tanuki_I}, {B}, {Mouth});
  lack({R::Cat_I}, {A}, {Mouth});
  lack({R::Rat_I, R::Raven_I}, {A, B, C}, {Nose});
  lack({R::Panda_I, R::Raven_I}, {A}, {RightEyebrow, LeftEyebrow});
  lack({R::Panda_I, R::Tanuki_I, R::Cat_II}, {B}, {RightEyebrow, LeftEyebrow});
  lack({R::Panda_I, R::Skunk_I, R::Cat_I}, {C}, {RightEyebrow, LeftEyebrow});
  lack({R::Otter_I, R::Raven_I}, {A, B, C}, {RightEar});
  lack({R::Otter_I}, {A, B, C}, {LeftEar});
  // The groups add up to 12 + 1 + 1 + 6 + 4 + 6 + 6 + 6 + 3 = 45. The set drops duplicates, so a
  // part listed twice by mistake would make it smaller.
  ASSERT_EQ(lacking.size(), 45u);

  // Without the full number of races, the loop below would pass over some of them in silence.
  ASSERT_EQ(Catalogue::gorbReference.size(), GorbParts::kRaces);
  for (const auto& [code, kind] : Catalogue::gorbReference) {
    for (const GorbVariant variant : {A, B, C}) {
      for (std::size_t index = 0; index < GorbParts::kParts; ++index) {
        const auto part = static_cast<GorbPart>(index);
        // Of two truth values that differ, exactly one holds: a part is either drawn or listed as
        // lacking. A listed part that does have a drawing fails too.
        EXPECT_NE(IsDrawn(Art().GetGorbPart(part, kind.gorbRace, variant)),
                  lacking.contains({kind.gorbRace, variant, part}))
            << NameOf(kind.gorbRace) << ' ' << NameOf(variant) << " part " << index;
      }
    }
  }
}

// Stripel_I has no head of its own for D and falls back on 0000, while the race cast from 27 takes
// Stripel_I's art but keeps its variant B, hence 0001. A right leg may be drawn with a left one,
// as for Stripel_I, and Panda_I takes its leg from Skunk_I. The eyes of one gorb may differ in
// colour.
TEST_F(StoreTest, VariantsBorrowWhatTheyDoNotOwn) {
  const std::tuple<GorbPart, R, GorbVariant, const char*> cases[] = {
      {Head, R::Stripel_I, D, "Stripel_I_0000_Head"},        {Head, static_cast<R>(27), B, "Stripel_I_0001_Head"},
      {Head, R::Otter_I, A, "Otters_I_0000_Head"},           {Torso, R::Stripel_II, C, "Stripel_I_0000_Torax"},
      {RightLeg, R::Stripel_I, A, "Stripel_I_0000_Leg_L"},   {RightLeg, R::Cat_II, B, "Cat_II_0001_Leg_R"},
      {RightLeg, R::Panda_I, C, "Skunk_I_0000_Leg_L"},       {RightArm, R::Raven_I, B, "Raven_I_0000_Arm_R"},
      {LeftEar, R::Stripel_III, A, "Stripel_II_0000_Ear_L"}, {RightEar, R::Stripel_III, A, "Stripel_I_0000_Ear_R"},
      {RightEye, R::Cat_II, C, "Eye_R_White_0028"},          {LeftEye, R::Cat_II, C, "Eye_L_Black_0028"},
  };
  for (const auto& [part, race, variant, name] : cases) EXPECT_EQ(Named(Art().GetGorbPart(part, race, variant)), name);
}

TEST_F(StoreTest, TheItemSheetPutsEyebrowsAtTheHeightTheyAreDrawnFor) {
  for (const auto& [race, variants] : Catalogue::gorbRaceVarants) {
    for (const auto& [variant, entry] : variants) {
      // Some gorbs have no eyebrows, so there is no name to compare with the sheet.
      if (const Sprite* brow = Art().GetGorbPart(LeftEyebrow, race, variant)) {
        EXPECT_EQ(entry.lowEyebrows, brow->name.ends_with("Low_L")) << NameOf(race) << ' ' << NameOf(variant);
      }
    }
  }
}

TEST_F(StoreTest, EveryFoodAndCosmeticIsDrawn) {
  using G = GraphicsReference;
  using enum CosmeticType;
  // One cosmetic can consist of several layers, so a type appears once for each getter that has to
  // find a sprite for it.
  const std::pair<CosmeticType, const Sprite* (G::*)(SKU) const> lookups[] = {
      {Gorb_Head, &G::GetHeadCosmetic},    {Gorb_Body, &G::GetCosmeticTorso},     {Gorb_Body, &G::GetCosmeticRightArm},
      {Gorb_Body, &G::GetCosmeticLeftArm}, {Gorb_Legs, &G::GetCosmeticTorsoLegs}, {Gorb_Legs, &G::GetCosmeticRightLeg},
      {Gorb_Legs, &G::GetCosmeticLeftLeg}, {Gorb_Misc, &G::GetCosmeticMisc},      {Boat_Body, &G::GetBoatTail},
      {Boat_Body, &G::GetBoatMid},         {Boat_Body, &G::GetBoatFront},         {Boat_Body, &G::GetBoatOrnament},
      {Boat_Body, &G::GetBoatHMast},       {Boat_Sail, &G::GetBoatSailOrnament},
  };
  for (const auto& [type, lookup] : lookups) {
    for (const auto& [code, cosmetic] : *Catalogue::cosmeticReference.Find(type)) {
      // The getter is a member pointer, called here on the shared art. The code is printed as a
      // number, to find the row that failed.
      EXPECT_TRUE(IsDrawn((Art().*lookup)(code))) << static_cast<int>(code);
      EXPECT_TRUE(IsDrawn(Art().GetCosmeticIcon(code))) << static_cast<int>(code);
    }
  }
  for (const auto& [code, hull] : *Catalogue::cosmeticReference.Find(Boat_Body)) {
    // Cosmetic_Boat_6 is the one hull that must have no such mast. The comparison works both ways,
    // so a mast drawn for it fails as well.
    EXPECT_EQ(IsDrawn(Art().GetBoatVMast(code)), code != SKU::Cosmetic_Boat_6) << static_cast<int>(code);
  }

  std::set<const Sprite*> foods;
  for (const auto& [code, food] : Catalogue::foodReference) {
    // The set keeps each sprite once, so two foods that share a drawing bring the count below 60.
    foods.insert(Art().GetFoodSprite(code));
    for (const Sprite* sprite : {Art().GetFoodSprite(code), Art().GetFoodTypeIcon(food.foodType),
                                 Art().GetFoodTabOnIcon(food.foodType), Art().GetFoodTabOffIcon(food.foodType)}) {
      EXPECT_TRUE(IsDrawn(sprite)) << static_cast<int>(code);
    }
  }
  EXPECT_EQ(foods.size(), 60u);
}

// No hat and an unknown hat differ: None gives no sprite, while an unknown code gets the first
// hat. A boat has a rear even for None. Unknown foods and icons give nothing, but FoodType::None
// has an icon of its own.
TEST_F(StoreTest, UnknownCodesGetTheirDefaults) {
  EXPECT_EQ(Named(Art().GetHeadCosmetic(SKU::None)), "none");
  EXPECT_EQ(Named(Art().GetHeadCosmetic(static_cast<SKU>(200021))), "Cosmetics_Head_0000");
  EXPECT_EQ(Named(Art().GetBoatTail(SKU::None)), "Boat_0000_Rear");
  EXPECT_EQ(Named(Art().GetFoodSprite(static_cast<SKU>(2015))), "none");
  EXPECT_EQ(Named(Art().GetCosmeticIcon(static_cast<SKU>(199999))), "none");
  EXPECT_EQ(Named(Art().GetShopSlotIcon(LootType::Gold, 3)), "none");
  EXPECT_EQ(Named(Art().GetFoodTypeIcon(FoodType::None)), "Type_Recipe_Green_spr");
}

TEST_F(StoreTest, AllTexturesFitTheirMemory) {
  // The village draws into two textures of sixteen bits, which are largest on a screen of 3:4.
  constexpr size_t kRenderTextures = 2 * 960 * 1280 * 2;
  // The two render textures take 4,915,200 bytes, which leaves 140,084,800 for the pages of the
  // atlas.
  const int pages = static_cast<int>(Artwork::Get().GetAtlas().Pages().size());
  EXPECT_LE(pages * kBytesPerPage + kRenderTextures, 145'000'000u);
}

}  // namespace
}  // namespace brinewick
