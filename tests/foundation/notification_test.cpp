/*
 * Checks who is told of a change, in what order and how often, for shared variables, events,
 * runtime sets and the state machine. Listeners add letters or words to a string, and the expected
 * strings are whole histories. The shared objects are declared outside the scene, whose components
 * are handed pointers to them.
 */
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "foundation/events/game_event.h"
#include "foundation/state_machine/state_machine.h"
#include "foundation/ui/menu_shadow.h"
#include "foundation/variables/variable_observers.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

/// Comes before the engine among the fixture's bases, so that all of this outlives the scene.
struct Shared {
  ObservableSharedIntVariable score{-3};
  GameEvent horn;
  RuntimeSet menus;
  std::string heard;
};

class NotificationTest : public Shared, public EngineTest {
 protected:
  SharedIntVariableObserver& Observe(const char* name) {
    auto& observer = Scene().Add<SharedIntVariableObserver>(&score);
    observer.response.Add([=, this](int) { heard += name; });
    return observer;
  }
};

// Each assignment gives cba, though the second sets the same value through a reference. The event
// then gives c!b!a!, newest first as well.
TEST_F(NotificationTest, TheNewestListenerHearsFirstAndEveryAssignmentIsTold) {
  for (const char* name : {"a", "b", "c"}) {
    Observe(name);
    Scene().Add<GameEventListener>(&horn).response.Add([=, this] { heard += std::string(name) + "!"; });
  }
  score.SetValue(1);
  IntValueReference(score).SetValue(1);
  horn.Raise();
  EXPECT_EQ(heard, "cbacbac!b!a!");
}

// In the first round d and c are told, c disables b and itself, and a still hears: dca. The e
// added meanwhile waits for the second round, which gives eda.
TEST_F(NotificationTest, AListenerMayRemoveItselfAndOthersWhileItIsTold) {
  Observe("a");
  auto& b = Observe("b");
  auto& c = Observe("c");
  Observe("d");
  c.response.Add([&](int) {
    b.SetEnabled(false);
    c.SetEnabled(false);
    Observe("e");
  });
  score.SetValue(1);
  score.SetValue(2);
  EXPECT_EQ(heard, "dcaeda");
}

// The handlers are attached while the node is built, so they hear the first comparison: -3 is less
// than 5, which gives T. The value 5 is not less than 5, which gives F.
TEST_F(NotificationTest, ComparisonsAndTextsStartFromTheValueHeld) {
  Text& text = Scene().Instantiate("Score", [&](Node& node) -> Text& {
    auto& compare =
        node.Add<SharedIntVariableCompare>(&score, SharedIntVariableCompare::EComparisonOperators::LessThan, 5);
    compare.OnComparisonTrue.Add([&] { heard += "T"; });
    compare.OnComparisonFalse.Add([&] { heard += "F"; });
    Text& label = node.Add<Text>();
    node.Add<UpdateTextOnSharedIntChange>(&score, &label, IntFormatter("x{0}"));
    return label;
  });
  EXPECT_EQ(text.GetText(), "x-3");
  score.SetValue(5);
  EXPECT_EQ(text.GetText(), "x5");
  EXPECT_EQ(heard, "TF");
}

// The watcher hears of the set becoming empty or filled, not of each member, so second comes and
// goes without a word. The shadow shows while first is alone in the set and hides when second
// joins it.
TEST_F(NotificationTest, ASetFollowsItsEnabledMembers) {
  Scene().Instantiate("Watcher", [&](Node& node) {
    auto& observer = node.Add<RuntimeSetObserver>(&menus);
    observer.OnEmpty.Add([&] { heard += "empty "; });
    observer.OnNotEmptyAnymore.Add([&] { heard += "filled "; });
  });
  Node& first = Scene().AddChild("First");
  Node& second = Scene().AddChild("Second");
  Node& shadow = Scene().AddChild("Shadow");
  Scene().Add<MenuShadow>(&menus, &first, &shadow);
  EXPECT_FALSE(shadow.IsActive());

  first.Add<InRuntimeSetWhileEnabled>(&menus);
  EXPECT_TRUE(shadow.IsActive());
  second.Add<InRuntimeSetWhileEnabled>(&menus);
  EXPECT_FALSE(shadow.IsActive());
  second.Destroy();
  EXPECT_TRUE(shadow.IsActive());
  first.SetActive(false);
  EXPECT_EQ(heard, "empty filled empty ");
}

// The letter makes each state a type of its own, with its own Instance. Entering is noted as +,
// executing as . and leaving as -, each followed by the letter.
template <char Name>
class Noting : public SingleState<Noting<Name>, std::string> {
  using Machine = IStateMachineManipulator<std::string>;
  void Enter(Machine& machine) const override { machine.Context() += {'+', Name}; }
  void Execute(Machine& machine) const override { machine.Context() += {'.', Name}; }
  void Exit(Machine& machine) const override { machine.Context() += {'-', Name}; }
};

TEST(StateMachineTest, LeavesAnnouncesAndThenEnters) {
  std::string calls;
  StateMachine<std::string> machine(calls, Noting<'A'>::Instance());
  machine.StateChanged.Add([&] { calls += '!'; });
  // Empties the record as it is read, so each expectation covers the calls since the last one.
  const auto take = [&] { return std::exchange(calls, ""); };

  // There is no previous state yet, so this does nothing. The starting state is not entered
  // either, or +A would precede .A.
  machine.RevertToPreviousState();
  machine.UpdateState();
  EXPECT_EQ(take(), ".A");
  machine.ChangeToState(Noting<'B'>::Instance());
  machine.RevertToPreviousState();
  EXPECT_EQ(take(), "-A!+B-B!+A");
  EXPECT_TRUE(machine.WasInState(Noting<'B'>::Instance()));
  // Changing to the current state still goes the whole way round: it is left, announced and
  // entered.
  machine.ChangeToState(Noting<'A'>::Instance());
  EXPECT_EQ(take(), "-A!+A");
  // These three calls together bring one announcement and one entry, where each plain change
  // brings both.
  machine.Reset(false);
  machine.RevertToPreviousState();
  machine.Reset(true);
  EXPECT_EQ(take(), "-A-A!+A");
}

}  // namespace

}  // namespace brinewick
