/*
 * Edits a label's text in place with a caret and an anchor, two byte offsets with the selection
 * between them. Typed text and keys come from the engine's input and do nothing unless this field
 * holds the focus, which all fields share. Edits go through one replacing step that updates the
 * label, puts the caret behind the new text and then tells the listeners. While the field has the
 * focus, each late update places the caret and the selection band from the label's caret stops.
 */
#include "engine/text/text_field.h"

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/text/utf8.h"

namespace brinewick {
namespace {

constexpr double kBlinkSeconds = 1;
// In ems.
constexpr float kCaretWidth = 0.07f;
constexpr float kCaretBottom = -0.1f;
constexpr float kCaretTop = 0.82f;
/// The band behind a selection, in ems: about the height of the capitals, with room above and below.
constexpr float kSelectionHeight = 1.05f;
constexpr float kSelectionMiddle = 0.36f;
constexpr Color kSelectionColor = Color::Hex(0x66AEC9, 0.45f);
constexpr float kSelectionDepth = 0.01f;

}  // namespace

// The band lies a little deeper than the text, so that it is drawn under it and under the caret.
TextField::TextField(Text& label)
    : _label(label),
      _selectionBand(label.GetNode().AddChild("Selection").SetPosition({0, 0, kSelectionDepth}).Add<LineRenderer>()),
      _caretLine(label.GetNode().AddChild("Caret").Add<LineRenderer>()) {
  // Without tags each character of the text has its own caret stop, so a count of characters
  // serves as the index of a stop.
  _label.style.richText = false;
  _label.style.wrap = false;
  _selectionBand.SetEnabled(false);
  _caretLine.SetEnabled(false);
}

void TextField::OnCreate() {
  Input& input = Engine::Get().input;
  input.OnTextTyped.Add(*this, &TextField::Type);
  input.OnKeyPressed.Add(*this, &TextField::Press);
}

void TextField::SetText(std::string_view text) {
  if (text != GetText()) Replace(0, GetText().size(), text);
}

void TextField::BeginEdit() {
  if (Focused() == this || !IsActiveAndEnabled()) return;
  // The other field must end while it still has the focus, or its `EndEdit` would return at once
  // and leave its caret showing.
  if (Focused()) Focused()->EndEdit();
  _focused = *this;
  _textBeforeEdit = GetText();
  SelectAll();
  // Listens only during the edit. A finger on this field's own collider is let through, as it
  // moves the caret.
  Engine::Get().input.OnFingerDown.Add(*this, [this](const Touch& touch) {
    if (Engine::Get().input.ColliderAt(touch.worldPosition) != GetNode().GetCollider()) EndEdit();
  });
}

void TextField::EndEdit() {
  if (Focused() != this) return;
  // The focus goes first, so that a listener below which hides the field or ends the edit again
  // finds nothing left to end.
  _focused = nullptr;
  MoveCaret(_caret);
  _selectionBand.SetEnabled(false);
  _caretLine.SetEnabled(false);
  Engine::Get().input.OnFingerDown.Remove(*this);
  OnEndEdit.Invoke(std::string(GetText()));
}

void TextField::SelectAll() {
  // `MoveCaret` takes the anchor along, so the anchor can go back to the start only afterwards.
  MoveCaret(GetText().size());
  _anchor = 0;
}

void TextField::OnPointerDown(const Touch& touch) {
  // The tap that opens the field leaves all of it selected.
  if (Focused() != this) return BeginEdit();
  const float x = GetNode().ToWorld().Inverse()(touch.worldPosition).x;
  const std::vector<Vec2>& stops = _label.Layout().caretStops;
  size_t offset = 0;
  // The caret passes a character when the tap lies beyond the middle between its two stops: with
  // stops at 0, 10 and 20, a tap at 12 is past 5 but not 15, and lands behind the first character.
  for (size_t i = 0; i + 1 < stops.size() && x > (stops[i].x + stops[i + 1].x) / 2; ++i) {
    offset = NextCharacter(GetText(), offset);
  }
  MoveCaret(offset);
}

void TextField::LateUpdate() {
  if (Focused() != this) return;
  ShowSelection();
  const TextLayout& layout = _label.Layout();
  // Offsets are in bytes and stops go by characters: behind a letter of two bytes, offset 2 means
  // stop 1.
  const Vec2 stop = layout.caretStops[CountCharacters(std::string_view(GetText()).substr(0, _caret))];
  const float em = _label.style.size * kUnitsPerPoint * layout.scale;
  _caretLine.from = stop + Vec2{0, kCaretBottom * em};
  _caretLine.to = stop + Vec2{0, kCaretTop * em};
  _caretLine.width = kCaretWidth * em;
  _caretLine.color = _label.color;
  _caretLine.sorting = _label.sorting;
  // Shown for the first half of each second since the last move, so the caret stays lit while the
  // player types.
  _caretLine.SetEnabled(std::fmod(Time::RealNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::Type(std::string_view typed) {
  // The focus is asked for again at each character, since a listener of `OnValueChanged` may end
  // the edit midway.
  while (Focused() == this && !typed.empty()) {
    const std::string_view bytes = typed.substr(0, NextCharacter(typed, 0));
    const char32_t character = TakeCharacter(typed);
    if (IsUnwritable(character)) continue;
    const std::string_view selected =
        std::string_view(GetText()).substr(SelectionStart(), SelectionEnd() - SelectionStart());
    // Selected characters do not count, as the next one typed replaces them: at a limit of 100, a
    // full text with 3 selected takes 3 more.
    if (CountCharacters(GetText()) - CountCharacters(selected) >= characterLimit) return;
    Replace(SelectionStart(), SelectionEnd(), bytes);
  }
}

void TextField::Press(Key key) {
  if (Focused() != this) return;
  const size_t before = PreviousCharacter(GetText(), _caret);
  const size_t after = NextCharacter(GetText(), _caret);
  const bool selected = _anchor != _caret;
  switch (key) {
    // With a selection, the keys that delete take it away, and the arrows go to its ends.
    case Key::Backspace: return selected ? Replace(SelectionStart(), SelectionEnd(), "") : Replace(before, _caret, "");
    case Key::Delete: return selected ? Replace(SelectionStart(), SelectionEnd(), "") : Replace(_caret, after, "");
    case Key::Left: return MoveCaret(selected ? SelectionStart() : before);
    case Key::Right: return MoveCaret(selected ? SelectionEnd() : after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(GetText().size());
    // Goes back to the text from before the edit, which listeners hear of only if it differs, and
    // then ends like Enter.
    case Key::Escape: SetText(_textBeforeEdit); [[fallthrough]];
    case Key::Enter: return EndEdit();
  }
}

void TextField::Replace(size_t from, size_t to, std::string_view with) {
  if (from == to && with.empty()) return;
  const std::string changed = std::string(GetText()).replace(from, to - from, with);
  _label.SetText(changed);
  // The caret moves before the event, so listeners find it already in line with the new text.
  MoveCaret(from + with.size());
  OnValueChanged.Invoke(changed);
}

void TextField::MoveCaret(size_t offset) {
  _caret = _anchor = offset;
  _caretMovedAt = Time::RealNow();
}

void TextField::ShowSelection() {
  _selectionBand.SetEnabled(_anchor != _caret);
  if (_anchor == _caret) return;
  const TextLayout& layout = _label.Layout();
  const std::string_view text = GetText();
  const Vec2 start = layout.caretStops[CountCharacters(text.substr(0, SelectionStart()))];
  const Vec2 end = layout.caretStops[CountCharacters(text.substr(0, SelectionEnd()))];
  const float em = _label.style.size * kUnitsPerPoint * layout.scale;
  // The line's round ends reach out by half its width, so the band begins and ends that much inside.
  const float inset = std::min(kSelectionHeight * em, end.x - start.x) / 2;
  _selectionBand.from = start + Vec2{inset, kSelectionMiddle * em};
  // When the selection is narrower than the band is high, both ends meet in its middle; the
  // maximum keeps rounding from swapping them.
  _selectionBand.to = Vec2{std::max(end.x - inset, start.x + inset), end.y + kSelectionMiddle * em};
  _selectionBand.width = kSelectionHeight * em;
  _selectionBand.color = kSelectionColor;
  _selectionBand.sorting = _label.sorting;
}

TextField& AddTextField(Node& parent, std::string name, Vec3 position, const TextStyle& style, Sorting place) {
  Text& label = AddText(parent, std::move(name), "", position, style, place);
  // The pivot is the point of the box that lies on the node: at 0.5 the collider is centred there,
  // at 0 its centre is half a box to the right and up.
  const Vec2 centre{(0.5f - style.pivot.x) * style.box.x, (0.5f - style.pivot.y) * style.box.y};
  label.GetNode().Add<BoxCollider>(style.box, centre);
  return label.GetNode().Add<TextField>(label);
}

}  // namespace brinewick
