/*
 * Dresses one fox in cosmetics and checks which sprites its view shows. Wear changes the gorb and
 * then hands it to the view again, so each test also sees whether the previous cosmetic was
 * undone. The blinking test watches the view over many frames instead.
 */
#include "graphics_test.h"

namespace brinewick {
namespace {

using enum GorbPart;

class GorbViewTest : public GraphicsTest {
 protected:
  // The slot has to be a field of fox, as the view is set from fox and not from the slot.
  void Wear(SKU& slot, SKU cosmetic) {
    slot = cosmetic;
    view.SetAsGorb(fox, false);
  }

  GorbPtr fox = std::make_shared<Gorb>(Guid{}, SKU::Gorb_19, "Astrid", GorbVariant::A, GorbState::OnStorage);
  GorbSpriteHandler& view = MakeGorbView(Scene());
};

TEST_F(GorbViewTest, HatsHideEarsUntilTheyComeOff) {
  // The order matters: the last row takes the hat off and has to bring back both ears that the row
  // before left half hidden.
  const std::tuple<SKU, bool, bool> cases[] = {{SKU::Cosmetic_Head_0, false, false},
                                               {SKU::Cosmetic_Head_7, true, false},
                                               {SKU::Cosmetic_Head_12, false, true},
                                               {SKU::None, true, true}};
  for (const auto& [hat, left, right] : cases) {
    Wear(fox->headCosmetic, hat);
    EXPECT_EQ(view.Part(LeftEar).IsEnabled(), left);
    EXPECT_EQ(view.Part(RightEar).IsEnabled(), right);
  }
}

TEST_F(GorbViewTest, ExtrasTakeThePlaceOfTailOrLegAndGiveItBack) {
  Wear(fox->miscCosmetic, SKU::Cosmetic_Misc_1);
  EXPECT_EQ(Named(view.Part(Tail).sprite), "Cosmetics_Misc_0002_Tail");
  // This extra gives the tail back and takes the left leg, which returns when the extra comes off.
  Wear(fox->miscCosmetic, SKU::Cosmetic_Misc_2);
  EXPECT_EQ(Named(view.Part(Tail).sprite), "Fox_I_0000_Tail");
  EXPECT_EQ(Named(view.Part(LeftLeg).sprite), "none");
  Wear(fox->miscCosmetic, SKU::None);
  EXPECT_EQ(Named(view.Part(LeftLeg).sprite), "Fox_I_0000_Leg_L");
  EXPECT_EQ(Named(view.MiscCosmetic->sprite), "none");
}

TEST_F(GorbViewTest, ClearingLeavesNothingNotEvenAHeldExtra) {
  Wear(fox->miscCosmetic, SKU::Cosmetic_Misc_3);
  Wear(fox->bodyCosmetic, SKU::Cosmetic_Body_0);
  view.ClearGorb();
  for (const auto* layer : view.GetNode().GetAllInChildren<SpriteRenderer>()) EXPECT_EQ(Named(layer->sprite), "none");
}

TEST_F(GorbViewTest, AGorbBlinksButMostlyHasItsEyesOpen) {
  view.SetAsGorb(fox, false);
  int shut = 0;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // Counts the frames in which the eye is squashed below half its height. Fewer than 30 of 600
    // means under a twentieth of the time.
    shut += view.Part(LeftEye).GetNode().Scale().y < 0.5f;
  }
  EXPECT_GT(shut, 0);
  EXPECT_LT(shut, 30);
}

}  // namespace
}  // namespace brinewick
