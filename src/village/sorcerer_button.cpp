/*
 * Makes the sorcerer's button, moves it and words its price. The button is made with an empty
 * caption and no callback, which its owner fills in before showing it with
 * `AnimateSorcererButton`.
 */
#include "village/sorcerer_button.h"

#include <fmt/core.h>

#include "core/gorb_tools.h"
#include "engine/tween/tween.h"

namespace brinewick {

Button AddSorcererButton(Node& parent, Vec2 size, float headScale, int order) {
  const Button button =
      AddTextButton(parent, "SorcererBtn", ButtonFace::Yellow, "", {}, size, order, nullptr, fonts::kBody);
  // The icons of the price have a size of their own, so the whole caption is enlarged.
  Scale(*button.caption, 1.35f);
  button.face->sprite = Art().YellowBtnBlueShadow;
  AddSprite(button.GetNode(), "SorcererHead", GetSprite("sorcerer_head"), {0, size.y / 2 + 0.95f * headScale},
            order - 1)
      .Scaled(headScale);
  return button;
}

void AnimateSorcererButton(Node& button, bool animIn, const SorcererPath& path) {
  // The sway has no end of its own, so without this it would go on under the next animation.
  CancelTweens(button);
  button.SetActive(animIn);
  button.SetScale(animIn ? 0 : 1);
  if (!animIn) return;
  button.SetPosition(path.from);
  TweenScale(button, {1, 1, 1}, 0.33f);
  // The path is captured by copy, as the caller's may be gone when the rise ends; the button's
  // node is not, and must still exist.
  TweenMoveY(button, path.riseToY, 0.34f).WithEase(Ease::OutQuad).OnComplete([&button, path] {
    TweenMoveY(button, path.swayToY, 1.25f).WithEase(Ease::InOutQuad).PingPong();
  });
}

std::string SorcererPrice(const SystemSlot& slot, std::int64_t secsLeft, std::string_view gap) {
  // At or below the slot's threshold the icon replaces the price, and `gap` goes unused.
  if (secsLeft <= slot.remainingSecsToOfferAd) return "<size=36><sprite=3></size>";
  return fmt::format("{}{}{}", GorbTools::InlineSprite2_At36, gap, GorbTools::SecsToGems(secsLeft, slot.systemType));
}

}  // namespace brinewick
