/*
 * Plays the game at random through a HeadlessGame and checks its state and screen after each
 * action. Play repeats one cycle: AwaitControls fills _buttons, Act does one action, a few frames
 * pass and Inspect looks at the result. The choices draw on the one _random, so adding, dropping
 * or reordering a draw changes the rest of a seeded run.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_manager.h"
#include "engine/text/text_field.h"
#include "playtest/headless_game.h"
#include "playtest/state/invariants.h"
#include "playtest/state/key_path.h"
#include "views/gorb_popup_handler.h"
#include "views/item_panel_base.h"

namespace brinewick {
namespace {

constexpr std::size_t kActionsRemembered = 12;
constexpr float kPatienceSeconds = 60;
constexpr float kGlanceSeconds = 0.25F;
/// Some actions come while the screen is still moving from the one before.
constexpr int kFramesAfterAction[] = {0, 2, 8, 20, 30};
constexpr int kAbsences[] = {5, 60, 600, 3'700, 30'000, 90'000, 800'000};
constexpr const char* kNames[] = {"Bo", "", "   ", "<size=300>{0}%s", "Ærø Þórsdóttir", "WWWWWWWWWWWWWWWWWWWWWWWW"};

template <class List>
const auto& AnyOf(const List& list, Random& random) {
  // Needs a list that is not empty, and a Range that leaves out its upper bound.
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

void Monkey::Play(long actions) {
  for (long done = 0; done < actions; ++done) {
    AwaitControls();
    // Remembered before Inspect runs, so a fault found there names this action last.
    _lastActions.push_back(Act());
    if (_lastActions.size() > kActionsRemembered) _lastActions.pop_front();
    _game.RunFrames(AnyOf(kFramesAfterAction, _random));
    Inspect();
  }
}

std::string Monkey::Act() {
  // The shares must add up to 100, or a high roll would run past the end of the table.
  static constexpr std::pair<int, std::string (Monkey::*)()> kPercentages[] = {
      {70, &Monkey::Press}, {8, &Monkey::Tap},  {4, &Monkey::Drag}, {9, &Monkey::Swipe},
      {3, &Monkey::Wait},   {4, &Monkey::Skip}, {2, &Monkey::Away}};
  // The one way to Type, which throws when no field is being edited.
  if (TextField::Focused() && _random.Range(0, 2) == 0) return Type();
  // Each share is taken off the roll until it falls below zero. A roll of 80 goes to 10 after
  // Press, 2 after Tap and -2 after Drag, so Drag is chosen.
  int roll = _random.Range(0, 100);
  const auto* chosen = std::find_if(std::begin(kPercentages), std::end(kPercentages),
                                    [&](const auto& way) { return (roll -= way.first) < 0; });
  return (this->*chosen->second)();
}

std::string Monkey::Press() {
  // The less worn of two, or the buttons that are always there would keep it from ever getting deep.
  const SeenButton& one = AnyOf(_buttons, _random);
  const SeenButton& other = AnyOf(_buttons, _random);
  // Counts go by panel as well as path, so the same button starts afresh in another panel. A
  // button not met before is entered with 0.
  const auto wear = [this](const SeenButton& seen) -> int& { return _presses[{ItemPanelBase::curMode, seen.path}]; };
  const SeenButton& button = wear(one) <= wear(other) ? one : other;
  // Counted before the tap, which may change curMode and with it the key.
  ++wear(button);
  _game.Tap(button.point);
  return "press " + button.path;
}

std::string Monkey::Tap() {
  const Vec2 point = AnyPoint();
  _game.Tap(point);
  return fmt::format("tap {:.2f} {:.2f}", point.x, point.y);
}

std::string Monkey::Drag() {
  const Vec2 from = AnyPoint();
  // The start is drawn in a statement of its own, because C++ leaves open the order in which
  // arguments are evaluated.
  return DragBetween(from, AnyPoint());
}

std::string Monkey::Swipe() {
  const Vec2 from = AnyPoint();
  // Moves 10 units sideways towards the middle, and past it from nearer than that: a start at x =
  // 3 ends at -7, one at -4 ends at 6.
  return DragBetween(from, {from.x - std::copysign(10.0F, from.x), from.y});
}

std::string Monkey::DragBetween(Vec2 from, Vec2 to) {
  _game.Drag(from, to);
  return fmt::format("drag {:.2f} {:.2f} {:.2f} {:.2f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::Wait() {
  const int seconds = _random.Range(1, 7);
  _game.Wait(seconds);
  return fmt::format("wait {}", seconds);
}

std::string Monkey::Skip() {
  const int seconds = AnyAbsence();
  _game.Skip(seconds);
  return fmt::format("skip {}", seconds);
}

std::string Monkey::Away() {
  const int seconds = AnyAbsence();
  _game.Away(seconds);
  return fmt::format("away {}", seconds);
}

std::string Monkey::Type() {
  const std::string name = AnyOf(kNames, _random);
  _game.Type(name);
  return "type " + name;
}

Vec2 Monkey::AnyPoint() {
  // Screen units count from the middle, so a screen 10 units wide gives x from -5 to 5.
  const Vec2 reach = _game.GetEngine().GetScreen().SizeInUnits() / 2;
  return {_random.Range(-reach.x, reach.x), _random.Range(-reach.y, reach.y)};
}

// Draws the limit first and then a time below it, so short absences stay common: a limit of 5
// gives 1 to 4 seconds. One draw up to 800,000 would nearly always last hours or days.
int Monkey::AnyAbsence() { return _random.Range(1, AnyOf(kAbsences, _random)); }

void Monkey::AwaitControls() {
  // Looks again every quarter second of play. After 240 waits `waited` is 60, and if that look
  // finds nothing either, the run fails.
  for (float waited = 0; (_buttons = ReachableButtons()).empty(); waited += kGlanceSeconds) {
    if (waited >= kPatienceSeconds) Fail("No control has been within reach for a minute.");
    _game.Wait(kGlanceSeconds);
  }
}

void Monkey::Inspect() {
  const std::vector<std::string> broken = BrokenInvariants(GameManager::Instance().gameData);
  if (!broken.empty()) Fail(fmt::format("{}", fmt::join(broken, " ")));
  for (const SeenText& shown : ShownTexts()) {
    if (IsKeyPath(shown.text)) Fail(fmt::format("{} shows the key path {}.", shown.path, shown.text));
    // A text that does not fit is noted and play goes on, unlike the faults above. The set keeps
    // repeats out.
    if (!shown.fits) _unfit.insert(shown.path + ": " + shown.text);
  }

  // Counted once per action and not per arrival: a panel that stays open for ten actions adds ten.
  ++_visits[_game.GetEngine().ScenePath()];
  ++_visits[fmt::format("panel {}", NameOf(ItemPanelBase::curMode))];
  const auto* popup = _game.GetEngine().SceneRoot().GetInChildren<GorbPopupHandler>();
  if (popup && popup->IsOpen()) ++_visits[fmt::format("popup {}", NameOf(popup->curMode))];
}

void Monkey::Fail(const std::string& fault) const {
  throw std::runtime_error(fmt::format("{} The last actions: {}", fault, fmt::join(_lastActions, "; ")));
}

}  // namespace brinewick
