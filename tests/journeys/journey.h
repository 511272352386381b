#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "engine/math.h"
#include "support/child_process.h"
#include "support/host_test.h"

namespace brinewick {

/// Plays the real game through the playtest program. Points are in screen units.
/// A command that fails ends the test. A logged exception or error fails it, as does a text on screen that does not
/// fit or is a key path, which is looked for after every command.
class Journey : public testing::Test {
 protected:
  using Json = nlohmann::json;
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;
  /// Long enough for a panel, a page or a popup to come to rest.
  static constexpr float kSettle = 0.6F;

  ~Journey() override;

  /// Changes the saved game, or makes one, while the program is not running. The state is saved afterwards.
  void Prepare(const std::function<void(GameManager&)>& change);
  /// Hires a Gorb and sends it on the first world in the first boat.
  static void SendAGorbRaiding(GameManager& game);
  /// Starts the program and waits out the intro.
  void Start(float wait = 6);
  /// Quits as a player would.
  void Quit();
  /// Kills the program, so that only what was saved is left, and starts it again that much later.
  void Restart(int secondsLater = 0);

  /// Any command of the playtest tool. Gives its answer.
  Json Send(const std::string& command);
  /// By label, or by the end of the node's path.
  void Press(const std::string& name, float thenWait = kSettle);
  void Tap(Vec2 point, float thenWait = kSettle);
  void Drag(Vec2 from, Vec2 to, float thenWait = kSettle);
  /// Drags leftwards across the sky, which brings in the view on the right.
  void SwipeLeft() { Drag({5, 13}, {-7, 13}, 1); }
  void SwipeRight() { Drag({-5, 13}, {7, 13}, 1); }
  /// Swipes until that view shows, by its member name.
  void GoTo(const std::string& view);
  void Type(const std::string& text) { Send("type " + text); }
  void Wait(float seconds);
  void Skip(int seconds);
  void Away(int seconds);
  /// Sits through the video that has just begun.
  void WatchAd();
  void Shot(const std::string& file) { Send("shot " + file); }

  /// The answer to `screen`, as of the last command.
  const Json& Look() const { return _screen; }
  std::string View() const { return _screen.at("view"); }
  std::string Panel() const { return _screen.at("panel"); }
  std::string Popup() const { return _screen.at("popup"); }
  /// Whether some text on screen contains this.
  bool Shows(const std::string& words) const;
  /// The text of the one text on screen whose node path ends so. Fails the test when there is none or several.
  std::string TextAt(const std::string& path) const;
  /// The reachable buttons that `Press` would take the name for.
  std::vector<Json> Buttons(const std::string& name) const;
  bool CanPress(const std::string& name) const { return Buttons(name).size() == 1; }
  Json State() { return Send("state").at("state"); }
  int Gold() { return State().at("gold"); }
  int Gems() { return State().at("gems"); }
  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  // What the next `Start` or `Prepare` uses.
  int seed = 1;
  UtcTime now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + std::chrono::hours{12};
  std::string size = "720x1280";
  /// LEFT,RIGHT,TOP,BOTTOM: the pixels of the window that a phone hides.
  std::string safeArea = "0,0,0,0";
  bool adsFill = true;
  /// Stored before the first start only. Clear them to play the tutorial.
  std::map<std::string, int> settings{{"TutoState", 2}};
  TemporaryDirectory directory;

 private:
  Json Exchange(const std::string& command);
  void CheckTexts(const std::string& command);

  std::unique_ptr<ChildProcess> _program;
  Json _screen;
  std::vector<std::string> _errors;
  std::vector<std::string> _badTexts;
};

}  // namespace brinewick
