/*
 * Pins down when the engine calls a component, and what ends together with its owner. Witness
 * components note each call under the name of their node, the tests load scenes, toggle nodes or
 * run frames, and the resulting list has to match in full and in order. Further tests cover events
 * whose handlers change while they are raised, exceptions thrown in an update, and moving a node
 * to another parent.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Calls& calls) : _calls(calls) {}

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* call) { _calls.push_back(GetNode().Name() + " " + call); }

  Calls& _calls;
};

class LifecycleTest : public EngineTest {
 protected:
  // Taking down the engine makes the witnesses note their last calls. The list belongs to this
  // class and would be gone before the engine of the base, so the engine has to go first.
  ~LifecycleTest() override { engine.reset(); }
  // Empties the list as it returns it, so each check sees only the calls since the one before.
  Calls Take() { return std::exchange(calls, {}); }

  Calls calls;
};

TEST_F(LifecycleTest, ASceneIsCreatedWholeThenStartedAndIsDisabledBeforeItIsDestroyed) {
  engine->AddScene("first", [&](Node& root) {
    root.AddChild("a").Add<Witness>(calls);
    root.AddChild("b").Add<Witness>(calls);
  });
  engine->AddScene("second", [](Node&) {});
  EXPECT_FALSE(engine->LoadScene("nowhere"));

  engine->LoadScene("first", [&] { calls.emplace_back("loaded"); });
  RunFrames();
  // Every step is finished for all nodes before the next begins, so a component may look for the
  // others as soon as it is enabled. The loaded callback runs between enabling and starting.
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable", "loaded", "a start", "b start",
                                  "a update", "b update", "a late", "b late"));

  Scene().Child(1).KeepAcrossScenes();
  engine->LoadScene("second");
  RunFrames();
  // The kept node is neither disabled nor created or started again; it just goes on updating in
  // the new scene.
  EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy", "b update", "b late"));
}

TEST_F(LifecycleTest, AHiddenTemplateIsCreatedWhenItIsFirstShown) {
  // The template is hidden inside the builder, before it joins the scene for good, and so nothing
  // is called on it yet.
  Node& node = Scene().Instantiate("a", [&](Node& built) -> Node& {
    built.Add<Witness>(calls);
    built.SetActive(false);
    return built;
  });
  RunFrames();
  EXPECT_THAT(Take(), IsEmpty());

  // Creation happens once, at the first showing; later changes only enable and disable, at once
  // and without waiting for a frame.
  for (const bool active : {true, false, true}) node.SetActive(active);
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a disable", "a enable"));
}

TEST_F(LifecycleTest, AComponentStartsOnceAtTheFirstStepThatFindsItAwake) {
  Witness& witness = Scene().AddChild("a").Add<Witness>(calls);
  witness.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a disable"));

  // Enabling twice before a frame still gives one start, because starting waits for the next step.
  // Once started, it is not started again after a pause, as the last check shows.
  for (const bool enabled : {true, false, true}) witness.SetEnabled(enabled);
  RunFrames(2);
  EXPECT_THAT(Take(),
              ElementsAre("a enable", "a disable", "a enable", "a start", "a update", "a late", "a update", "a late"));
  witness.SetEnabled(false);
  witness.SetEnabled(true);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST_F(LifecycleTest, HandlesSubscriptionsTweensAndCallsEndWithTheirOwner) {
  Node& parent = Scene().AddChild("parent");
  auto& owner = parent.AddChild("child").Add<Component>();
  const Handle<Component> handle = owner;
  int heard = 0;
  Event<> event;
  event.Add(owner, [&] { ++heard; });
  owner.CallAfter(0.5f, [&] { ++heard; });
  TweenMoveX(owner.GetNode(), 1, 0.5f).OnComplete([&] { ++heard; });

  // The child is doomed twice in one frame, by itself and through its parent, which has to be
  // harmless.
  owner.GetNode().Destroy();
  parent.Destroy();
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  // One second outlasts both the delayed call and the tween at 0.5, so either would have been
  // counted had it survived.
  RunSeconds(1);
  event.Invoke();

  EXPECT_FALSE(handle);
  EXPECT_EQ(heard, 0);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Component {
    void Update() override { throw std::runtime_error("spilt"); }
  };
  Scene().Add<Thrower>();
  // Added after the thrower, so its update shows that the rest of the frame is not skipped.
  Scene().AddChild("a").Add<Witness>(calls);
  RunFrames();
  EXPECT_THAT(log.Take(LogType::Exception), ElementsAre("spilt"));
  EXPECT_THAT(calls, testing::Contains("a update"));
}

TEST_F(LifecycleTest, HandlersMayComeAndGoWhileAnEventIsRaised) {
  const Tracked first;
  const Tracked second;
  Event<> event;
  event.Add(first, [&] {
    // The handler removes itself and then goes on using what it captured, so the event has to keep
    // it alive until it returns. The second is removed before its turn and stays silent, while the
    // newcomer is heard only from the next raise on.
    event.Remove(first);
    event.Remove(second);
    event.Add([&] { calls.emplace_back("late comer"); });
    calls.emplace_back("first");
  });
  event.Add(second, [&] { calls.emplace_back("second"); });
  event.Invoke();
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "late comer"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
  // Turned, mirrored and scaled parents on both sides make a mistake in any part visible. The
  // sides are scaled equally in size, so no shear arises that rotation and scale could not
  // express.
  Node& node = Scene().AddChild("from", {2, 1, 3}).SetRotation(30).SetScale({-2, 2, 1}).AddChild("node", {1, 4});
  Node& to = Scene().AddChild("to", {-5, 7, 1}).SetRotation(-75).SetScale(0.5f);
  const Vec2 before = node.ToWorld()({1, 2});
  node.SetParent(to);
  EXPECT_LT(Length(node.ToWorld()({1, 2}) - before), 1e-4);
  // The depths of the parents are 3 and 1, so the node's own depth has to change for its world
  // depth to stay.
  EXPECT_FLOAT_EQ(node.WorldPosition().z, 3);
}

}  // namespace
}  // namespace brinewick
