/*
 * Redeems quests and achievements by their rows and checks after a restart that each paid once.
 * Prepare puts food or finished raids into the saved game first, so that the first row tried can
 * be redeemed and the next cannot. Another test denies the game its video and expects the quests
 * to stay.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

class QuestJourney : public Journey {
 protected:
  void OpenQuests() {
    Start();
    GoTo("Minigames");
    Press("QUESTS");
  }
  void Redeem(int row) { Press("Page1/Row" + std::to_string(row) + "/RedeemBtn"); }
};

TEST_F(QuestJourney, AQuestPaysOnceAndOutlastsAShuffle) {
  Prepare([](GameManager& game) {
    const QuestItem& quest = *game.curQuests.front();
    // Two units more than the quest asks for: being charged once leaves exactly the 2 checked at
    // the end.
    game.AddToStackOrCreateFood(Food({}, quest.requestItem, quest.requestAmmount + 2), false);
  });
  OpenQuests();
  Redeem(0);
  EXPECT_TRUE(Shows("Delivered, and devoured."));
  // Neither the quest that is done nor one that the food left over cannot meet pays.
  Redeem(0);
  Redeem(1);
  // Taken after the payment and before the shuffle, so that the difference between the lists is
  // the shuffle's alone.
  const Json before = State().at("curQuests");
  Press("ShuffleBtn");
  WatchAd();

  Restart();
  const Json state = State();
  EXPECT_EQ(state.at("gems"), 1);
  EXPECT_EQ(state.at("questsCompleted"), 1);
  EXPECT_EQ(state.at("foodInventory").at(0).at("stack"), 2);
  ASSERT_EQ(state.at("curQuests").size(), 5);
  // The finished quest keeps its place, so the lists can differ only in the quests behind it.
  EXPECT_EQ(state.at("curQuests")[0], before[0]);
  EXPECT_NE(state.at("curQuests"), before);
}

TEST_F(QuestJourney, WithoutAVideoTheQuestsStay) {
  adsFill = false;
  OpenQuests();
  const Json before = State().at("curQuests");
  Press("ShuffleBtn");
  EXPECT_EQ(Popup(), "AdUnavailable");
  Press("ConfirmBtn");
  EXPECT_TRUE(CanPress("ShuffleBtn"));
  EXPECT_EQ(State().at("curQuests"), before);
}

TEST_F(QuestJourney, AchievementsTurnInARingAndPayOnce) {
  Prepare([](GameManager& game) { game.gameData.raidsCompleted = 25; });
  OpenQuests();
  Press("DEEDS");
  // Going back from the first page brings the last, and a drag to the left leads round to the
  // first again.
  Press("PrevBtn");
  EXPECT_TRUE(Shows("Play 300 drinking contests"));
  Drag({5, 2}, {-5, 2});
  EXPECT_TRUE(Shows("Finish your first raid"));
  Drag({5, 2}, {-5, 2});
  // The top row of this page is entry 6 of the list, which 25 raids fulfil; the row below is entry
  // 7, which they do not. The second press on the top row must add nothing to the 50 gold.
  Redeem(0);
  Redeem(0);
  Redeem(1);

  Restart();
  const Json state = State();
  EXPECT_EQ(state.at("gold"), 50);
  EXPECT_EQ(state.at("achievementList").at(6).at("redeemed"), true);
  EXPECT_EQ(state.at("achievementList").at(7).at("redeemed"), false);
}

}  // namespace
}  // namespace brinewick
