#pragma once

#include <functional>

#include "foundation/ui/game_button.h"
#include "views/widgets.h"

// Buttons are built like the widgets of views/widgets.h, and use `order` and the one above it. A button sinks while it
// is pressed, and its collider and caption follow its face when that is given another size or sprite.
namespace brinewick {

/// What a press does. It runs in silence; see `Clicking`. With none the button clicks and sends its `buttonCode`.
using ButtonAction = std::function<void()>;
/// `action`, after the usual click.
ButtonAction Clicking(ButtonAction action);

/// The parts of a button. The face and the `GameButton` are on the same node.
struct Button {
  GameButton* button = nullptr;
  SpriteRenderer* face = nullptr;
  /// Only a text button has one.
  Text* caption = nullptr;

  Node& GetNode() const { return face->GetNode(); }
};

/// Green confirms, orange acts, yellow costs gems, blue edits, red cannot be paid for, and gray does nothing.
enum class ButtonFace { Green, Orange, Yellow, Blue, Red, Gray };
const Sprite* FaceSprite(ButtonFace face);

/// At least 1.5 units tall. For a price, write the icon into the caption: `"<sprite=2> 25"`.
Button AddTextButton(Node& parent, std::string name, ButtonFace face, std::string_view caption, Vec2 at, Vec2 size,
                     int order, ButtonAction action = nullptr, float fontSize = fonts::kButton);
/// Any sprite as a button.
Button AddIconButton(Node& parent, std::string name, const Sprite* icon, Vec2 at, int order,
                     ButtonAction action = nullptr);

/// `Cross`, `Back` and `Minus` are red, `Check` and `Plus` green, `Previous` and `Next` blue.
enum class Glyph { Cross, Back, Minus, Plus, Check, Previous, Next };
/// 2.25 units across.
Button AddRoundButton(Node& parent, std::string name, Glyph glyph, Vec2 at, int order, ButtonAction action = nullptr);

/// A button that shows nothing.
GameButton& AddTapArea(Node& parent, std::string name, Vec2 at, Vec2 size, int order, ButtonAction action = nullptr);

/// A green text button that can also ask for gold and gems at once.
struct TwoPriceButton {
  SpriteRenderer* face;
  Text* caption;
  Text* goldRow;
  Text* gemRow;
};
TwoPriceButton AddTwoPriceButton(Node& parent, std::string name, Vec2 at, Vec2 size, int order,
                                 ButtonAction action = nullptr);
/// Writes "buy" and both prices, on red when the player is short of either. A negative price makes it a plain green
/// button again, whose caption is left to the caller.
void ShowTwoPrices(const TwoPriceButton& button, int gems, int gold);

}  // namespace brinewick
