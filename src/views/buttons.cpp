/*
 * Builds buttons in layers. Each pressable node gets a collider and a `GameButton`; one with a
 * face also gets a `ButtonLook`, which refits collider and caption in its late update. Code that
 * holds a button may therefore change the face's sprite or size directly, as `ShowTwoPrices` does,
 * and leave the rest to follow. A tap area has no face, so its collider keeps the size it was
 * given.
 */
#include "views/buttons.h"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr float kSunkScale = 0.94f;
/// A face's lip and shadow lie at its foot, so its top is centred this far above the pivot.
constexpr float kFaceRise = 0.19f;
constexpr Vec2 kCaptionMargins{0.8f, 0.5f};
/// Two rows of prices need a taller button than a caption alone; a button already tall enough keeps its height.
constexpr float kOnePriceHeight = 2.5f, kTwoPriceHeight = 2.9f, kTallEnough = 2.6f;

/// Sinks a button under the finger, and keeps its collider and caption fitted to its face.
class ButtonLook : public Component {
 public:
  // Fits at once, so that collider and caption are right before the first late update.
  explicit ButtonLook(const Button& parts) : _parts(parts) { Fit(); }

 private:
  void LateUpdate() override {
    Sink(_parts.button->IsPressed());
    Fit();
  }
  // A button disabled in mid-press gets its resting scale back.
  void OnDisable() override { Sink(false); }

  void Sink(bool sunk) {
    // `_restScale` holds a value exactly while the button is sunk, so only a change of state gets
    // past here. Sinking twice would take the sunk scale for the resting one.
    if (sunk == _restScale.has_value()) return;
    Node& node = GetNode();
    if (sunk) {
      _restScale = node.Scale();
      node.SetScale(*_restScale * kSunkScale);
      return;
    }
    // A scale that the button's owner has set meanwhile stays.
    if (node.Scale() == *_restScale * kSunkScale) node.SetScale(*_restScale);
    _restScale.reset();
  }

  void Fit() {
    if (!_parts.face->sprite) return;
    const Rect face = _parts.face->LocalBounds();
    // While the button is sunk, a face 4.7 wide gets a collider 5 wide, which the node's scale of
    // 0.94 brings back to 4.7.
    BoxCollider& collider = *_parts.GetNode().GetCollider();
    // The collider does not sink, or a finger at its edge would slip off.
    collider.size = face.Size() / (_restScale ? kSunkScale : 1);
    collider.offset = face.Centre();
    // Written only when the face's size changes, so a box set by other code lasts until then. A
    // face of 5 by 2.8 leaves the caption 4.2 by 2.3.
    if (_parts.caption && face.Size() != _fittedSize) _parts.caption->style.box = face.Size() - kCaptionMargins;
    _fittedSize = face.Size();
  }

  Button _parts;
  std::optional<Vec3> _restScale;
  Vec2 _fittedSize;
};

GameButton& MakePressable(Node& node, Vec2 size, int order, ButtonAction action) {
  AddCollider(node, size, order);
  auto& button = node.Add<GameButton>(ButtonCode::None, &sounds::kButtonClick);
  // An empty action is not installed, so the button's own response to a press stays in force.
  if (action) button.OverrideCallback(std::move(action));
  return button;
}

Button MakeButton(SpriteRenderer& face, Text* caption, ButtonAction action) {
  const Button parts{&MakePressable(face.GetNode(), face.size, face.sorting.order, std::move(action)), &face, caption};
  // Must follow `MakePressable`, because the constructor of `ButtonLook` already writes to the
  // collider made there.
  face.GetNode().Add<ButtonLook>(parts);
  return parts;
}

}  // namespace

ButtonAction Clicking(ButtonAction action) {
  // `action` must not be empty: calling an empty `std::function` throws, and the wrapper itself
  // never looks empty to `MakePressable`.
  return [action = std::move(action)] {
    sounds::kButtonClick.Play();
    action();
  };
}

const Sprite* FaceSprite(ButtonFace face) {
  // In the order of `ButtonFace`, whose value is the index; a new face needs its sprite at the
  // same place.
  static constexpr std::array kSprites{"GreenButtonWithLines", "OrangeBtnWithLines", "YellowBtnWithLines",
                                       "BlueButtonWithLines",  "RedButton",          "GrayButtonWithLines"};
  return GetSprite(kSprites.at(static_cast<std::size_t>(face)));
}

Button AddTextButton(Node& parent, std::string name, ButtonFace face, std::string_view caption, Vec2 at, Vec2 size,
                     int order, ButtonAction action, float fontSize) {
  SpriteRenderer& sprite = AddSliced(parent, std::move(name), FaceSprite(face), at, size, order);
  // As a child of the face, the caption sinks with it. The size given here is soon replaced by the
  // fitted box.
  Text& text = AddLabel(sprite.GetNode(), "Caption", caption, {0, kFaceRise}, size, order + 1, Caption(fontSize));
  text.style.wrap = false;
  return MakeButton(sprite, &text, std::move(action));
}

Button AddIconButton(Node& parent, std::string name, const Sprite* icon, Vec2 at, int order, ButtonAction action) {
  return MakeButton(AddSprite(parent, std::move(name), icon, at, order), nullptr, std::move(action));
}

Button AddRoundButton(Node& parent, std::string name, Glyph glyph, Vec2 at, int order, ButtonAction action) {
  struct Look {
    const char* disc;
    const char* glyph;
    float turn = 0;
  };
  // In the order of `Glyph`. The last entry, `Next`, is the arrow of `Previous` turned by half a
  // circle.
  static constexpr std::array<Look, 7> kLooks{{{"RoundButtonRed", "GlyphCross"},
                                               {"RoundButtonRed", "GlyphBack"},
                                               {"RoundButtonRed", "GlyphMinus"},
                                               {"RoundButtonGreen", "GlyphPlus"},
                                               {"RoundButtonGreen", "GlyphCheck"},
                                               {"RoundButtonBlue", "GlyphBack"},
                                               {"RoundButtonBlue", "GlyphBack", 180}}};
  const Look& look = kLooks.at(static_cast<std::size_t>(glyph));
  const Button button = AddIconButton(parent, std::move(name), GetSprite(look.disc), at, order, std::move(action));
  AddSprite(button.GetNode(), "Glyph", GetSprite(look.glyph), {0, 0.04f}, order + 1).GetNode().SetRotation(look.turn);
  return button;
}

GameButton& AddTapArea(Node& parent, std::string name, Vec2 at, Vec2 size, int order, ButtonAction action) {
  return MakePressable(parent.AddChild(std::move(name), at), size, order, std::move(action));
}

TwoPriceButton AddTwoPriceButton(Node& parent, std::string name, Vec2 at, Vec2 size, int order, ButtonAction action) {
  const Button button =
      AddTextButton(parent, std::move(name), ButtonFace::Green, "", at, size, order, std::move(action));
  // The rows sit 0.46 above and below the face's centre, at heights 0.65 and -0.27. `ButtonLook`
  // does not know them, so their boxes keep this size when the face changes.
  const auto addRow = [&](const char* rowName, float y) {
    Text& row = AddLabel(button.GetNode(), rowName, "", {1.55f, kFaceRise + y}, {2.5f, 1}, order + 1, Caption());
    row.style.align = Align::Left;
    row.style.wrap = false;
    return &row;
  };
  return {button.face, button.caption, addRow("GoldRow", 0.46f), addRow("GemRow", -0.46f)};
}

void ShowTwoPrices(const TwoPriceButton& button, int gems, int gold) {
  const bool priced = gems >= 0 && gold >= 0;
  const GameData& purse = GameManager::Instance().gameData;
  // Being short of one currency is enough: with 10 gems and 400 gold, a price of 10 gems and 500
  // gold turns the button red.
  const bool isShort = priced && (purse.gems < gems || purse.gold < gold);
  button.face->sprite = isShort ? Art().RedButton : Art().GreenButtonWithLines;
  // With prices, a button 2.5 tall grows to 2.9 and one of 2.6 or more stays as it is. Without
  // them the height becomes 2.5.
  if (!priced) {
    button.face->size.y = kOnePriceHeight;
  } else if (button.face->size.y < kTallEnough) {
    button.face->size.y = kTwoPriceHeight;
  }
  button.goldRow->SetText(priced ? fmt::format("{} {}", GorbTools::InlineSprite0_At28, gold) : "");
  button.gemRow->SetText(priced ? fmt::format("{} {}", GorbTools::InlineSprite2_At28, gems) : "");
  // The caption's text and colour stay as they were, also when they come from an earlier price.
  if (!priced) return;

  Show(*button.face, true);
  button.caption->SetText(fmt::format("<line-indent=-47%>{}", UiText("Generic", "BuyBtn")));
  for (Text* text : {button.caption, button.goldRow, button.gemRow}) {
    // White as soon as either price is above zero; dark green only when both are zero.
    text->color = gems > 0 || gold > 0 ? kWhite : Art().PanelBottomBtnDarkGreen;
  }
}

}  // namespace brinewick
