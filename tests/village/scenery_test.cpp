/*
 * Builds the village's backgrounds and the intro logo, lets them run, and measures them. Views
 * must cover the widest screen with their backdrop and keep their front pieces inside the
 * narrowest, while the logo is checked against the timing of the intro.
 */
#include "village/scenery/scenery.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

using SceneryTest = EngineTest;

// At 40 units high, the narrowest screen reaches 11.25 to each side and the widest 15.
constexpr Rect kNarrowestScreen = Rect::Around({}, {22.5f, 40});
constexpr Rect kWidestScreen = Rect::Around({}, {30, 40});

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

TEST_F(SceneryTest, EveryViewFillsTheWidestScreenAndKeepsItsFrontWithinTheNarrowest) {
  for (const auto build : {BuildDocks, BuildGames, BuildMarket, BuildStorage, BuildTrapper}) {
    Node& back = Scene().AddChild("Back");
    Node& front = Scene().AddChild("Front");
    const Scenery scenery = build(back, front);
    RunSeconds(1);

    EXPECT_TRUE(Encloses(scenery.backdrop->WorldBounds(), kWidestScreen)) << scenery.backdrop->sprite->name;
    for (const SpriteRenderer* piece : front.GetAllInChildren<SpriteRenderer>()) {
      EXPECT_TRUE(Encloses(kNarrowestScreen, piece->WorldBounds())) << piece->sprite->name;
    }
  }
  // All five views are still in the scene, so this covers every piece of them.
  for (const SpriteRenderer* piece : Scene().GetAllInChildren<SpriteRenderer>()) {
    EXPECT_LT(piece->sorting.order, kAboveScenery) << piece->sprite->name;
  }
}

// The intro pans up as long after its one second of fade as the logo's part then playing lasts.
TEST_F(SceneryTest, TheLogoHasComeWhenTheFadeEndsAndIsGoneWhenThePanBegins) {
  const Animator& logo = BuildIntroLogo(Scene(), {});
  RunSeconds(1);
  EXPECT_FLOAT_EQ(logo.GetNode().Scale().x, 1);
  // Read now, because it is the length of the state playing after the fade.
  const float untilThePan = logo.CurrentStateLength();
  EXPECT_GT(untilThePan, 1);
  // Still full size half a second before that state ends.
  RunSeconds(untilThePan - 0.5f);
  EXPECT_FLOAT_EQ(logo.GetNode().Scale().x, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(logo.GetNode().Scale().x, 0, 1e-4);
}

}  // namespace
}  // namespace brinewick
