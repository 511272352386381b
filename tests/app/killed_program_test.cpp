#include <gmock/gmock.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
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
  GameManager& game = GameManager::Load();
  game.AddGems(50'000);
  game.AddGold(500'000);
  const Guid boat = game.gameData.boatInventory.begin()->first;
  GameManager::DestroyInstance();
  return boat;
}

/// Where the buttons are that the mouse will use, found by rehearsing in the playtest program on a copy of the village.
struct Rehearsal {
  Vec2 shop, back;
  /// A point that the map's back button and the menu's SHOP button both cover: it leaves the map that a stray click
  /// opened, and else opens the shop.
  Vec2 offTheMap;
  /// The daily reward's notification, the claim of its normal reward, and that of the week's chest on its seventh day.
  Vec2 daily, claim, chest;
  /// Each offer of the shop, with the confirmation that it asks for.
  std::vector<std::pair<Vec2, Vec2>> offers;
  /// Every button seen on the way.
  std::vector<Vec2> elsewhere;
};

/// Claims six days' rewards in turn, so that the next start brings the seventh: the week's chest.
void BringTheChestsDay(const fs::path& directory) {
  for (int day = 0; day < 6; ++day) {
    const Host host({.dataDirectory = directory, .seed = 4});
    GameManager& game = GameManager::Load();
    game.TryRedeemCurDailyReward(false);
    game.DebugResetDailies();
    GameManager::DestroyInstance();
  }
}

/// The playtest program on a copy of the village, made ready by `prepare`.
struct Rehearsing {
  Rehearsing(const fs::path& directory, const std::function<void(const fs::path&)>& prepare)
      : playtest(Start(directory, copy, prepare)) {}

  static ChildProcess Start(const fs::path& directory, const TemporaryDirectory& copy,
                            const std::function<void(const fs::path&)>& prepare) {
    for (const auto& file : fs::directory_iterator(directory))
      fs::copy(file.path(), copy.Path() / file.path().filename());
    prepare(copy.Path());
    // On the clock of the village's own days.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char option[64];
    std::strftime(option, sizeof option, "--utc=%Y-%m-%dT%H:%M:%SZ", &utc);
    return ChildProcess({BuiltProgram("playtest"), "--data-dir=" + copy.Path().string(), "--size=360x640", option});
  }

  const TemporaryDirectory copy;
  ChildProcess playtest;
};

Rehearsal Rehearse(const fs::path& directory) {
  Rehearsal rehearsal;
  {
    Rehearsing chestDay(directory, BringTheChestsDay);
    ChildProcess& playtest = chestDay.playtest;
    for (const char* line : {"wait 6", "press DailyRewardBtn", "wait 1", "screen"}) playtest.WriteLine(line);
    for (int answer = 0; answer < 3; ++answer) playtest.ReadLine();
    const nlohmann::json screen = nlohmann::json::parse(playtest.ReadLine().value());
    std::optional<Vec2> confirm;
    for (const nlohmann::json& button : screen.at("buttons")) {
      if (NamesButton("ConfirmBtn", button.at("label").get<std::string>(), button.at("path").get<std::string>()))
        confirm = Vec2{button.at("x"), button.at("y")};
    }
    if (!confirm) throw std::runtime_error("The week's chest asks for no ConfirmBtn");
    rehearsal.chest = *confirm;
  }
  Rehearsing normalDay(directory, [](const fs::path&) {});
  ChildProcess& playtest = normalDay.playtest;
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
  const Vec2 mapBack = pointOf("press MAP", "MapPanel/BackBtn");
  rehearsal.offTheMap = {mapBack.x + (rehearsal.shop.x - mapBack.x) / 10, mapBack.y};
  pointOf("press MapPanel/BackBtn", "SHOP");
  rehearsal.daily = pointOf("wait 1", "DailyRewardBtn");
  rehearsal.claim = pointOf("press DailyRewardBtn", "Slot0/SlotBtn");
  return rehearsal;
}

/// Mostly shopping, which saves every time, and now and then a click on any button or a swipe. It goes on for
/// longer than any round lasts.
std::string RandomMouse(const Desktop& desktop, const Rehearsal& rehearsal, Random& random) {
  std::string script;
  const auto click = [&](Vec2 point) {
    // A line an action: the mouse program reads its script in pieces of a few kilobytes, which may cut a word.
    script += desktop.MoveTo(point) + fmt::format("click 1 sleep {:.2f}\n", random.Range(10, 35) / 100.0);
  };
  for (int action = 0; action < 150; ++action) {
    if (const int pick = random.Range(0, 10); pick < 6) {
      const auto& [offer, confirm] = rehearsal.offers[random.Range(0, static_cast<int>(rehearsal.offers.size()))];
      for (const Vec2 point : {rehearsal.offTheMap, rehearsal.offTheMap, offer, confirm, rehearsal.back}) click(point);
    } else if (pick < 9) {
      click(rehearsal.elsewhere[random.Range(0, static_cast<int>(rehearsal.elsewhere.size()))]);
    } else {
      const float y = random.Range(-50, 150) / 10.0F;
      const float side = random.Range(0, 2) == 0 ? 1 : -1;
      script += desktop.DragScript({-6 * side, y}, {6 * side, y}) + "\n";
    }
  }
  return script;
}

/// Only tries to claim the daily reward, again and again, so that the claim is the first change that the game saves.
/// The seventh day's chest is claimed where its popup asks.
std::string ClaimingMouse(const Desktop& desktop, const Rehearsal& rehearsal, bool chestsDay) {
  std::string script;
  // The popup needs a moment to open before its reward can be tapped.
  for (int attempt = 0; attempt < 30; ++attempt) {
    for (const Vec2 point : {rehearsal.daily, chestsDay ? rehearsal.chest : rehearsal.claim}) {
      script += desktop.MoveTo(point) + "click 1 sleep 1\n";
    }
  }
  return script;
}

/// One purchase in the shop, which the game saves once it lands. Each attempt waits longer between its clicks, so that
/// a slow frame does not make it miss its panel.
std::string Purchase(const Desktop& desktop, const Rehearsal& rehearsal, Random& random, int attempt) {
  const auto& [offer, confirm] = rehearsal.offers[random.Range(0, static_cast<int>(rehearsal.offers.size()))];
  std::string script;
  for (const Vec2 point : {rehearsal.offTheMap, rehearsal.offTheMap, offer, confirm, rehearsal.back}) {
    script += desktop.MoveTo(point) + fmt::format("click 1 sleep {:.2f} ", 0.25 + 0.05 * std::min(attempt, 20));
  }
  return script;
}

/// Tells of the files that the game opens or renames into place in a directory (as `mask` says), from its making on.
class DirectoryWatch {
 public:
  DirectoryWatch(const fs::path& directory, std::uint32_t mask) : _watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(_watch, directory.c_str(), mask);
  }
  ~DirectoryWatch() { close(_watch); }
  DirectoryWatch(const DirectoryWatch&) = delete;
  DirectoryWatch& operator=(const DirectoryWatch&) = delete;

  /// Waits until `caught` holds for the name of a file that the watch has told of since the last call, or until the
  /// deadline. True when it held.
  bool Await(const std::function<bool(std::string_view)>& caught, std::chrono::steady_clock::time_point deadline) {
    alignas(inotify_event) char events[4096];
    bool found = false;
    do {
      pollfd ready{.fd = _watch, .events = POLLIN};
      if (poll(&ready, 1, 5) <= 0) continue;
      const ssize_t size = read(_watch, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        found = found || (event->len > 0 && caught(event->name));
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    } while (!found && std::chrono::steady_clock::now() < deadline);
    return found;
  }

  /// Waits until a file of that name has been renamed into place since the last call, or until the deadline.
  bool AwaitRename(std::string_view name, std::chrono::steady_clock::time_point deadline) {
    return Await([name](std::string_view renamed) { return renamed == name; }, deadline);
  }

 private:
  int _watch;
};

/// Kills the game the moment it opens the settings' temporary file after it has begun to write the village's: held in
/// that open, it has replaced the one file and not yet the other. Without the right to watch opens so (it takes root)
/// it kills as the village file is renamed into place, which lands there less surely. True when it was caught so.
bool KillBetweenTheFiles(ChildProcess& game, const fs::path& directory,
                         std::chrono::steady_clock::time_point deadline) {
  const int watch = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY);
  if (watch < 0 ||
      fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, directory.c_str()) != 0) {
    if (watch >= 0) close(watch);
    const bool caught = DirectoryWatch(directory, IN_MOVED_TO).AwaitRename("GorbFile.dat", deadline);
    game.Signal(SIGKILL);
    return caught;
  }
  alignas(fanotify_event_metadata) char events[4096];
  bool villageBegun = false, caught = false;
  while (!caught && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{.fd = watch, .events = POLLIN};
    if (poll(&ready, 1, 20) <= 0) continue;
    const ssize_t size = read(watch, events, sizeof events);
    ssize_t left = size;
    for (auto* event = reinterpret_cast<fanotify_event_metadata*>(events); FAN_EVENT_OK(event, left);
         event = FAN_EVENT_NEXT(event, left)) {
      std::error_code error;
      const std::string name = fs::read_symlink(fmt::format("/proc/self/fd/{}", event->fd), error).filename();
      villageBegun |= name == "GorbFile.dat.tmp";
      if (!caught && villageBegun && name == "settings.json.tmp") {
        game.Signal(SIGKILL);
        caught = true;
      }
      const fanotify_response answer{.fd = event->fd, .response = FAN_ALLOW};
      EXPECT_EQ(write(watch, &answer, sizeof answer), static_cast<ssize_t>(sizeof answer));
      close(event->fd);
    }
  }
  close(watch);
  if (!caught) game.Signal(SIGKILL);
  return caught;
}

/// Waits until the game has begun writing its `writes`th file, or until the deadline. True when it was caught so.
bool AwaitWrite(const fs::path& directory, int writes, std::chrono::steady_clock::time_point deadline) {
  // Every write opens a new temporary file beside the one it replaces.
  return DirectoryWatch(directory, IN_OPEN)
      .Await([&writes](std::string_view opened) { return opened.ends_with(".tmp") && --writes == 0; }, deadline);
}

/// What a start found in the data directory, as it logs it.
struct Loaded {
  std::string line;
  int raids = 0;
  bool dailyClaimed = false;
  /// Today's reward is the week's chest.
  bool chestsDay = false;
  /// What a claim of a reward can change in the village.
  std::vector<int> rewards;
};

std::vector<int> RewardsHeld(const GameData& data) {
  int units = 0;
  for (const auto& [id, food] : data.foodInventory) units += food->stack;
  int cosmetics = 0;
  for (const auto& [kind, owned] : data.cosmeticInventory) cosmetics += static_cast<int>(owned.size());
  return {data.gold,
          data.gems,
          units,
          static_cast<int>(data.gorbInventory.size()),
          data.gorbInventorySize,
          data.foodInventorySize,
          cosmetics};
}

/// Makes today's daily reward claimable again, as the next day would, through the game's own save.
void MakeTheDailyRewardDue(const fs::path& directory) {
  const Host host({.dataDirectory = directory, .seed = 3});
  GameManager::Load().DebugResetDailies();
  GameManager::DestroyInstance();
}

/// Starts the game, in this process, on a copy of what was left. Fails unless the village is whole and sound.
Loaded CheckWhatWasLeft(const fs::path& directory, Guid firstBoat) {
  Loaded loaded;
  for (const auto& file : fs::directory_iterator(directory)) {
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
  }
  const std::optional<std::string> settings = ReadWholeFile(directory / "settings.json");
  EXPECT_TRUE(settings && Settings::Parse(*settings)) << "The settings are missing or broken.";

  const TemporaryDirectory copy;
  for (const char* name : {"GorbFile.dat", "settings.json", "save.journal"}) {
    if (fs::exists(directory / name)) fs::copy(directory / name, copy.Path() / name);
  }
  LogRecorder log;
  {
    const Host host({.dataDirectory = copy.Path(), .seed = 2});
    const GameData& data = GameManager::Load().gameData;
    EXPECT_TRUE(data.boatInventory.contains(firstBoat)) << "The village is not the one that was played.";
    EXPECT_THAT(BrokenInvariants(data), testing::IsEmpty());
    loaded.raids = data.raidsCompleted;
    loaded.dailyClaimed = GameManager::Instance().IsCurDailyRedeemed();
    // The seventh reward of a week.
    loaded.chestsDay = GameManager::Instance().curDailyRewardsRolled.size() == 7;
    loaded.rewards = RewardsHeld(data);
    GameManager::DestroyInstance();
  }
  EXPECT_THAT(log.Take(LogType::Warning), testing::IsEmpty());
  EXPECT_THAT(log.Take(LogType::Error), testing::IsEmpty());
  for (const std::string& line : log.Take(LogType::Info)) {
    if (line.starts_with(kLoadedLine)) loaded.line = line;
  }
  return loaded;
}

/// Tells whether the game has read its save yet, by its log.
bool HasLoaded(const fs::path& log) { return ReadWholeFile(log).value_or("").find(kLoadedLine) != std::string::npos; }

/// The real program, played with a real mouse under an X server and killed at a random moment: sometimes while it
/// starts, sometimes as it has begun to write a file, sometimes once it has saved a purchase, and sometimes as it
/// claims the daily reward, the moment the village file is renamed into place, before the settings that mark the claim
/// follow. A round ends by what the game did, never by how long it took: on a slow machine it only takes longer.
TEST(KilledProgram, StartsAgainWithTheLastSave) {
  // On a disk, not in memory, so that a write takes long enough to be cut short.
  const TemporaryDirectory directory(BuiltProgram("brinewick").parent_path());
  const TemporaryDirectory logs;
  const fs::path log = logs.Path() / "log.txt";
  const Guid firstBoat = PrepareRichVillage(directory.Path());
  Loaded before = CheckWhatWasLeft(directory.Path(), firstBoat);

  const Rehearsal rehearsal = Rehearse(directory.Path());
  const Desktop desktop(kWindow);
  const char* seed = std::getenv("BRINEWICK_KILL_SEED");
  Random random(seed ? std::strtoull(seed, nullptr, 10) : 11);
  int changed = 0, caught = 0, torn = 0, compared = 0, claimRounds = 0, chestRounds = 0, claimsKept = 0,
      betweenFiles = 0, twice = 0, chestsKept = 0, atStart = 0, chances = 0, chancesTaken = 0;
  std::string lastSave = ReadWholeFile(directory.Path() / "GorbFile.dat").value();
  const int kills = KillCount();
  // A purchase that has not landed after this many attempts with the game running never will.
  constexpr int kAttempts = 40;
  for (int round = 1; round <= kills; ++round) {
    SCOPED_TRACE(fmt::format("Kill {}", round));
    const bool claiming = round % 3 == 0;
    if (claiming) {
      MakeTheDailyRewardDue(directory.Path());
      before = CheckWhatWasLeft(directory.Path(), firstBoat);
      ASSERT_FALSE(before.dailyClaimed);
      ++claimRounds;
      chestRounds += before.chestsDay;
    }
    // Which moment this round kills at, when it does not claim.
    const int pick = random.Range(0, 8);
    const fs::file_time_type started = fs::file_time_type::clock::now();
    DirectoryWatch renames(directory.Path(), IN_MOVED_TO);
    ChildProcess game({"sh", "-c", R"(exec "$@" 2>"$0")", log, "env", desktop.Variable(), "ALSOFT_DRIVERS=null",
                       BuiltProgram("brinewick"), "--verbose", "--size=360x640", "--data-dir", directory.Path()});
    ChildProcess mouse = desktop.StartMouse();
    if (claiming) {
      mouse.WriteLine(ClaimingMouse(desktop, rehearsal, before.chestsDay));
      betweenFiles += KillBetweenTheFiles(game, directory.Path(), std::chrono::steady_clock::now() + 60s);
    } else if (pick < 4) {
      mouse.WriteLine(RandomMouse(desktop, rehearsal, random));
      caught += AwaitWrite(directory.Path(), random.Range(1, 4), std::chrono::steady_clock::now() + 60s);
    } else if (pick < 5) {
      // While it starts: what it was reading must be there whole at the next start.
      std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(50, 1500)));
      ++atStart;
    } else {
      // It shops until a purchase has been saved, one attempt after another, each waiting for its save.
      bool saved = false;
      int attemptsAfterLoading = 0;
      for (int attempt = 0; attempt < kAttempts && !saved; ++attempt) {
        const bool loaded = HasLoaded(log);
        mouse.WriteLine(Purchase(desktop, rehearsal, random, attempt));
        saved = renames.AwaitRename("GorbFile.dat", std::chrono::steady_clock::now() + 2s);
        attemptsAfterLoading += loaded;
      }
      // It had its chance when the village was there for most of the attempts.
      if (attemptsAfterLoading > kAttempts / 2 || saved) {
        ++chances;
        chancesTaken += saved;
      }
      // Then it is killed at once, or a moment later, as the next purchase is made.
      if (saved && random.Range(0, 2) == 0) {
        mouse.WriteLine(Purchase(desktop, rehearsal, random, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 1500)));
      }
    }
    if (!claiming) game.Signal(SIGKILL);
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
    if (claiming) {
      // The claim is the only change of such a round: the reward is in the village exactly when it is marked taken.
      const bool rewarded = after.rewards != before.rewards;
      EXPECT_EQ(rewarded, after.dailyClaimed) << "The daily reward could be claimed twice.";
      twice += rewarded && !after.dailyClaimed;
      claimsKept += after.dailyClaimed;
      chestsKept += after.dailyClaimed && before.chestsDay;
    }
    before = after;
    const std::string save = ReadWholeFile(directory.Path() / "GorbFile.dat").value();
    changed += save != std::exchange(lastSave, save);
  }
  std::printf("%d kills: %d as a write began, %d left a torn file, %d after the save had changed; %d starts read it\n",
              kills, caught, torn, changed, compared);
  std::printf(
      "%d rounds shopped with the village there, and %d of them saved a purchase; %d were killed as it started\n",
      chances, chancesTaken, atStart);
  std::printf(
      "%d rounds claimed the daily reward, %d of them the week's chest: %d killed between the village's and the "
      "settings' files, %d claims kept (%d chests), %d left to be claimed twice\n",
      claimRounds, chestRounds, betweenFiles, claimsKept, chestsKept, twice);
  // Otherwise the rounds did not really play: each that had its chance saved what it bought.
  EXPECT_EQ(chancesTaken, chances);
  EXPECT_GT(caught, 0);
  if (claimRounds > 0) {
    EXPECT_GT(betweenFiles, 0);
    EXPECT_GT(claimsKept, 0);
  }
  // A week of claims reaches the chest, which is claimed as every other day's reward.
  if (chestRounds > 0) {
    EXPECT_GT(chestsKept, 0);
  }
}

}  // namespace
}  // namespace brinewick
