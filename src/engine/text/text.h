#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace brinewick {

/// Shows a text with the tags of `ParseMarkup`. It is laid out again only after its words or its style have changed.
class Text : public Renderer {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}, Sorting place = {});

  const std::string& GetText() const { return _text; }
  /// Pass what a player wrote through `Literal` first.
  Text& SetText(std::string_view text);
  Text& Tinted(Color tint);
  Text& Outlined(Color edgeColor) { return Edged(TextEdge::Outline(edgeColor)); }
  Text& Shadowed(Color edgeColor) { return Edged(TextEdge::Shadow(edgeColor)); }

  std::string PlainText() const { return style.richText ? WithoutTags(_text) : _text; }
  const TextLayout& Layout() const;
  /// Of the widest line as it is drawn, in the node's space.
  float Width() const { return Layout().bounds.Size().x; }
  Rect WorldBounds() const { return GetNode().ToWorld().Enclose(Layout().bounds); }
  bool Fits() const { return Layout().fits; }

  TextStyle style;
  TextEdge edge;

 private:
  Text& Edged(const TextEdge& look);
  void Draw(Painter& painter) const override;
  void CopyTo(Node& node) const override { node.Add<Text>(*this); }

  std::string _text;
  mutable TextLayout _layout;
  /// None while the layout is not that of the words.
  mutable std::optional<TextStyle> _laidOutIn;
};

/// A new child of `parent` that shows the text.
Text& AddText(Node& parent, std::string name, std::string text, Vec3 position, const TextStyle& style,
              Sorting place = {});

}  // namespace brinewick
