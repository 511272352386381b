#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace brinewick {

/// A node of the text tree: a text when it has no members.
struct TextNode {
  std::map<std::string, TextNode, std::less<>> members;
  std::optional<std::string> text;
};

/// Every key that a language file may fill, with no texts yet.
TextNode MakeTextKeyTree();

}  // namespace brinewick
