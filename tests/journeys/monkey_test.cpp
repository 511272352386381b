/*
 * Lets the game press its own way through long random sittings and expects no screen to be
 * reported as unfit. Each test sets seed, window size, ads, clock or settings first, as they must
 * be in place when PlaySittings starts the game. The last test drives the program directly and
 * compares two runs.
 */
#include "core/gorb_tools.h"
#include "journeys/journey.h"

namespace brinewick {
namespace {

/// Random play in several sittings, with a kill and some hours between them.
class MonkeyJourney : public Journey {
 protected:
  void PlaySittings() {
    Start();
    for (int sitting = 0; sitting < 3; ++sitting) {
      EXPECT_THAT(Send("monkey 500").at("unfit"), testing::IsEmpty());
      Restart(5 * kHour);
    }
  }

  void GrowRich() {
    Prepare([](GameManager& game) {
      // Half of the largest purse leaves room to earn more, while the food stacks start at their
      // limit.
      game.AddGold(GorbTools::maxCurrencyVal / 2);
      game.AddGems(GorbTools::maxCurrencyVal / 2);
      for (const SKU food : {SKU::Trash_0, SKU::Green_0, SKU::Meat_0, SKU::Seafood_0}) {
        game.AddToStackOrCreateFood(Food({}, food, GorbTools::maxStackVal), false);
      }
    });
  }
};

TEST_F(MonkeyJourney, ANewPlayer) {
  settings.clear();
  PlaySittings();
}

TEST_F(MonkeyJourney, ANewPlayerOnASmallPhone) {
  seed = 40;
  size = "360x640";
  settings.clear();
  PlaySittings();
}

TEST_F(MonkeyJourney, APoorPlayerWithNoAdsToBeHad) {
  seed = 20;
  adsFill = false;
  PlaySittings();
}

TEST_F(MonkeyJourney, ARichPlayerOnAWideScreenOverNewYear) {
  seed = 30;
  size = "960x1280";
  // The sittings begin at 23:00, and the five hours after the first one carry the game past
  // midnight into the new year.
  now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + std::chrono::hours{23};
  GrowRich();
  PlaySittings();
}

TEST_F(MonkeyJourney, TheSameSeedAndCommandsGiveTheSameRun) {
  // Each call runs a fresh process and reads one answer per command; value() throws if the program
  // ends before it has answered.
  const auto play = [] {
    ChildProcess program({BuiltProgram("playtest"), "--seed=7", "--setting=TutoState=2"});
    for (const char* command : {"monkey 300", "screen", "state"}) program.WriteLine(command);
    return std::array{program.ReadLine().value(), program.ReadLine().value(), program.ReadLine().value()};
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace brinewick
