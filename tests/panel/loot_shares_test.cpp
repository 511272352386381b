/*
 * Checks how a raid's loot is dealt out as shares, one row of a table per raid.
 */
#include "panel/screens/loot_shares.h"

#include <gmock/gmock.h>

#include "support/host_test.h"

namespace brinewick {
namespace {

using LootSharesTest = HostTest;

TEST_F(LootSharesTest, CurrencyIsSplitWithThoseWhoFoundNothing) {
  using Shares = std::vector<std::pair<LootType, int>>;
  constexpr LootType kGold = LootType::Gold, kGems = LootType::Gems, kGorb = LootType::Gorb;
  struct Case {
    int crew, gold, gems;
    bool gorb;
    Shares expected;
  };
  // The Gorb and the gems take a bringer each, and those left split the gold, rounded down: 5 gold
  // between two shows 2 and 2. With one gem and nothing else, all three show that same gem.
  const Case cases[] = {
      {3, 150, 0, false, {{kGold, 50}, {kGold, 50}, {kGold, 50}}},
      {3, 10, 1, true, {{kGorb, 0}, {kGems, 1}, {kGold, 10}}},
      {3, 5, 0, true, {{kGorb, 0}, {kGold, 2}, {kGold, 2}}},
      {3, 0, 1, false, {{kGems, 1}, {kGems, 1}, {kGems, 1}}},
      {3, 20, 3, false, {{kGems, 3}, {kGold, 10}, {kGold, 10}}},
      {3, 0, 0, true, {{kGorb, 0}}},
      {1, 7, 2, false, {{kGems, 2}, {kGold, 7}}},
  };
  for (const Case& raid : cases) {
    Boat boat;
    for (int seat = 0; seat < raid.crew; ++seat) boat.gorbsAboard.push_back(Guid::New());
    boat.goldAboard = raid.gold;
    boat.gemsAboard = raid.gems;
    if (raid.gorb) boat.lootedGorb = std::make_shared<Gorb>();

    Shares shown;
    for (const LootShare& share : ShareLoot(boat)) {
      const std::size_t seat = shown.size();
      // Shares follow the order of the seats. A crew of one with gems and gold gives two shares,
      // and the second has an empty Guid as its bringer.
      EXPECT_EQ(share.bringer, seat < boat.gorbsAboard.size() ? boat.gorbsAboard[seat] : Guid());
      shown.emplace_back(share.type, share.amount);
    }
    EXPECT_EQ(shown, raid.expected);
  }
}

}  // namespace
}  // namespace brinewick
