/*
 * Checks how views, shared variables and bridges exchange currency with the game manager. The
 * fixture loads a game for each test and destroys it before the engine goes. Saved reloads from
 * disk, which tells a committed change from one held in memory.
 */
#include <gmock/gmock.h>

#include "core/balance.h"
#include "core/game_manager.h"
#include "foundation/bridges/game_state_bridges.h"
#include "foundation/bridges/persistent_data.h"
#include "support/engine_test.h"

namespace brinewick {
namespace {

class GameStateTest : public EngineTest {
 protected:
  GameStateTest() { GameManager::Load(); }
  ~GameStateTest() override { GameManager::DestroyInstance(); }

  /// The game on disk, loaded again.
  static const GameData& Saved() {
    // Without this, the game in memory could be returned. The reference lasts until the game is
    // next destroyed, so callers copy what they keep.
    GameManager::DestroyInstance();
    return GameManager::Load().gameData;
  }
};

// The commit before the first load writes nothing. The later reload keeps the pending gold + 2 for
// the next commit, and a commit with nothing pending leaves the manager's gold + 7 alone.
TEST_F(GameStateTest, AViewSavesOnlyWhatWasLoadedChangedAndCommitted) {
  const int gold = Saved().gold;
  CurrencyPersistentData purse;
  purse.SetGold(gold + 1);
  purse.CommitChanges();
  purse.SafeReloadFromSaveFile();
  purse.SetGold(gold + 2);
  purse.SafeReloadFromSaveFile();
  EXPECT_EQ(Saved().gold, gold);

  purse.CommitChanges();
  EXPECT_EQ(Saved().gold, gold + 2);
  GameManager::Instance().AddGold(5);
  purse.CommitChanges();
  EXPECT_EQ(Saved().gold, gold + 7);
}

TEST_F(GameStateTest, CommittedCurrenciesStayInRange) {
  ObservableSharedIntVariable gems;
  CurrencyPersistentData purse({}, gems);
  purse.ForceReloadFromSaveFile();
  purse.SetGold(GorbTools::maxCurrencyVal + 1);
  gems.SetValue(-4);
  purse.CommitChanges();
  EXPECT_EQ(GameManager::Instance().gameData.gold, GorbTools::maxCurrencyVal);
  EXPECT_EQ(GameManager::Instance().gameData.gems, 0);
}

TEST_F(GameStateTest, ABridgeIsSilentWhileItIsDisabled) {
  std::vector<int> changes;
  auto& bridge = Scene().Add<GoldQtyChangeEventsListener>();
  bridge.OnGoldAdded.Add([&](int change, int, int) { changes.push_back(change); });
  // The change of 2 is not made up for when the bridge is enabled again.
  for (const int change : {1, 2, 3}) {
    bridge.SetEnabled(change != 2);
    GameManager::Instance().AddGold(change);
  }
  EXPECT_THAT(changes, testing::ElementsAre(1, 3));
}

}  // namespace

}  // namespace brinewick
