#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/player.h"
#include "playtest/state/invariants.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

/// Starts the game on the village in `directory`, a year later with every round.
struct Launch {
  Launch(const std::filesystem::path& directory, int round)
      : host({.dataDirectory = directory, .seed = round, .manualTime = UtcTime(std::chrono::years(56 + round))}) {}
  ~Launch() { GameManager::DestroyInstance(); }

  Host host;
  GameManager& game = GameManager::Load();
};

/// Tells the parent through `ready` when play begins.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& directory, int round, int ready) {
  // Should the test itself be killed, its child must not play on.
  alarm(30);
  Launch launch(directory, round);
  close(ready);
  while (true) {
    launch.host.AdvanceClock(3 * 3600);
    launch.game.OnAppPaused(false);
    Player().TendTheVillage();
  }
}

void PlayAndKill(const std::filesystem::path& directory, int round, int microseconds) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) PlayUntilKilled(directory, round, ready[1]);
  close(ready[1]);
  char nothing = 0;
  EXPECT_EQ(read(ready[0], &nothing, 1), 0);
  close(ready[0]);
  usleep(microseconds);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Kill, AVillageSurvivesBeingKilledAtAnyMoment) {
  const TemporaryDirectory directory;
  LogRecorder log;
  Random random(7);
  const Guid boat = Launch(directory.Path(), 0).game.gameData.boatInventory.begin()->first;
  int raids = 0;
  for (int round = 1; round <= 200; ++round) {
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(directory.Path(), round, random.Range(0, 20000)));
    const Launch launch(directory.Path(), round);
    const GameData& data = launch.game.gameData;
    ASSERT_THAT(log.Take(LogType::Error), testing::IsEmpty());
    // A cosmetic that the market offers for gold is announced with a warning, and is no fault.
    ASSERT_THAT(log.Take(LogType::Warning),
                testing::Each(std::string("Trying to generate a cosmetic promo not paid with gems!")));
    ASSERT_TRUE(data.boatInventory.contains(boat));
    ASSERT_THAT(BrokenInvariants(data), testing::IsEmpty());
    ASSERT_GE(data.raidsCompleted, raids);
    raids = data.raidsCompleted;
  }
  EXPECT_GT(raids, 0);
}

}  // namespace
}  // namespace brinewick
