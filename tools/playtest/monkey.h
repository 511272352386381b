#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/random.h"
#include "playtest/sight.h"
#include "views/panel_mode.h"

namespace brinewick {

class HeadlessGame;

/// Plays at random, and looks after every action for what must never happen.
class Monkey {
 public:
  Monkey(HeadlessGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

  /// Throws, naming the last actions, at a broken invariant, a key path on screen, or a minute with no control in
  /// reach.
  void Play(long actions);

  /// How often each panel, popup and scene was met, which tells how far a run got.
  const std::map<std::string, int>& Visits() const { return _visits; }
  /// The texts that did not fit, each after its node's path.
  const std::set<std::string>& Unfit() const { return _unfit; }

 private:
  // Each gives what it did in the words of the commands.
  std::string Act();
  std::string Press();
  std::string Tap();
  std::string Drag();
  std::string Swipe();
  std::string Wait();
  std::string Skip();
  std::string Away();
  std::string Type();
  std::string DragBetween(Vec2 from, Vec2 to);

  Vec2 AnyPoint();
  int AnyAbsence();
  void AwaitControls();
  void Inspect();
  [[noreturn]] void Fail(const std::string& fault) const;

  HeadlessGame& _game;
  Random _random;
  std::vector<SeenButton> _buttons;
  std::map<std::pair<PanelMode, std::string>, int> _presses;
  std::deque<std::string> _lastActions;
  std::map<std::string, int> _visits;
  std::set<std::string> _unfit;
};

}  // namespace brinewick
