/*
 * Checks that the contest's card opens a menu with the best score while the second card opens
 * none.
 */
#include "journeys/journey.h"

namespace brinewick {
namespace {

TEST_F(Journey, OnlyTheContestHasAMenuWhichShowsTheBestScoreAndCoversThePanel) {
  Prepare([](GameManager& game) { game.gameData.drinkingContestHighScore = 42; });
  Start();
  GoTo("Minigames");
  Press("PLAY");
  Press("MinigameSlot1/Card");
  EXPECT_FALSE(CanPress("PlayBtn"));

  // The second visit shows that closing the menu leaves the card working.
  for (int visit = 0; visit < 2; ++visit) {
    Press("MinigameSlot0/Card");
    EXPECT_TRUE(Shows("Best 42"));
    EXPECT_TRUE(CanPress("PlayBtn"));
    // The panel's back button is out of reach while the menu lies over it.
    EXPECT_FALSE(CanPress("PanelBack"));
    Press("CloseBtn");
  }
  Press("PanelBack");
  EXPECT_EQ(Panel(), "None");
}

}  // namespace
}  // namespace brinewick
