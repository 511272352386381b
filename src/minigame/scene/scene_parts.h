#pragma once

#include <functional>

#include "minigame/contest_animations.h"
#include "minigame/contest_challenges.h"
#include "minigame/drinking_contest_game.h"
#include "views/widgets.h"

// The pieces that the contest scene is built from. Each binds itself to the events that it answers.
namespace brinewick::contest {

/// From back to front, on the default layer.
enum Order {
  kWall,
  kFlames,
  kGuests,
  kDrinker,
  kTable,
  kOnTable,
  kCrab,
  kMug,
  kSplash,
  kMeter,
  kHud,
  kAnnouncement = kHud + 5
};

/// Gives `node` a clip that plays from its start whenever the result is called, and otherwise rests at its end.
std::function<void()> AddCue(Node& node, const AnimationClip& clip);

DrinkingContestGorbAnimation& AddDrinker(Node& root, DrinkingContestGame& game);
void AddHall(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker);
void AddCrab(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker);
void AddMeterView(Node& root, DrinkingContestGame& game, ContestChallenges& challenges);
void AddHud(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker);
void AddMenus(Node& root, DrinkingContestGame& game);

}  // namespace brinewick::contest
