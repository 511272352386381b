/*
 * Turns tagged text into characters that each carry their whole style, and also escapes or strips
 * tags. One walk goes through the text, taking a tag or a character at a time: style tags push to
 * or pop from a stack for each kind, and a shown character copies the tops of those stacks.
 * Parsing and stripping share the walk, so they agree on what counts as a tag.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <cmath>

#include "engine/text/number_chars.h"
#include "engine/text/utf8.h"

namespace brinewick {
namespace {

// It has the form of a tag itself, so it turns back into a bracket only where rich text is on.
constexpr std::string_view kEscapedBracket = "<lt>";

struct Tag {
  std::string_view name;
  std::string_view value;
  bool closing = false;
  size_t length = 0;
};

// A second `<` before the `>` means no tag: in "< <b>" the first bracket stays text, and the tag
// after it is still found later.
std::optional<Tag> TagAtStart(std::string_view text) {
  if (!text.starts_with('<')) return {};
  const size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return {};

  // The length is taken before the name is cut down. "<size=36>" ends as name "size", value "36"
  // and length 9.
  Tag tag{.name = text.substr(1, end - 1), .length = end + 1};
  tag.closing = tag.name.starts_with('/');
  if (tag.closing) tag.name.remove_prefix(1);
  if (const size_t equals = tag.name.find('='); equals != text.npos) {
    tag.value = tag.name.substr(equals + 1);
    tag.name = tag.name.substr(0, equals);
  }
  return tag;
}

// The number must fill everything before the unit: "-40%" with a factor of 0.01 gives -0.4, while
// "%" and "40 %" give none.
std::optional<float> ParseNumber(std::string_view text, std::string_view unit, float factor) {
  if (!text.ends_with(unit)) return {};
  const char* end = text.data() + text.size() - unit.size();
  float number = 0;
  const auto result = FromChars(text.data(), end, number);
  // "inf" and "nan" can be read as numbers too, and would spoil every position computed from them.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return {};
  return number * factor;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
  const char* end = text.data() + text.size();
  unsigned digits = 0;
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};

  // The short form has 4 bits to a channel and is divided by 15, the long one 8 bits and 255, so
  // "#fff" and "#ffffff" are the same white.
  const int bits = text.size() == 4 ? 4 : 8;
  const unsigned full = (1u << bits) - 1;
  const auto channel = [&](int index) { return static_cast<float>(digits >> (bits * index) & full) / full; };
  return Color{channel(2), channel(1), channel(0), 1};
}

/// The values that the open tags of one kind have set, so that closing one brings back the one before.
template <class T>
class Nesting {
 public:
  /// False when an opening tag has no usable value.
  bool Apply(const Tag& tag, const std::optional<T>& value) {
    // A closing tag with nothing open still counts as applied, so it is not shown.
    if (tag.closing) {
      if (!_values.empty()) _values.pop_back();
      return true;
    }
    if (value) _values.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Current() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

 private:
  std::vector<T> _values;
};

class OpenTags {
 public:
  /// False when the tag is none that sets a style.
  bool Apply(const Tag& tag) {
    if (tag.name == "size") return _size.Apply(tag, ParseNumber(tag.value, "", 1));
    if (tag.name == "color") return _color.Apply(tag, ParseColor(tag.value));
    if (tag.name == "b") return _bold.Apply(tag, true);
    if (tag.name == "voffset") return _rise.Apply(tag, ParseNumber(tag.value, "em", 1));
    if (tag.name == "line-indent") return _indent.Apply(tag, ParseNumber(tag.value, "%", 0.01f));
    if (tag.name == "line-height") return _lineHeight.Apply(tag, ParseNumber(tag.value, "%", 0.01f));
    return false;
  }

  CharacterStyle Style(float size) const {
    return {.size = _size.Current().value_or(size),
            .color = _color.Current(),
            .bold = _bold.Current().value_or(false),
            .rise = _rise.Current().value_or(0),
            .indent = _indent.Current().value_or(0),
            .lineHeight = _lineHeight.Current().value_or(1)};
  }

 private:
  Nesting<float> _size, _rise, _indent, _lineHeight;
  Nesting<Color> _color;
  Nesting<bool> _bold;
};

/// Calls `letter` with the bytes of each character that is shown, and `sprite` with the value of each sprite tag.
void Walk(std::string_view text, bool richText, OpenTags& open, auto letter, auto sprite) {
  while (!text.empty()) {
    const auto tag = richText ? TagAtStart(text) : std::nullopt;
    size_t length = tag ? tag->length : 0;
    if (tag && text.starts_with(kEscapedBracket)) {
      letter("<");
    } else if (tag && tag->name == "sprite" && !tag->value.empty()) {
      sprite(tag->value);
    } else if (!tag || !open.Apply(*tag)) {
      // A tag that sets nothing loses only its bracket here and the rest follows on the next
      // rounds, so "<x>" shows as three characters.
      length = NextCharacter(text, 0);
      letter(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, float size, bool richText) {
  std::vector<StyledCharacter> characters;
  // Every character or sprite takes up at least one byte of the text, so this is room enough.
  characters.reserve(text.size());
  OpenTags open;
  Walk(
      text, richText, open,
      [&](std::string_view bytes) {
        characters.push_back({TakeCharacter(bytes), {}, open.Style(size)});
      },
      [&](std::string_view sprite) {
        characters.push_back({0, sprite, open.Style(size)});
      });
  return characters;
}

std::string Literal(std::string_view text) {
  std::string markup;
  // No tag can begin without `<`, so nothing else needs escaping: "a<b>" becomes "a<lt>b>".
  for (const char& byte : text) markup += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
  return markup;
}

std::string WithoutTags(std::string_view markup) {
  std::string plain;
  // No style is read from these; they tell which tags take effect, since the others stay in the
  // plain text.
  OpenTags open;
  Walk(
      markup, true, open, [&](std::string_view bytes) { plain += bytes; }, [](std::string_view) {});
  return plain;
}

}  // namespace brinewick
