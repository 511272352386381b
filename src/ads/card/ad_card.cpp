/*
 * Builds the advert window over the game and keeps it fitted to the camera's view. `Open` loads
 * the words, builds the nodes and marks swipes as covered; `ShowProgress` then moves the countdown
 * through handles stored by the build, and `Close` takes the window and the mark away. The buttons
 * hold the `IAdControls` by reference, so the controls have to outlive the card's nodes.
 */
#include "ads/card/ad_card.h"

#include <algorithm>
#include <cmath>

#include "ads/card/adverts.h"
#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/gestures/swipe_manager.h"
#include "foundation/ui/game_button.h"

namespace brinewick {
namespace {

constexpr Color kInk = Color::Hex(0x1E3252);
constexpr Color kSlate = Color::Hex(0x55657F);
constexpr Color kMist = Color::Hex(0xCED9D7);
constexpr Color kTeal = Color::Hex(0x31A49F);
constexpr Color kDarkTeal = Color::Hex(0x1F6468);

/// Wider than the widest view, and taller than the frame: a tall window stretches it to its own height.
constexpr Vec2 kShadeSize{34, 42};
/// How far the shade reaches past each edge of the window.
constexpr float kShadeMargin = 1;
constexpr Vec2 kBarSize{12.8F, 0.6F};
// The left end of the bar, not its middle. The track's middle lies half a width further right, at
// -4.9 + 6.4 = 1.5.
constexpr Vec2 kBarLeft{-4.9F, -9.6F};

constexpr Sorting At(int order) { return {SortingLayer::Service, order}; }

void MakePressable(SpriteRenderer& face, std::function<void()> action) {
  face.GetNode().Add<BoxCollider>();
  face.GetNode().Add<GameButton>().OverrideCallback(std::move(action));
}

void BuildAdvert(Node& card, const Advert& advert, IAdControls& controls) {
  MakePressable(AddSprite(card, "Advert", GetSprite(advert.picture), {0, 3.9F}, At(2)), [&] { controls.FollowAd(); });
  AddText(card, "Title", advert.title, {0, -3.6F}, {.size = 70, .box = {16, 2}, .wrap = false}, At(2)).Tinted(kInk);
  AddText(card, "Slogan", advert.slogan, {0, -6.1F}, {.size = 47, .box = {16, 2.8F}}, At(2)).Tinted(kSlate);
}

}  // namespace

void AdCard::Open(IAdControls& controls) {
  // Loaded first because it throws on bad content: at this point no node has been made and swipes
  // are not yet marked as covered.
  const Adverts words = Adverts::Load();
  GetNode().Instantiate("AdCard", [&](Node& root) { Build(root, words, controls); });
  SwipeManager::coveredByAd = true;
}

void AdCard::Build(Node& root, const Adverts& words, IAdControls& controls) {
  _root = root;
  _shade = AddSprite(root, "advert_shade", {}, At(0)).Sliced(kShadeSize).Tinted(kWhite.WithAlpha(0.9F));
  _shadeCollider = root.Add<BoxCollider>(kShadeSize);
  _shadeCollider->sorting = At(0);
  FitShade();

  Node& card = root.AddChild("Card").SetScale(0.85F);
  // Grows from 0.85 to full size in a quarter of a second, passing it slightly before settling.
  TweenScale(card, {1, 1, 1}, 0.25F).WithEase(Ease::OutBack).InRealTime();
  AddSprite(card, "advert_card", {}, At(1)).Sliced({18.4F, 23.6F});
  AddSprite(card, "advert_ribbon", {0, 11.7F}, At(2));
  AddText(card, "Banner", words.banner, {0, 11.72F}, {.size = 34, .box = {8, 1.2F}, .wrap = false}, At(3))
      .Shadowed(kDarkTeal);
  MakePressable(AddSprite(card, "CloseAd", GetSprite("advert_close"), {8.5F, 11.4F}, At(3)),
                [&] { controls.CloseAd(); });
  // The counter belongs to the component and survives each window, so the adverts take turns: with
  // three of them the openings show 0, 1, 2 and 0 again. `Adverts::Load` rejects an empty list,
  // which keeps the divisor above zero.
  BuildAdvert(card, words.adverts[_timesOpened++ % words.adverts.size()], controls);
  BuildCountdown(card, words);
}

void AdCard::BuildCountdown(Node& card, const Adverts& words) {
  constexpr Vec2 kClock{-6.7F, -9.2F};
  constexpr Vec2 kMiddle = kBarLeft + Vec2{kBarSize.x / 2, 0};
  AddSprite(card, "advert_clock", kClock, At(2));
  _secondsLeft = AddText(card, "SecondsLeft", "", kClock, {.size = 66}, At(3)).Tinted(kInk);
  AddText(card, "Hint", words.hint, kMiddle + Vec2{0, 0.95F}, {.size = 34, .box = {kBarSize.x, 1}}, At(2))
      .Tinted(kDarkTeal);
  AddSprite(card, "advert_bar", kMiddle, At(2)).Sliced(kBarSize).Tinted(kMist);
  _bar = AddSprite(card, "advert_bar", kBarLeft, At(3)).Sliced(kBarSize).Tinted(kTeal);
}

void AdCard::ShowProgress(float secondsShown, float secondsInAll) {
  if (!_bar) return;
  // Rounded up, so 4.2 remaining seconds read as 5, and 0 appears only when the time is up.
  _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(secondsInAll - secondsShown))));
  // The width runs from 0.72, a little more than the bar's height, to 12.8; halfway it is 6.76. A
  // video of no length counts as complete, which avoids a division by zero.
  _bar->size.x = Lerp(kBarSize.y * 1.2F, kBarSize.x, secondsInAll > 0 ? secondsShown / secondsInAll : 1);
  // The sprite is placed by its middle, so it shifts by half its width to hold the left end still.
  // At a width of 6.76 the middle is at -1.52.
  _bar->GetNode().SetX(kBarLeft.x + _bar->size.x / 2);
}

// Also called from `OnDestroy`, possibly with no window open, so the root is checked while the
// swipe mark is cleared regardless.
void AdCard::Close() {
  if (_root) _root->Destroy();
  SwipeManager::coveredByAd = false;
}

void AdCard::LateUpdate() {
  if (!_root) return;
  _root->SetPosition(Engine::Get().ViewCentre());
  FitShade();
}

// The sky above a tall phone's frame and the wood below it are dimmed as the frame is, so that no band shows.
void AdCard::FitShade() {
  if (!_shade || !_shadeCollider) return;
  const Rect view = Camera::View();
  // The shade never shrinks below 34 by 42. A view 50 high gets a shade 52 high, one unit over at
  // each edge.
  const Vec2 size{std::max(kShadeSize.x, view.Size().x + 2 * kShadeMargin),
                  std::max(kShadeSize.y, view.Size().y + 2 * kShadeMargin)};
  _shade->size = size;
  _shade->GetNode().SetPosition({view.Centre().x, view.Centre().y, 0});
  _shadeCollider->size = size;
  _shadeCollider->offset = view.Centre();
}

}  // namespace brinewick
