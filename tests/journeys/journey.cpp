/*
 * Drives the game as a child process, writing one command per line and reading one JSON answer for
 * each. `Exchange` is the single point where answers come in: it takes over the game's clock,
 * collects errors and throws when a command fails. `Send` adds a fresh look at the screen and a
 * check of its texts, and the input methods end in a `Wait`, so that `Look` and the helpers built
 * on it see the settled screen. `Prepare` works on the same data directory in this process, and
 * therefore quits the program first.
 */
#include "journeys/journey.h"

#include <fmt/chrono.h>

#include "engine/engine.h"
#include "playtest/state/button_name.h"
#include "playtest/state/key_path.h"

namespace brinewick {
namespace {

// How many swipes `GoTo` tries before it gives up.
constexpr int kViews = 5;

}  // namespace

// Errors are judged here, at the very end, so that a test can still take the ones it expects with
// `TakeErrors`.
Journey::~Journey() {
  if (_program) Quit();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "The game logged errors.";
}

void Journey::Prepare(const std::function<void(GameManager&)>& change) {
  if (_program) Quit();
  Host host({.dataDirectory = directory.Path(), .seed = seed, .manualTime = now});
  // Emptied once stored, here or in `Start`, whichever runs first, so that a later start does not
  // overwrite what the game has stored since.
  for (const auto& [key, value] : std::exchange(settings, {})) host.settings.SetInt(key, value);
  {
    const Engine engine;
    change(GameManager::Load());
    GameManager::Instance().SaveGameFile(true);
  }
  // The engine is gone by now, but the host must still be there, so this stays inside its
  // lifetime.
  GameManager::DestroyInstance();
}

void Journey::SendAGorbRaiding(GameManager& game) {
  game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
  Boat& boat = *game.gameData.boatInventory.begin()->second;
  boat.gorbsAboard = {game.gameData.gorbInventory.begin()->first};
  game.TryStartNewRaid(game.gameData.boatInventory.begin()->first, SKU::World_0);
}

void Journey::Start(float wait) {
  // The argument below carries whole seconds. Rounding up keeps the clock from running backwards:
  // 12:00:00.3 becomes 12:00:01, not 12:00:00.
  const std::time_t stamp = std::chrono::ceil<std::chrono::seconds>(now).time_since_epoch().count();
  // Another seed each time, or a restart would roll again what was rolled before.
  std::vector<std::string> words{BuiltProgram("playtest"),
                                 "--data-dir=" + directory.Path().string(),
                                 fmt::format("--seed={}", seed++),
                                 fmt::format("--utc={:%FT%TZ}", fmt::gmtime(stamp)),
                                 "--size=" + size,
                                 "--safe-area=" + safeArea,
                                 adsFill ? "--ads=ok" : "--ads=no-fill"};
  for (const auto& [key, value] : std::exchange(settings, {})) {
    words.push_back(fmt::format("--setting={}={}", key, value));
  }
  _program = std::make_unique<ChildProcess>(words);
  // Needed even for a wait of 0, as it is the first command and fills `_screen`.
  Wait(wait);
}

void Journey::Quit() {
  EXPECT_EQ(_program->Finish(), 0) << "The playtest program's exit code.";
  _program.reset();
}

void Journey::Restart(int secondsLater) {
  _program.reset();
  now += std::chrono::seconds(secondsLater);
  Start();
}

Journey::Json Journey::Exchange(const std::string& command) {
  _program->WriteLine(command);
  const std::optional<std::string> line = _program->ReadLine();
  if (!line) throw std::runtime_error(fmt::format("The game ended with code {} at: {}", _program->Finish(), command));
  Json answer = Json::parse(*line);
  // The next `Start` or `Prepare` carries on from the game's own time, with all that was waited or
  // skipped.
  now = UtcTime(std::chrono::milliseconds(answer.at("utc_ms").get<std::int64_t>()));
  for (const Json& error : answer.at("errors")) _errors.push_back(error);
  for (const Json& exception : answer.at("exceptions"))
    ADD_FAILURE() << "Exception at " << command << ": " << exception;
  if (!answer.at("ok")) {
    // Without a program the destructor does not go on to expect a proper exit from a game whose
    // test has already failed.
    _program.reset();
    throw std::runtime_error(fmt::format("{} failed: {}", command, answer.at("reason").get<std::string>()));
  }
  return answer;
}

Journey::Json Journey::Send(const std::string& command) {
  Json answer = Exchange(command);
  // Goes through `Exchange`, since `Send` would call itself without end.
  _screen = Exchange("screen");
  CheckTexts(command);
  return answer;
}

void Journey::CheckTexts(const std::string& command) {
  for (const Json& shown : _screen.at("texts")) {
    const std::string text = shown.at("text");
    const bool fits = shown.at("fits");
    // A bad text is reported once per test, though it may stay on screen for many commands.
    if ((fits && !IsKeyPath(text)) || std::ranges::count(_badTexts, text) > 0) continue;
    _badTexts.push_back(text);
    ADD_FAILURE() << "After " << command << " a text " << (fits ? "is a key path: " : "does not fit: ") << shown;
  }
}

void Journey::Press(const std::string& name, float thenWait) {
  // Not `Send`: the screen is looked at after the wait, when texts are no longer on the move. A
  // bad text is therefore reported as coming after the wait.
  Exchange("press " + name);
  Wait(thenWait);
}

void Journey::Tap(Vec2 point, float thenWait) {
  Exchange(fmt::format("tap {} {}", point.x, point.y));
  Wait(thenWait);
}

void Journey::Drag(Vec2 from, Vec2 to, float thenWait) {
  Exchange(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  Wait(thenWait);
}

void Journey::GoTo(const std::string& view) {
  // `SwipeLeft` refreshes the screen, so `View` is up to date at every check. Nothing is swiped if
  // the view already shows.
  for (int swipes = 0; View() != view; ++swipes) {
    if (swipes == kViews) throw std::runtime_error("Swiping does not lead to " + view);
    SwipeLeft();
  }
}

void Journey::Wait(float seconds) { Send(fmt::format("wait {}", seconds)); }

void Journey::Skip(int seconds) { Send(fmt::format("skip {}", seconds)); }

void Journey::Away(int seconds) { Send(fmt::format("away {}", seconds)); }

void Journey::WatchAd() {
  ASSERT_TRUE(Look().at("ad"));
  Wait(6);
  if (Look().at("ad")) Press("CloseAd");
}

bool Journey::Shows(const std::string& words) const {
  return std::ranges::any_of(_screen.at("texts"), [&](const Json& shown) {
    return shown.at("text").get<std::string>().find(words) != std::string::npos;
  });
}

std::string Journey::TextAt(const std::string& path) const {
  std::vector<std::string> found;
  for (const Json& shown : _screen.at("texts")) {
    const std::string& at = shown.at("path").get_ref<const std::string&>();
    // The slash keeps to whole node names: "TopStackTxt" finds "LootSlot0/TopStackTxt" but not
    // "LootSlot0/OldTopStackTxt".
    if (at == path || at.ends_with("/" + path)) found.push_back(shown.at("text"));
  }
  if (found.size() != 1) throw std::runtime_error(fmt::format("{} texts are at {}.", found.size(), path));
  return found.front();
}

// Gives every match, so that `CanPress` can tell a single button from none or several.
std::vector<Journey::Json> Journey::Buttons(const std::string& name) const {
  std::vector<Json> named;
  for (const Json& button : _screen.at("buttons")) {
    if (NamesButton(name, button.at("label").get<std::string>(), button.at("path").get<std::string>())) {
      named.push_back(button);
    }
  }
  return named;
}

}  // namespace brinewick
