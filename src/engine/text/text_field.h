#pragma once

#include <algorithm>

#include "engine/event.h"
#include "engine/input/touch.h"
#include "engine/text/text.h"

namespace brinewick {

class LineRenderer;
enum class Key;

/// Lets the player edit the one line of a `Text` on the same node, which is shown literally. A tap on the node's
/// collider begins the edit with the whole text selected, so that typing replaces it; a second tap puts the caret
/// there. Enter, Escape, a tap elsewhere or hiding the field ends it. Every change, whether it comes from keys or from
/// the system's own keyboard, goes through `Type` and `Press`.
class TextField : public Component, public PointerHandler {
 public:
  explicit TextField(Text& label);

  /// The field that is being edited, or none.
  static TextField* Focused() { return _focused.Get(); }

  Text& Label() const { return _label; }
  const std::string& GetText() const { return _label.GetText(); }
  /// Raises `OnValueChanged` when the text is another.
  void SetText(std::string_view text);
  void BeginEdit();
  void EndEdit();
  /// What typing replaces, in bytes; empty when nothing is selected.
  size_t SelectionStart() const { return std::min(_anchor, _caret); }
  size_t SelectionEnd() const { return std::max(_anchor, _caret); }
  void SelectAll();
  /// Puts in what was typed, over the selection, as far as the limit allows.
  void Type(std::string_view typed);
  void Press(Key key);

  /// No more characters than this can be typed.
  size_t characterLimit = 100;
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

 private:
  void OnCreate() override;
  void OnDisable() override { EndEdit(); }
  void LateUpdate() override;
  void OnPointerDown(const Touch& touch) override;

  void Replace(size_t from, size_t to, std::string_view with);
  void MoveCaret(size_t offset);
  void ShowSelection();

  static inline Handle<TextField> _focused;

  Text& _label;
  LineRenderer& _selectionBand;
  LineRenderer& _caretLine;
  /// In bytes. The selection runs from the anchor to the caret.
  size_t _caret = 0;
  size_t _anchor = 0;
  double _caretMovedAt = 0;
  std::string _textBeforeEdit;
};

/// A new child of `parent` with a text, a collider the size of the style's box, and the field.
TextField& AddTextField(Node& parent, std::string name, Vec3 position, const TextStyle& style, Sorting place = {});

}  // namespace brinewick
