/*
 * Follows a scene change from the request, through a paused second, to the listeners of the new
 * scene. Witness components write what they are told into one string, which shows who heard the
 * start, who heard the completion and with which extras. Other tests cover what outlasts a scene:
 * a kept node and a singleton.
 */
#include <gmock/gmock.h>

#include "foundation/bridges/gameplay_pause.h"
#include "foundation/screen_load/screen_load_components.h"
#include "foundation/utils/keep_across_scenes.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

class Witness final : public ScreenLoadListenerComponent {
 public:
  Witness(std::string name, std::string& heard) : _name(std::move(name)), _heard(heard) {}

  void OnSceneLoadStart() override { _heard += _name + " starts, "; }
  void OnSceneLoadCompleted(const Extras& extras) override {
    _heard += _name + (extras.contains("cargo") ? " gets " + extras.at("cargo") : " gets nothing") + ", ";
    // Disabled from here on, so the start of the next load goes unheard by this one.
    if (_name == "once") SetEnabled(false);
  }

 private:
  std::string _name;
  std::string& _heard;
};

class ScreenLoadTest : public EngineTest {
 protected:
  ScreenLoadTest() {
    // Runs at each load of the scene, so every visit has fresh witnesses, and time that the load
    // had stopped runs again.
    engine->AddScene("Tavern", [this](Node& root) {
      UnpauseWhenLoaded(root);
      for (const char* name : {"once", "new"}) root.Add<Witness>(name, heard);
    });
    Scene().Add<Witness>("old", heard);
  }

  std::string heard;
};

TEST_F(ScreenLoadTest, PausesForARealSecondThenHandsTheExtrasToTheNewScene) {
  auto& request =
      Scene().Add<ScreenLoadRequest>(SceneScreen{"Tavern"}, ScreenLoadSettings{.Extras = {{"cargo", "mead"}}});
  request.RequestLoad();
  // Ignored while the first request is under way, so "old starts, " is heard once.
  request.RequestLoad();
  RunSeconds(0.9F);
  EXPECT_EQ(heard, "old starts, ");
  EXPECT_EQ(Time::Scale(), 0);

  // 0.9 + 0.2 passes the second of waiting, which is counted in real time, as the scale is 0.
  RunSeconds(0.2F);
  EXPECT_EQ(std::exchange(heard, ""), "old starts, once gets mead, new gets mead, ");
  EXPECT_EQ(Time::Scale(), 1);

  // No extras this time, and the mead of the load before must not turn up again.
  ScreenLoadManager::Instance()->RequestSceneLoad("Tavern", {});
  RunSeconds(1.1F);
  EXPECT_EQ(heard, "new starts, once gets nothing, new gets nothing, ");
}

TEST_F(ScreenLoadTest, AnUnknownSceneLeavesThisOneRunning) {
  ScreenLoadManager::Instance()->RequestSceneLoad("Valhalla", {});
  RunSeconds(2);
  EXPECT_THAT(log.Take(LogType::Error), testing::SizeIs(1));
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Time::Scale(), 1);

  // The refused request must not count as a load under way, or this one would be ignored.
  ScreenLoadManager::Instance()->RequestSceneLoad("Tavern", {});
  RunSeconds(1.1F);
  EXPECT_EQ(engine->ScenePath(), "Tavern");
}

TEST_F(ScreenLoadTest, OnlyTheFirstNodeThatAsksIsKeptAcrossScenes) {
  engine->AddScene("Harbour", [](Node& root) { root.AddChild("Lighthouse").Add<KeepAcrossScenes>(); });
  // Returns pointers, so equal results mean the very same component and not merely as many. The
  // second visit to Harbour builds another Lighthouse, which has to be gone after these frames.
  const auto lighthousesAfter = [&](const char* scene) {
    engine->LoadScene(scene);
    RunFrames(3);
    return engine->Root().GetAllInChildren<KeepAcrossScenes>();
  };
  const auto first = lighthousesAfter("Harbour");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(lighthousesAfter("Tavern"), first);
  EXPECT_EQ(lighthousesAfter("Harbour"), first);
}

TEST_F(ScreenLoadTest, ASingletonReplacesItsDoublesAndEndsWithItsEngine) {
  for (const char* name : {"A", "B"}) Scene().AddChild(name).Add<Yield>();
  EXPECT_EQ(Yield::Instance()->GetNode().Name(), "Yield (Singleton)");
  EXPECT_THAT(log.Take(LogType::Error), testing::SizeIs(1));
  RunFrames();
  ASSERT_TRUE(Yield::IsAlive());

  // Once destroyed, the singleton is not made again for the same engine. A new engine gets a new
  // one.
  Yield::Instance()->GetNode().Destroy();
  RunFrames();
  EXPECT_EQ(Yield::Instance(), nullptr);
  // Ends the old engine before the new one is constructed; the assignment alone would have both
  // alive for a while.
  engine.reset();
  engine = std::make_unique<Engine>();
  EXPECT_NE(Yield::Instance(), nullptr);
}

}  // namespace

}  // namespace brinewick
