/*
 * Reads the running scene for the buttons that can be pressed and the texts that show. Both lists
 * walk a fresh DrawOrder from the engine's root, drop the nodes that fail a test, and hand out
 * positions relative to the frame's centre, while the tests themselves use world units. FindButton
 * picks from the list of buttons by name. Nothing is kept between calls, so a result holds only
 * for the scene as it was at that moment.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text.h"
#include "playtest/state/button_name.h"

namespace brinewick {
namespace {

using Items = std::span<const DrawOrder::Item>;

/// Where a tap is tried across and up a button, the middle first.
constexpr float kTriedFractions[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

/// Of the frame, where the screen's points have their origin.
Vec2 Middle() { return Engine::Get().ViewCentre(); }

/// All that is drawn, also outside the frame, so that what strays from the frame is seen there.
Rect View() {
  // The screen's rectangle is shifted by the frame's centre so that it can be compared with the
  // world bounds of colliders and texts.
  const Rect view = Engine::Get().GetScreen().ViewInUnits();
  return {view.min + Middle(), view.max + Middle()};
}

Rect FromMiddle(const Rect& world) { return {world.min - Middle(), world.max - Middle()}; }

// Tries up to 25 points, row by row, in the part of the collider that lies in the view, and
// returns the first at which the input finds this very collider. If that part runs from x = 0 to
// 10, the points in a row are at 5, 3, 7, 1 and 9. A button that is free only between these points
// counts as out of reach.
std::optional<Vec2> PointThatReaches(const BoxCollider& collider) {
  const Rect bounds = collider.WorldBounds(), view = View();
  // Without an overlap the clipped edges below would be the wrong way round, and the points would
  // lie outside the button.
  if (!bounds.Overlaps(view)) return std::nullopt;
  for (const float up : kTriedFractions) {
    for (const float across : kTriedFractions) {
      const Vec2 point{Lerp(std::max(bounds.min.x, view.min.x), std::min(bounds.max.x, view.max.x), across),
                       Lerp(std::max(bounds.min.y, view.min.y), std::min(bounds.max.y, view.max.y), up)};
      if (Engine::Get().input.ColliderAt(point) == &collider) return point;
    }
  }
  return std::nullopt;
}

bool HearsPresses(const Node& node) {
  // The cast goes sideways from the handler's interface to the component that implements it, and
  // gives null for a null handler.
  const auto* handler = dynamic_cast<const Component*>(node.Get<PointerHandler>());
  return handler && handler->IsActiveAndEnabled();
}

/// Without tags, on one line, and with single spaces between its words.
std::string WordsOf(const Text& text) {
  std::string words;
  // A space is added only after a letter, which drops leading and doubled ones: "  Play\n now "
  // becomes "Play now ", and the last space goes after the loop.
  for (const char letter : text.PlainText()) {
    if (letter != ' ' && letter != '\n') {
      words += letter;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  if (words.ends_with(' ')) words.pop_back();
  return words;
}

std::string LabelOf(const Node& button) {
  // The first active text with any words wins, so an icon's blank text does not hide the label
  // after it. A button without words gets an empty label.
  for (const Text* text : button.GetAllInChildren<Text>()) {
    if (!text->IsActiveAndEnabled()) continue;
    if (std::string words = WordsOf(*text); !words.empty()) return words;
  }
  return {};
}

// Touching the bounds of one mask is enough to count as shown. With no mask at all, a text that
// needs one is masked out.
bool IsMaskedOut(const Text& text) {
  const auto masks = SpriteMask::All();
  return text.onlyInsideMask && std::none_of(masks.begin(), masks.end(), [&](const SpriteMask* mask) {
           return mask->WorldBounds().Overlaps(text.WorldBounds());
         });
}

}  // namespace

std::vector<SeenButton> ReachableButtons() {
  DrawOrder order;
  const Items colliders = order.Colliders(Engine::Get().Root());
  std::vector<SeenButton> buttons;
  for (const auto& [node, opacity] : colliders) {
    if (!HearsPresses(*node)) continue;
    const BoxCollider& collider = *node->GetCollider();
    if (const std::optional<Vec2> point = PointThatReaches(collider)) {
      // The size and the rectangles cover the whole button, even where the point was found in a
      // part clipped by the view.
      const Rect drawn = collider.WorldBounds();
      buttons.push_back({node->Path(), LabelOf(*node), *point - Middle(), drawn.Size(), FromMiddle(drawn),
                         FromMiddle(Engine::Get().input.HitAreaOf(collider))});
    }
  }
  return buttons;
}

std::vector<SeenText> ShownTexts() {
  DrawOrder order;
  const Rect view = View();
  std::vector<SeenText> texts;
  for (const auto& [node, opacity] : order.Renderers(Engine::Get().Root())) {
    const auto* text = dynamic_cast<const Text*>(node->GetRenderer());
    // A zero determinant means that the node is scaled to nothing along some axis, so its text has
    // no area.
    if (!text || opacity * text->color.a <= 0 || node->ToWorld().Determinant() == 0) continue;
    const Rect bounds = text->WorldBounds();
    if (text->Layout().glyphs.empty() || !bounds.Overlaps(view) || IsMaskedOut(*text)) continue;
    texts.push_back(
        {node->Path(), WordsOf(*text), Rect::Around(bounds.Centre() - Middle(), bounds.Size()), text->Fits()});
  }
  return texts;
}

// A label and a path ending count alike: if one button is labelled with the name and another's
// path ends in it, that is two matches and throws.
SeenButton FindButton(std::string_view name) {
  std::vector<SeenButton> named;
  std::string all;
  for (const SeenButton& button : ReachableButtons()) {
    if (NamesButton(name, button.label, button.path)) named.push_back(button);
    // Every reachable button is noted, matching or not, so that the error can tell which names
    // would have worked.
    all += fmt::format(" {} ({})", button.path, button.label);
  }
  if (named.size() == 1) return named.front();
  throw std::runtime_error(fmt::format("{} reachable buttons are named {}. Within reach:{}", named.size(), name, all));
}

}  // namespace brinewick
