/*
 * Reads facts from an SVG with libxml2 without drawing it. ReadOutline takes the page from the
 * root and makes a sprite of each top-level group that has an id, while ReadIds walks the whole
 * tree. Both parse the text afresh and free the tree before they return, so their results are
 * copies. Malformed input throws std::runtime_error.
 */
#include "art/sheet_outline.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace brinewick {
namespace {

constexpr double kDefaultDensity = 48;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Document Parse(const std::string& svg) {
  static std::once_flag once;
  std::call_once(once, xmlInitParser);
  // The flags forbid network access and keep libxml2 from printing faults itself; the message
  // comes from xmlGetLastError below.
  Document document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  throw std::runtime_error(error ? fmt::format("line {}: {}", error->line, error->message) : "not an XML document");
}

// xmlGetProp returns a copy that the caller must free, hence the owning pointer. An absent
// attribute gives nullopt, an empty one an empty string.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, BAD_CAST name), xmlFree);
  if (!value) return std::nullopt;
  return reinterpret_cast<const char*>(value.get());
}

/// The root's attributes are the defaults of its sprites.
std::optional<std::string> InheritedAttribute(const xmlNode* node, const char* name) {
  const auto own = Attribute(node, name);
  return own ? own : Attribute(node->parent, name);
}

// Commas count as spaces, and there must be exactly N numbers: for N = 4, "0,0 10 10" passes,
// while three numbers or a fifth word throw.
template <size_t N>
std::array<double, N> Numbers(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  std::array<double, N> numbers{};
  for (double& number : numbers) stream >> number;
  if (std::string rest; !stream || stream >> rest) {
    throw std::runtime_error(fmt::format("\"{}\" should be {} numbers", text, N));
  }
  return numbers;
}

std::array<double, 2> Translation(const std::string& transform) {
  constexpr std::string_view kOpening = "translate(";
  // The first closing bracket must also be the last character, which refuses "translate(3 4)
  // scale(2)". From "translate(3 4)" the text "3 4" goes on to Numbers.
  if (!transform.starts_with(kOpening) || transform.find(')') != transform.size() - 1) {
    throw std::runtime_error(fmt::format("a sprite may only be translated, not \"{}\"", transform));
  }
  return Numbers<2>(transform.substr(kOpening.size(), transform.size() - kOpening.size() - 1));
}

SpriteOutline ReadSprite(const xmlNode* group, std::string name) {
  SpriteOutline sprite{.name = std::move(name), .density = kDefaultDensity};
  // The pivot comes from the group alone; the other measures may come from the root.
  if (const auto transform = Attribute(group, "transform")) sprite.pivot = Translation(*transform);
  if (const auto box = InheritedAttribute(group, "data-box")) sprite.box = Numbers<4>(*box);
  if (const auto border = InheritedAttribute(group, "data-border")) sprite.border = Numbers<4>(*border);
  if (const auto density = InheritedAttribute(group, "data-density")) sprite.density = Numbers<1>(*density)[0];
  return sprite;
}

// Goes depth first, a node's id before those of its descendants. The parent's own id is not taken.
void CollectIds(xmlNode* parent, std::vector<std::string>& ids) {
  for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
    if (auto id = Attribute(node, "id")) ids.push_back(std::move(*id));
    CollectIds(node, ids);
  }
}

}  // namespace

SheetOutline ReadOutline(const std::string& svg) {
  const Document document = Parse(svg);
  xmlNode* root = xmlDocGetRootElement(document.get());
  SheetOutline outline{.viewBox = Numbers<4>(Attribute(root, "viewBox").value_or("a viewBox"))};
  if (Attribute(root, "data-shapes")) return outline;

  for (xmlNode* node = xmlFirstElementChild(root); node; node = xmlNextElementSibling(node)) {
    const auto name = Attribute(node, "id");
    if (name && xmlStrEqual(node->name, BAD_CAST "g")) outline.sprites.push_back(ReadSprite(node, *name));
  }
  return outline;
}

std::vector<std::string> ReadIds(const std::string& svg) {
  std::vector<std::string> ids;
  // The temporary document lives until the end of this statement, so the tree outlasts the walk.
  CollectIds(xmlDocGetRootElement(Parse(svg).get()), ids);
  return ids;
}

}  // namespace brinewick
