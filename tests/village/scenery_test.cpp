#include "village/scenery/scenery.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

using SceneryTest = EngineTest;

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
  for (const SpriteRenderer* piece : Scene().GetAllInChildren<SpriteRenderer>()) {
    EXPECT_LT(piece->sorting.order, kAboveScenery) << piece->sprite->name;
  }
}

TEST_F(SceneryTest, TheLogoHasComeAndGoneWhenItsTimeIsUp) {
  const Node& logo = BuildIntroLogo(Scene(), {});
  RunSeconds(kIntroLogoSeconds / 2);
  EXPECT_FLOAT_EQ(logo.Scale().x, 1);
  RunSeconds(kIntroLogoSeconds / 2 + 0.1f);
  EXPECT_NEAR(logo.Scale().x, 0, 1e-4);
}

}  // namespace
}  // namespace brinewick
