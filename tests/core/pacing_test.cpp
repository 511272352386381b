#include "core/game_test.h"
#include "core/player.h"
#include "playtest/state/invariants.h"

namespace brinewick {
namespace {

/// Five weeks of a thrifty player's village, from the middle of December on, for several seeds.
class PacingTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Starts the game, sends the boats out, and looks at them once more five minutes later.
  void Visit() {
    Restart();
    ASSERT_GT(Player().TendTheVillage(), 0) << "There was nothing to do.";
    Wait(300);
    Player().TendTheVillage();
    ASSERT_THAT(BrokenInvariants(Data()), testing::IsEmpty());
  }
};

TEST_P(PacingTest, ThreeVisitsADayOpenTheWorldsInGoodTime) {
  const std::int64_t start = UtcOf(2030, 12, 15);
  host->random = Random(GetParam());
  OrderedMap<SKU, int> unlockedOnDay;
  for (int day = 1; day <= 35; ++day) {
    for (const int hour : {8, 13, 20}) {
      SetUtc(start + (day - 1) * kDay + hour * 3600);
      ASSERT_NO_FATAL_FAILURE(Visit()) << "day " << day;
      if (!unlockedOnDay.contains(Game().GetMaxUnlockedMap())) unlockedOnDay[Game().GetMaxUnlockedMap()] = day;
    }
    ASSERT_TRUE(Game().IsCurDailyRedeemed());
    ASSERT_EQ((Game().curDailyRewardWeek - 1) * 7 + std::ssize(Game().curDailyRewardsRolled), day);
  }
  for (const auto& [world, day] : unlockedOnDay) RecordProperty(std::string(NameOf(world)), day);
  RecordProperty("races", Data().sightedGorbs.Count());
  RecordProperty("boats", Data().boatInventory.Count());
  RecordProperty("quests", Data().questsCompleted);
  ASSERT_TRUE(unlockedOnDay.contains(SKU::World_3));
  EXPECT_LE(unlockedOnDay.at(SKU::World_1), 3);
  EXPECT_GE(unlockedOnDay.at(SKU::World_3), 14);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PacingTest, testing::Range(1, 9));

}  // namespace
}  // namespace brinewick
