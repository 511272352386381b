#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/game_manager.h"
#include "engine/random.h"
#include "engine/storage/files.h"
#include "playtest/state/button_name.h"
#include "playtest/state/invariants.h"
#include "support/desktop.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr Screen kWindow{{360, 640}};
constexpr const char* kLoadedLine = "Loaded data from disk";

/// A short run by default; a long one sets BRINEWICK_KILLS.
int KillCount() {
  const char* count = std::getenv("BRINEWICK_KILLS");
  return count ? std::atoi(count) : 8;
}

/// A new village in `directory` with a lot to spend, so that random clicks buy, dress and raid. Gives its boat.
Guid PrepareRichVillage(const fs::path& directory) {
  Host host({.dataDirectory = directory, .seed = 1});
  host.settings.SetInt("TutoState", 2);
  GameManager& game = GameManager::Instance();
  game.AddGems(50'000);
  game.AddGold(500'000);
  const Guid boat = game.gameData.boatInventory.begin()->first;
  GameManager::DestroyInstance();
  return boat;
}

/// Where the buttons are that the mouse will use, found by rehearsing in the playtest program on a copy of the village.
struct Rehearsal {
  Vec2 shop, back;
  /// Each offer of the shop, with the confirmation that it asks for.
  std::vector<std::pair<Vec2, Vec2>> offers;
  /// Every button seen on the way.
  std::vector<Vec2> elsewhere;
};

Rehearsal Rehearse(const fs::path& directory) {
  const TemporaryDirectory copy;
  for (const auto& file : fs::directory_iterator(directory))
    fs::copy(file.path(), copy.Path() / file.path().filename());
  ChildProcess playtest({BuiltProgram("playtest"), "--data-dir=" + copy.Path().string(), "--size=360x640"});
  Rehearsal rehearsal;
  const auto pointOf = [&](const std::string& command, const char* name) {
    // A panel or a popup needs a moment to come to rest.
    for (const std::string& line : {command, std::string("wait 1")}) {
      playtest.WriteLine(line);
      playtest.ReadLine();
    }
    playtest.WriteLine("screen");
    std::optional<Vec2> found;
    const nlohmann::json screen = nlohmann::json::parse(playtest.ReadLine().value());
    for (const nlohmann::json& button : screen.at("buttons")) {
      const Vec2 point{button.at("x"), button.at("y")};
      rehearsal.elsewhere.push_back(point);
      if (NamesButton(name, button.at("label").get<std::string>(), button.at("path").get<std::string>())) found = point;
    }
    if (!found) throw std::runtime_error(fmt::format("After {} there is no {}", command, name));
    return *found;
  };
  rehearsal.shop = pointOf("wait 6", "SHOP");
  for (const char* offer : {"GemSlot01Btn", "GemSlot02Btn", "GemSlot03Btn", "GemGold01Btn"}) {
    const Vec2 button = pointOf("press SHOP", offer);
    rehearsal.offers.emplace_back(button, pointOf(fmt::format("press {}", offer), "ConfirmBtn"));
    rehearsal.back = pointOf("press ConfirmBtn", "PanelBack");
    pointOf("press PanelBack", "SHOP");
  }
  return rehearsal;
}

/// Mostly shopping, which saves every time, and now and then a click on any button or a swipe. It goes on for
/// longer than any round lasts.
std::string RandomMouse(const Desktop& desktop, const Rehearsal& rehearsal, Random& random) {
  std::string script;
  const auto click = [&](Vec2 point) {
    script += desktop.MoveTo(point) + fmt::format("click 1 sleep {:.2f} ", random.Range(10, 35) / 100.0);
  };
  for (int action = 0; action < 150; ++action) {
    if (const int pick = random.Range(0, 10); pick < 6) {
      const auto& [offer, confirm] = rehearsal.offers[random.Range(0, static_cast<int>(rehearsal.offers.size()))];
      for (const Vec2 point : {rehearsal.shop, offer, confirm, rehearsal.back}) click(point);
    } else if (pick < 9) {
      click(rehearsal.elsewhere[random.Range(0, static_cast<int>(rehearsal.elsewhere.size()))]);
    } else {
      const float y = random.Range(-50, 150) / 10.0F;
      const float side = random.Range(0, 2) == 0 ? 1 : -1;
      script += desktop.DragScript({-6 * side, y}, {6 * side, y});
    }
  }
  return script;
}

/// Waits until the game has begun writing its `writes`th file, or until the deadline. True when it was caught so.
bool AwaitWrite(const fs::path& directory, int writes, std::chrono::steady_clock::time_point deadline) {
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  inotify_add_watch(watch, directory.c_str(), IN_OPEN);
  alignas(inotify_event) char events[4096];
  bool caught = false;
  while (!caught && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{.fd = watch, .events = POLLIN};
    if (poll(&ready, 1, 20) <= 0) continue;
    const ssize_t size = read(watch, events, sizeof events);
    for (ssize_t at = 0; at < size && !caught;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      // Every write opens a new temporary file beside the one it replaces.
      if (event->len > 0 && std::string_view(event->name).ends_with(".tmp")) caught = --writes == 0;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  return caught;
}

/// What a start found in the data directory, as it logs it.
struct Loaded {
  std::string line;
  int raids = 0;
};

/// Starts the game, in this process, on a copy of what was left. Fails unless the village is whole and sound.
Loaded CheckWhatWasLeft(const fs::path& directory, Guid firstBoat) {
  Loaded loaded;
  for (const auto& file : fs::directory_iterator(directory)) {
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
  }
  const std::optional<std::string> settings = ReadWholeFile(directory / "settings.json");
  EXPECT_TRUE(settings && Settings::Parse(*settings)) << "The settings are missing or broken.";

  const TemporaryDirectory copy;
  for (const char* name : {"GorbFile.dat", "settings.json"}) fs::copy(directory / name, copy.Path() / name);
  LogRecorder log;
  {
    const Host host({.dataDirectory = copy.Path(), .seed = 2});
    const GameData& data = GameManager::Instance().gameData;
    EXPECT_TRUE(data.boatInventory.contains(firstBoat)) << "The village is not the one that was played.";
    EXPECT_THAT(BrokenInvariants(data), testing::IsEmpty());
    loaded.raids = data.raidsCompleted;
    GameManager::DestroyInstance();
  }
  EXPECT_THAT(log.Take(LogType::Warning), testing::IsEmpty());
  EXPECT_THAT(log.Take(LogType::Error), testing::IsEmpty());
  for (const std::string& line : log.Take(LogType::Info)) {
    if (line.starts_with(kLoadedLine)) loaded.line = line;
  }
  return loaded;
}

/// The real program, played with a real mouse under an X server and killed at a random moment: sometimes while it
/// starts, sometimes between two saves, and sometimes just as it has begun to write a file.
TEST(KilledProgram, StartsAgainWithTheLastSave) {
  // On a disk, not in memory, so that a write takes long enough to be cut short.
  const TemporaryDirectory directory(BuiltProgram("brinewick").parent_path());
  const TemporaryDirectory logs;
  const fs::path log = logs.Path() / "log.txt";
  const Guid firstBoat = PrepareRichVillage(directory.Path());
  Loaded before = CheckWhatWasLeft(directory.Path(), firstBoat);

  const Rehearsal rehearsal = Rehearse(directory.Path());
  const Desktop desktop(kWindow);
  Random random(11);
  int changed = 0, caught = 0, torn = 0, compared = 0;
  std::string lastSave = ReadWholeFile(directory.Path() / "GorbFile.dat").value();
  const int kills = KillCount();
  for (int round = 1; round <= kills; ++round) {
    SCOPED_TRACE(fmt::format("Kill {}", round));
    const fs::file_time_type started = fs::file_time_type::clock::now();
    ChildProcess game({"sh", "-c", R"(exec "$@" 2>"$0")", log, "env", desktop.Variable(), "ALSOFT_DRIVERS=null",
                       BuiltProgram("brinewick"), "--verbose", "--size=360x640", "--data-dir", directory.Path()});
    ChildProcess mouse = desktop.StartMouse();
    mouse.WriteLine(RandomMouse(desktop, rehearsal, random));
    if (round % 2 == 0) {
      caught += AwaitWrite(directory.Path(), random.Range(1, 4), std::chrono::steady_clock::now() + 20s);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(200, 9000)));
    }
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Finish(), 128 + SIGKILL) << ReadWholeFile(log).value_or("");
    // A temporary file of an earlier round stays until the next write of that file.
    for (const auto& file : fs::directory_iterator(directory.Path())) {
      torn += file.path().extension() == ".tmp" && file.last_write_time() >= started;
    }

    // The start that was killed found what the last one left, if it got as far as reading it.
    const std::string logged = ReadWholeFile(log).value_or("");
    EXPECT_THAT(logged, testing::Not(testing::ContainsRegex("(^|\n)(error|exception)"))) << logged;
    if (logged.find(kLoadedLine) != std::string::npos) {
      EXPECT_THAT(logged, testing::HasSubstr(before.line));
      ++compared;
    }
    const Loaded after = CheckWhatWasLeft(directory.Path(), firstBoat);
    ASSERT_FALSE(testing::Test::HasFailure());
    EXPECT_GE(after.raids, before.raids);
    before = after;
    const std::string save = ReadWholeFile(directory.Path() / "GorbFile.dat").value();
    changed += save != std::exchange(lastSave, save);
  }
  std::printf("%d kills: %d as a write began, %d left a torn file, %d after the save had changed; %d starts read it\n",
              kills, caught, torn, changed, compared);
  // Otherwise the rounds did not really play.
  EXPECT_GT(changed, kills / 4);
  EXPECT_GT(caught, 0);
}

}  // namespace
}  // namespace brinewick
