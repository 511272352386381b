/*
 * Holds the tutorial as one constant table with a row for each step: its position, the elder's
 * speech, the hand, the control to touch and the goal that ends it. A position is chapter, loop
 * and step, so {Raid, 1, 3} is the fourth step of the second round of raids. The chapters
 * interleave: Intro, Raid 0, Claim, Raid 1, Trap, Raid 2, and within each the steps count up from
 * 0 without a gap. The rows name the values of four enums unqualified, so no two of these enums
 * may share a name that a row uses.
 */
#include "tutorial/steps.h"

namespace brinewick {
namespace {

using enum ElderPose;
using enum StepGoal;
using enum StepTarget;
using enum TutorialType;
using Says = StepSpeech;
using Hand = HandPose;

// Both are the same empty value, and the two names only tell the columns apart. A silent step
// hides the elder and leaves the screen undimmed. It takes a step number but no text number:
// {Raid, 0, 2} is silent, so {Raid, 0, 3} says text 2.
constexpr std::nullopt_t kSilent = std::nullopt, kNoHand = std::nullopt;
// Fills the last field of `Says`, which is false where a row leaves it out. The rows that dim all
// show the big head, but not every big head dims, as {Trap, 0, 7} shows.
constexpr bool kDim = true;
// Angles for the hand, in degrees. The point beside them in a row is the paw's pivot, not its
// fingertip, so a new angle needs a new point if the finger is to stay on its target. With
// `kDown`, {3.2, 3.52} puts the tip at about {3.2, 0.22}; with `kSlant`, {7.05, 8.17} puts it at
// about {4.93, 10.7}.
constexpr float kUp = 0, kSlant = 40, kDown = 180;

// clang-format off
constexpr TutorialStep kSteps[] = {
    {{Intro, 0, 0}, Says{0, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        TapAtDocks},
    {{Intro, 0, 1}, Says{1, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        Tap},
    {{Intro, 0, 2}, Says{2, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        Tap},
    {{Intro, 0, 3}, Says{3, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        Tap},
    {{Intro, 0, 4}, Says{4, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        Tap},
    {{Intro, 0, 5}, Says{5, 8, Standing},            Hand{{7.05f, 8.17f}, kSlant},  Bubble,        Tap},
    {{Intro, 0, 6}, Says{6, 8, Standing},            Hand{{3.2f, 3.52f}, kDown},    RaidButton,    MapOpen},

    {{Raid, 0, 0},  Says{0, -1.73f, BigHead, kDim},  Hand{{1.28f, -5.4f}, kDown},   TutorialWorld, CrewSelectOpen},
    {{Raid, 0, 1},  Says{1, -13.6f, BigHead, kDim},  Hand{{-8.05f, 0.3f}, kDown},   FirstSlot,     OneAboard},
    {{Raid, 0, 2},  kSilent,                         Hand{{-0.2f, -14.75f}, kDown}, PanelButton,   BoatAway},
    {{Raid, 0, 3},  Says{2, 8, Standing},            kNoHand,                       Sea,           BoatBack},

    {{Claim, 0, 0}, Says{0, 8, Standing},            Hand{{3.25f, 3.55f}, kDown},   RaidButton,    LootOpen},
    {{Claim, 0, 1}, kSilent,                         Hand{{-0.2f, -7.27f}, kDown},  Chest,         ChestOpen},
    {{Claim, 0, 2}, Says{1, 11.2f, BigHead, kDim},   Hand{{-4.28f, -6.4f}, kDown},  Loot,          LootStored},
    {{Claim, 0, 3}, Says{2, 8, Standing},            Hand{{7.36f, 3.8f}, kUp},      Reward,        FirstRaidReward},

    {{Raid, 1, 0},  Says{0, 8, Standing},            Hand{{3.2f, 3.75f}, kDown},    RaidButton,    MapOpen},
    {{Raid, 1, 1},  kSilent,                         Hand{{1.28f, -5.4f}, kDown},   TutorialWorld, OneAboard},
    {{Raid, 1, 2},  kSilent,                         Hand{{-0.2f, -14.75f}, kDown}, PanelButton,   BoatAway},
    {{Raid, 1, 3},  Says{1, 8, Standing},            Hand{{8.4f, -2.3f}, kDown},    Sea,           BoatBack},
    {{Raid, 1, 4},  kSilent,                         Hand{{3.2f, 3.75f}, kDown},    RaidButton,    LootOpen},
    {{Raid, 1, 5},  kSilent,                         Hand{{-0.2f, -7.27f}, kDown},  Chest,         ChestOpen},
    {{Raid, 1, 6},  kSilent,                         Hand{{-4.28f, -6.4f}, kDown},  PanelButton,   LootStored},
    {{Raid, 1, 7},  Says{2, 8, Standing},            Hand{{7.36f, 3.8f}, kUp},      Reward,        SecondRaidReward},

    {{Trap, 0, 0},  Says{0, 8, Standing},            Hand{{0.59f, -6}, kSlant},     Swipe,         TrapperShown},
    {{Trap, 0, 1},  kSilent,                         Hand{{-5.52f, 2.06f}, kUp},    TrapButton,    TrapperOpen},
    {{Trap, 0, 2},  Says{1, 8, BigHead, kDim},       Hand{{-7.57f, -7.93f}, kUp},   FirstSlot,     KindChosen},
    {{Trap, 0, 3},  Says{2, -5.95f, BigHead, kDim},  Hand{{7.75f, -6.05f}, kSlant}, Bubble,        Tap},
    {{Trap, 0, 4},  Says{3, -5.95f, BigHead, kDim},  Hand{{0.45f, 6.45f}, kDown},   Autofill,      RecipeFilled},
    {{Trap, 0, 5},  kSilent,                         Hand{{-0.2f, -14.75f}, kDown}, PanelButton,   TrapOffered},
    {{Trap, 0, 6},  kSilent,                         Hand{{0, -12.8f}, kUp},        PopupButton,   TrapSet},
    {{Trap, 0, 7},  Says{4, -3.88f, BigHead},        Hand{{7.45f, -4}, kSlant},     Bubble,        TapEndsTrap},
    {{Trap, 0, 8},  Says{5, -3.88f, BigHead},        Hand{{-6, 8.8f}, kDown},       TrapButton,    CatchOpen},
    {{Trap, 0, 9},  kSilent,                         Hand{{0.15f, -14.7f}, kUp},    PanelButton,   TrapEmptied},
    {{Trap, 0, 10}, Says{6, 8, BigHead},             Hand{{7.4f, 3.8f}, kUp},       Reward,        FirstTrapReward},
    {{Trap, 0, 11}, Says{7, 8, BigHead},             Hand{{7.06f, 8.15f}, kSlant},  Bubble,        DocksShown},

    {{Raid, 2, 0},  Says{0, 8, Standing},            Hand{{3.2f, 3.75f}, kDown},    RaidButton,    MapOpen},
    {{Raid, 2, 1},  Says{1, 3.8f, BigHead, kDim},    Hand{{-5.25f, -4.65f}, kDown}, FirstWorld,    CrewSelectOpen},
    {{Raid, 2, 2},  Says{2, -13.6f, BigHead, kDim},  Hand{{-0.25f, 12.38f}, kDown}, SecondSeat,    SeatOffered},
    {{Raid, 2, 3},  kSilent,                         Hand{{0, -9.55f}, kUp},        PopupButton,   SeatBought},
    {{Raid, 2, 4},  kSilent,                         Hand{{-4.2f, 0.4f}, kDown},    SecondSlot,    TwoAboard},
    {{Raid, 2, 5},  kSilent,                         Hand{{-0.2f, -14.75f}, kDown}, PanelButton,   BoatAway},
    {{Raid, 2, 6},  Says{3, 12.5f, Aside},           Hand{{5.45f, 13.38f}, kSlant}, Bubble,        Tap},
    {{Raid, 2, 7},  Says{4, 12.5f, Aside},           Hand{{5.45f, 13.38f}, kSlant}, Bubble,        Tap},
    {{Raid, 2, 8},  Says{5, 12.5f, Aside},           Hand{{3.4f, 7.5f}, kDown},     Sorcerer,      BoatBack},
};
// clang-format on

}  // namespace

// The table lasts as long as the program, so the span and pointers to its rows stay valid.
// Renumbering rows takes care elsewhere too: the manager compares the whole position {Raid, 2, 0}
// with its `kLastRaid`.
std::span<const TutorialStep> TutorialSteps() { return kSteps; }

}  // namespace brinewick
