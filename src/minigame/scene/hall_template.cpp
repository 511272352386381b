/*
 * Furnishes the hall with torches, a platter and four guests, and makes the guests follow the
 * contest. They lean in during the start countdown, hop at each beer and at the end of the game,
 * and rock when the drinker splashes its face. The lean turns the seat, while hops and rocking
 * move the figure within it, so the movements can overlap.
 */
#include <array>

#include "core/items.h"
#include "graphics/gorb_sprite_handler.h"
#include "minigame/scene/scene_parts.h"
#include "views/minigame_menu.h"

namespace brinewick::contest {
namespace {

struct Guest {
  SKU kind;
  SKU hat;
  SKU top;
  float x;
  /// Of the cheer, so that the guests do not jump as one.
  float delay;
};

// The outer two are seen only on wide screens.
constexpr std::array<Guest, 4> kGuestList{{
    {SKU::Gorb_9, SKU::Cosmetic_Head_5, SKU::Cosmetic_Body_0, -8.2f, 0.01f},
    {SKU::Gorb_19, SKU::Cosmetic_Head_1, SKU::Cosmetic_Body_4, 8.6f, 0.07f},
    {SKU::Gorb_4, SKU::Cosmetic_Head_3, SKU::Cosmetic_Body_1, -13.4f, 0.12f},
    {SKU::Gorb_21, SKU::Cosmetic_Head_2, SKU::Cosmetic_Body_5, 13.7f, 0.04f},
}};
constexpr float kGuestScale = 0.76f;
constexpr float kGuestY = 1.35f;
constexpr float kLeanDegrees = 5;

void AddGuest(Node& hall, const Guest& guest, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker) {
  auto gorb = std::make_shared<Gorb>(Guid{}, guest.kind, "Guest", GorbVariant::A, GorbState::None);
  gorb->headCosmetic = guest.hat;
  gorb->bodyCosmetic = guest.top;
  Node& seat = hall.AddChild("Guest", {guest.x, kGuestY});
  // Everyone faces the drinker.
  seat.SetScale({guest.x < 0 ? 1.f : -1.f, 1, 1});
  GorbSpriteHandler& view = AddGorbView(seat, {}, kGuestScale, kGuests);
  view.SetAsGorb(gorb, false);

  Node& body = view.GetNode();
  const float start = guest.delay;
  // The hop takes 0.38 seconds from the guest's delay. The longest delay, 0.12, ends it at 0.5,
  // within the clip of 0.6; a delay above 0.22 would not fit.
  const auto cheer =
      AddCue(body, AnimationClip(0.6f).MoveY(
                       body, {{start, 0}, {start + 0.18f, 0.8f, Ease::OutQuad}, {start + 0.38f, 0, Ease::InQuad}}));
  drinker.OnGorbDrinkedBeer.Add(cheer);
  game.OnGameOverDelayStarted.Add(cheer);
  // Through the count to the start, everyone leans in towards the drinker.
  const float lean = guest.x < 0 ? -kLeanDegrees : kLeanDegrees;
  // The lean is fitted to the countdown: with 3 seconds it holds from 0.4 to 2.65 and is gone at
  // 3. The count must be longer than 0.75 seconds to keep the keys in order.
  const float count = game.GameSettings().startCountdownSeconds;
  game.OnStartCountdownStarted.Add(AddCue(
      seat, AnimationClip(count).Rotate(
                seat, {{0, 0}, {0.4f, lean, Ease::OutQuad}, {count - 0.35f, lean}, {count, 0, Ease::InOutQuad}})));
  // The same degrees serve both sides, since the mirrored seat turns them round for the guests on
  // the right.
  drinker.OnGorbSplashedFace.Add(AddCue(
      body, AnimationClip(1.6f).Rotate(body, {{0, 0}, {0.2f, 11}, {0.45f, 5}, {0.7f, 11}, {0.95f, 5}, {1.6f, 0}})));
}

void AddTorchFlame(Node& half, float period) {
  Node& flame = AddSprite(half, "Flame", GetSprite("campfire_flame"), {-8.5f, 8.6f}, kFlames).GetNode();
  // First and last keys match, so the loop closes without a jerk. The flame narrows as it
  // stretches, which keeps its bulk about even.
  Animate(flame, AnimationClip(period)
                     .Looping()
                     .ScaleX(flame, {{0, 0.82f}, {period * 0.4f, 0.74f}, {period, 0.82f}})
                     .ScaleY(flame, {{0, 0.78f}, {period * 0.4f, 0.94f}, {period, 0.78f}})
                     .Rotate(flame, {{0, -3}, {period * 0.65f, 4}, {period, -3}}));
}

}  // namespace

void AddHall(Node& root, DrinkingContestGame& game, DrinkingContestGorbAnimation& drinker) {
  Node& hall = root.AddChild("Hall");
  const std::array<Node*, 2> halves = AddMeadHall(hall, kWall, kTable);
  // Unequal periods keep the two flames from flickering in step.
  AddTorchFlame(*halves[0], 0.78f);
  AddTorchFlame(*halves[1], 0.62f);
  for (const Guest& guest : kGuestList) AddGuest(hall, guest, game, drinker);

  AddSprite(hall, "Platter", GetSprite("contest_platter"), {8.8f, -1.9f}, kOnTable);
}

}  // namespace brinewick::contest
