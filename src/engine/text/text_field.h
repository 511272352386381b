#pragma once

#include "engine/event.h"
#include "engine/input/touch.h"
#include "engine/text/text.h"

namespace brinewick {

class LineRenderer;
enum class Key;

/// Lets the player edit the one line of a `Text` on the same node, which is shown literally. A tap on the node's
/// collider begins the edit; Enter, Escape, a tap elsewhere or hiding the field ends it.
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

  /// No more characters than this can be typed.
  size_t characterLimit = 100;
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

 private:
  void OnCreate() override;
  void OnDisable() override { EndEdit(); }
  void LateUpdate() override;
  void OnPointerDown(const Touch& touch) override;

  void Type(std::string_view typed);
  void Press(Key key);
  void Replace(size_t from, size_t to, std::string_view with);
  void MoveCaret(size_t offset);

  static inline Handle<TextField> _focused;

  Text& _label;
  LineRenderer& _caretLine;
  /// In bytes.
  size_t _caret = 0;
  double _caretMovedAt = 0;
  std::string _textBeforeEdit;
};

/// A new child of `parent` with a text, a collider the size of the style's box, and the field.
TextField& AddTextField(Node& parent, std::string name, Vec3 position, const TextStyle& style, Sorting place = {});

}  // namespace brinewick
