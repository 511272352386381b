/*
 * Builds the five views of the village from tables of props. Each Build function hands its
 * backdrop, its table and its surroundings to `BuildLandscape`, which fills `back`, and then puts
 * the buildings that can be tapped into `front`. The `Scenery` it returns holds bare pointers to
 * sprites and nodes that live under those two parents, so it is of use only as long as they are.
 * Sorting orders tie the parts together: backdrops lie at 0, props count up from 1, and everything
 * stays below `kAboveScenery`.
 */
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "village/scenery/props.h"
#include "village/scenery/scenery.h"

namespace brinewick {
namespace {

using enum PropMotion;

constexpr Color kFlagRed = Color::Hex(0xE9565A);
constexpr Color kFlagGold = Color::Hex(0xFCCE66);
constexpr Color kDuskCloud = Color::Hex(0xFFD2C8);
// Tints the smoke over the cauldron, so that it differs from the campfire's, which has the same
// sprite.
constexpr Color kBrew = Color::Hex(0x8FEAD8);

// The place in a table is the place in depth: a later prop covers an earlier one, so a pennant has
// to follow its flagpole. These 17 take orders 1 to 17, and the two above the docks take 18 and
// 19, the last below `kAboveScenery`. One more prop in either table would reach 20. A `Smoke`
// entry uses up one order, as its three puffs share it.
constexpr Prop kDocks[] = {
    {"sky_cloud", {-6.5f, 16.2f}, Drift, 1.1f},
    {"sky_cloud", {3.4f, 15.9f}, Drift, 0.75f},
    {"sky_cloud", {12.5f, 17}, Drift},
    {"gull", {0, 15.2f}, Fly, 0.7f},
    {"gull", {0, 5}, Fly},
    {"smoke_puff", {4.3f, 14.3f}, Smoke, 0.7f},
    {"flagpole", {8, 9.6f}, Still, 0.75f},
    {"pennant", {8.05f, 13.3f}, Flutter, 0.65f, kFlagRed},
    {"ripple", {8, 4.4f}, Ripple},
    {"ripple", {-8, 5}, Ripple},
    {"ripple", {9, -1.6f}, Ripple},
    {"ripple", {-6, -5.6f}, Ripple},
    {"ripple", {6.5f, -8.4f}, Ripple},
    {"ripple", {13, -5}, Ripple},
    {"ripple", {4.6f, -14.6f}, Ripple},
    {"leaping_fish", {6.6f, -5.6f}, Leap},
    {"duck", {9, 6.2f}, Paddle, 0.75f},
};

// A prop's position also sets the moment at which its motion starts, so shifting one changes its
// phase too. Fireflies at different distances from the point in `HeadStartOf` therefore do not
// blink together.
constexpr Prop kGames[] = {
    {"sky_cloud", {-7, 16}, Drift, 1.1f, kDuskCloud},
    {"sky_cloud", {7, 14.4f}, Drift, 0.85f, kDuskCloud},
    {"gull", {0, 16}, Fly, 0.6f},
    {"flagpole", {-5.6f, 8.4f}, Still, 0.8f},
    {"pennant", {-5.55f, 12.3f}, Flutter, 0.7f, kFlagGold},
    {"smoke_puff", {4.6f, 9.8f}, Smoke},
    {"keeper_brewer", {2.6f, -6}, Breathe},
    {"campfire_flame", {6.9f, -11.3f}, Flicker},
    {"smoke_puff", {6.9f, -8.8f}, Smoke, 0.6f},
    {"keeper_herald", {0.2f, -12.4f}, Breathe},
    {"firefly", {3, -6.5f}, Twinkle},
    {"firefly", {-9, -1}, Twinkle},
    {"firefly", {9, -7.5f}, Twinkle},
};

constexpr Prop kMarket[] = {
    {"sky_cloud", {-6, 16}, Drift},
    {"sky_cloud", {8, 17.2f}, Drift, 0.8f},
    {"gull", {0, 14.8f}, Fly, 0.7f},
    {"flagpole", {0, 15.8f}, Still, 0.45f},
    {"pennant", {0.05f, 17.9f}, Flutter, 0.55f, kFlagGold},
    {"smoke_puff", {-8.6f, 10.6f}, Smoke, 0.7f},
    {"hen", {0.2f, -10.8f}, Peck},
    {"hen", {1.9f, -13}, Peck, 0.75f},
    {"butterfly", {-8, -7.5f}, Wander},
};

constexpr Prop kStorage[] = {
    {"sky_cloud", {-7.6f, 14.2f}, Drift, 1.1f},
    {"sky_cloud", {3.6f, 15.8f}, Drift, 0.8f},
    {"gull", {0, 16.4f}, Fly, 0.6f},
    {"mill_sails", {7.1f, 12.2f}, Spin},
    {"smoke_puff", {-6.5f, 11.2f}, Smoke},
    {"keeper_farmer", {-2.6f, -8}, Breathe},
    {"hen", {7.6f, -0.8f}, Peck, 0.85f},
    {"ripple", {-7.5f, -13.5f}, Ripple, 0.7f},
    {"duck", {-8.6f, -12.9f}, Paddle},
    {"butterfly", {-8, -2.4f}, Wander},
    {"butterfly", {8, -14}, Wander, 0.8f},
};

// Full as well: 17 props here and two in `kAboveTheTrapper` use up the orders 1 to 19.
constexpr Prop kTrapper[] = {
    {"ripple", {-5.5f, -2.4f}, Ripple},
    {"ripple", {4.4f, -2}, Ripple},
    {"ripple", {10, -1.2f}, Ripple},
    {"leaping_fish", {3.4f, -2.2f}, Leap},
    {"keeper_trapper", {-3.9f, -12}, Breathe, 1.1f},
    {"campfire_flame", {-0.4f, -12}, Flicker},
    {"smoke_puff", {-0.4f, -9.4f}, Smoke, 0.6f},
    {"keeper_sorcerer", {6.7f, -11.2f}, Breathe},
    {"cauldron", {3.6f, -12.4f}},
    {"smoke_puff", {3.6f, -10.4f}, Smoke, 0.55f, kBrew},
    {"village_fern", {-9.6f, -15}, Sway},
    {"village_fern", {9.2f, -14}, Sway},
    {"firefly", {-8, 1}, Twinkle},
    {"firefly", {8.5f, 0.5f}, Twinkle},
    {"firefly", {-3, 13}, Twinkle},
    {"firefly", {5, 14}, Twinkle},
    {"firefly", {4, -6}, Twinkle},
};

/// What a taller window shows around the picture: above it the sky goes on in its topmost colour, with a little in it,
/// and below it the ground in its lowest, where the menu bar does not cover it.
struct Surroundings {
  Color sky;
  Color ground;
  // Only a view of the props, so it has to refer to an array that outlives it, as the constants
  // below do.
  std::span<const Prop> above;
};
constexpr Color kDaySky = Color::Hex(0x7CC8E4);
constexpr Color kDuskSky = Color::Hex(0x6D6FB0);
constexpr Color kMorningSky = Color::Hex(0x9AD6E0);
constexpr Color kCanopy = Color::Hex(0x256B62);

// Positions are measured from the middle of the picture, as in the main tables, and not from its
// top edge.
constexpr Prop kAboveTheDocks[] = {{"sky_cloud", {-2, 23.5f}, Drift, 0.9f}, {"gull", {0, 22}, Fly, 0.5f}};
constexpr Prop kAboveTheGames[] = {{"firefly", {-8, 22}, Twinkle, 0.7f},
                                   {"firefly", {-2.5f, 25}, Twinkle, 0.6f},
                                   {"firefly", {4, 22.8f}, Twinkle, 0.7f},
                                   {"firefly", {9, 25.5f}, Twinkle, 0.6f}};
constexpr Prop kAboveTheMarket[] = {{"sky_cloud", {5, 23}, Drift, 0.85f}};
constexpr Prop kAboveTheStorage[] = {{"sky_cloud", {-4, 23.2f}, Drift, 0.9f}, {"gull", {0, 25}, Fly, 0.5f}};
constexpr Prop kAboveTheTrapper[] = {{"firefly", {-6, 22.5f}, Twinkle}, {"firefly", {7, 24}, Twinkle}};

constexpr Surroundings kAroundTheDocks{kDaySky, Color::Hex(0x4F96BA), kAboveTheDocks};
constexpr Surroundings kAroundTheGames{kDuskSky, Color::Hex(0xA2BC64), kAboveTheGames};
constexpr Surroundings kAroundTheMarket{kMorningSky, Color::Hex(0xEDD6A2), kAboveTheMarket};
constexpr Surroundings kAroundTheStorage{kDaySky, Color::Hex(0x88CE6C), kAboveTheStorage};
constexpr Surroundings kAroundTheTrapper{kCanopy, Color::Hex(0x4F9F74), kAboveTheTrapper};

/// How far above and below the picture the surroundings reach, and how wide: enough for any phone and the widest
/// window.
constexpr Vec2 kBandSize{Screen::kHeightInUnits * Screen::kWidestView + 2, 10};
constexpr float kPictureTop = Screen::kHeightInUnits / 2;
// Also the distance between neighbouring copies of the backdrop.
constexpr float kPictureWidth = Screen::kHeightInUnits * Screen::kWidest;
/// A wider window sees the picture go on at either side, each copy the mirror image of the one beside it, so that they
/// meet edge to edge.
constexpr int kCopiesAside = 2;

// Three below the limit, which leaves 18 and 19 for what stands in front of a building, as the
// merchant and the counter do.
constexpr int kBuildingOrder = kAboveScenery - 3;

// Fills `back` from the rear forwards. `props` and `around.above` are numbered in one run, so
// their sizes together may not exceed 19.
Scenery BuildLandscape(Node& back, std::string_view backdrop, std::span<const Prop> props, const Surroundings& around) {
  Scenery scenery;
  // Only this middle picture is handed out; the copies beside it cannot be reached through
  // `Scenery`.
  scenery.backdrop = &AddProp(back, {backdrop}, 0);
  for (int copy = -kCopiesAside; copy <= kCopiesAside; ++copy) {
    if (copy == 0) continue;
    // Odd copies are flipped and even ones are not: -2, -1, 1 and 2 get 1, -1, -1 and 1. The
    // remainder of -1 is -1, which is not 0 either, so the left side works like the right.
    const float mirrored = copy % 2 == 0 ? 1.F : -1.F;
    // The scale may be set from outside because a backdrop is `Still`. A prop that moves has its
    // scale written anew at each update, which would undo the mirroring.
    AddProp(back, {backdrop, {kPictureWidth * static_cast<float>(copy), 0}}, 0).GetNode().SetScale({mirrored, 1, 1});
  }
  for (const auto& [side, color] : {std::pair{1.F, around.sky}, std::pair{-1.F, around.ground}}) {
    // A band is 10 high and its centre lies 4.95 beyond the picture's edge, so it overlaps the
    // picture by 0.05 and leaves no gap between them.
    AddSprite(back, "SmallWhiteSquareSlicedCenterPivot", Vec2{0, side * (kPictureTop + kBandSize.y / 2 - 0.05f)})
        .Sliced(kBandSize)
        .Tinted(color);
  }
  AddProps(back, props, 1);
  AddProps(back, around.above, 1 + static_cast<int>(props.size()));
  return scenery;
}

// The caption's position is given in the coordinates of `front`, not relative to the building.
// Each one here keeps the building's x and lies 1.3 to 2.2 lower: the mead hall stands at 1.8 and
// its caption at 0.1.
Door AddDoor(Node& front, const Prop& building, ButtonCode code, Vec2 captionPosition) {
  return {&AddProp(front, building, kBuildingOrder), code, captionPosition};
}

}  // namespace

// The drum rests at the origin of a node of its own, since its bobbing sets its position at each
// update. To move the drum, move the raft.
Scenery BuildDocks(Node& back, Node& front) {
  Scenery scenery = BuildLandscape(back, "place_docks", kDocks, kAroundTheDocks);
  // Out on the water to the right, where neither a boat in the second berth nor its sail covers it.
  scenery.tapper = &AddProp(front.AddChild("Raft", {8.4f, -5.6f}), {"drum_raft", {}, Bob}, kBuildingOrder);
  // Takes the highest order that scenery may have, in front of the docks' own props.
  scenery.elder = &AddProp(back, {"elder_standing", {6.2f, 8.7f}, Breathe}, kAboveScenery - 1).GetNode();
  return scenery;
}

Scenery BuildGames(Node& back, Node& front) {
  Scenery scenery = BuildLandscape(back, "place_games", kGames, kAroundTheGames);
  scenery.doors = {AddDoor(front, {"mead_hall", {0, 1.8f}}, ButtonCode::ShowMinigameSelect, {0, 0.1f}),
                   AddDoor(front, {"quest_board", {-5.6f, -10.4f}}, ButtonCode::OpenQuests, {-5.6f, -11.7f})};
  return scenery;
}

Scenery BuildMarket(Node& back, Node& front) {
  // The counter has the same position as the stall and comes after the merchant, who thus stands
  // between the two. The array may be local, because a moving prop keeps a copy of its entry.
  constexpr Prop kAtTheStall[] = {{"keeper_merchant", {0, -2.1f}, Breathe}, {"market_counter", {0, -3.8f}}};
  Scenery scenery = BuildLandscape(back, "place_market", kMarket, kAroundTheMarket);
  scenery.doors = {AddDoor(front, {"market_stall", {0, -3.8f}}, ButtonCode::OpenMarket, {0, -6})};
  AddProps(front, kAtTheStall, kBuildingOrder + 1);
  return scenery;
}

Scenery BuildStorage(Node& back, Node& front) {
  Scenery scenery = BuildLandscape(back, "place_storage", kStorage, kAroundTheStorage);
  scenery.doors = {AddDoor(front, {"gorb_house", {-2.5f, 1.8f}}, ButtonCode::OpenGorbStorage, {-2.5f, 0}),
                   AddDoor(front, {"food_store", {5, -11}}, ButtonCode::OpenFoodStorage, {5, -12.8f})};
  return scenery;
}

// Leaves `doors` empty. What can be tapped here are the trap slots, which
// `MenuManager::BuildTrapSlots` puts into the front of this view.
Scenery BuildTrapper(Node& back, Node& /*front*/) {
  return BuildLandscape(back, "place_trapper", kTrapper, kAroundTheTrapper);
}

}  // namespace brinewick
