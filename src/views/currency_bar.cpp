#include "views/currency_bar.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace brinewick {
namespace {

constexpr float kBarY = 18.7f;
constexpr Vec2 kSlotSize{4.9f, 1.44f};
/// A pill keeps its round ends only up to the thickness it was drawn at.
constexpr float kPillScale = 1.6f;
/// In half lengths of a counter.
constexpr float kHiddenOffset = 2.6f;

Text& AddCounter(Node& group, const Sprite* icon, Color background) {
  AddPill(group, "Background", {}, kSlotSize / kPillScale, 0, background).Scaled(kPillScale);
  // Within the pill's round end, so that a counter set against the frame's edge shows all of its icon.
  CentreDrawing(AddSprite(group, "Icon", icon, {}, 1).GetNode(), {-1.6f, 0}, 2, 1.65f);
  Text& amount = AddLabel(group, "Amount", "0", {0.6f, 0}, {3, 1.3f}, 1, {.size = fonts::kHeading, .color = kWhite});
  amount.style.wrap = false;
  return amount;
}

}  // namespace

void TopCurrencyPosSetter::OnCreate() {
  Engine::Get().OnScreenResized.Add(*this, [this] { _hidden ? SetHidePos() : SnapToBorder(); });
  SnapToBorder();
}

void TopCurrencyPosSetter::SnapToBorder() {
  _hidden = false;
  PlaceGroups(GetBorderPosX());
}

void TopCurrencyPosSetter::SetHidePos() {
  _hidden = true;
  // Beyond the window's edge, which a wide window puts past the frame's.
  const float edge = std::max(Camera::FrameSize().x, Camera::View().Size().x) / 2;
  PlaceGroups(edge - HalfSlotLength() + kHiddenOffset * HalfSlotLength());
}

void TopCurrencyPosSetter::AnimInPos() {
  _hidden = false;
  TweenMoveX(*GemsGroup, GetBorderPosX(), 0.4f).WithEase(Ease::OutCubic).WithDelay(0.5f);
  TweenMoveX(*GoldGroup, -GetBorderPosX(), 0.4f).WithEase(Ease::OutCubic).WithDelay(0.5f);
}

float TopCurrencyPosSetter::GetBorderPosX() const { return Camera::FrameSize().x / 2 - HalfSlotLength(); }

float TopCurrencyPosSetter::HalfSlotLength() const {
  return GemsGroup->Child(0).Get<SpriteRenderer>()->WorldBounds().Size().x / 2;
}

void TopCurrencyPosSetter::PlaceGroups(float gemsX) {
  CancelTweens(*GemsGroup);
  CancelTweens(*GoldGroup);
  GemsGroup->SetPosition({gemsX, 0});
  GoldGroup->SetPosition({-gemsX, 0});
}

TopCurrencyPosSetter& MakeCurrencyBar(Node& parent, Sorting sorting, Color background) {
  return parent.Instantiate("CurrencyBar", [sorting, background](Node& root) -> TopCurrencyPosSetter& {
    root.SetY(kBarY).Add<SortingGroup>(sorting);
    auto& bar = root.Add<TopCurrencyPosSetter>();
    bar.GoldGroup = &root.AddChild("Gold");
    bar.GoldTxt = &AddCounter(*bar.GoldGroup, Art().GoldIcon, background);
    bar.GemsGroup = &root.AddChild("Gems");
    bar.GemsTxt = &AddCounter(*bar.GemsGroup, Art().GemIcon, background);
    return bar;
  });
}

}  // namespace brinewick
