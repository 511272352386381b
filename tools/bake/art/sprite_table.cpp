/*
 * Turns a text table into SVG sheets by pasting markup together. ComposeSheets splits the table
 * into lines of words and feeds them in order to a Composer, whose state carries over: libraries,
 * phrases, density and axis last until the end, while the prefix, colours and collected sprites
 * belong to the current group. A new group or the end of the table closes the group and emits its
 * sheet. Because lines act at once, a shape, phrase or colour must be defined above its first use.
 */
#include "art/sprite_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "art/files.h"
#include "art/sheet_outline.h"

namespace brinewick {
namespace {

using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;

// Drops what follows "//" and sets brackets apart, keeping an opening one on its word: "leaf(dot)"
// gives "leaf(", "dot" and ")". AddSprite counts depth by these forms.
Words Split(const std::string& line) {
  std::string spaced;
  for (const char letter : line.substr(0, line.find("//"))) {
    if (letter == ')') spaced += ' ';
    spaced += letter;
    if (letter == '(') spaced += ' ';
  }
  std::istringstream stream(spaced);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Gives the name back so that a lookup can be checked in place, with a clearer message than the
// one from the map's at().
template <class Map>
const std::string& Known(const Map& known, const std::string& name, const char* kind) {
  if (!known.contains(name)) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
  return name;
}

/// Turns the lines of a table into sheets.
class Composer {
 public:
  explicit Composer(std::filesystem::path table) : _table(std::move(table)) {}

  // A missing argument makes at() throw, and ComposeSheets adds the line number. A line that
  // matches no keyword or definition is taken as sprites.
  void Read(const Words& line) {
    if (line.empty()) return;
    const std::string& first = line[0];
    if (first == "shapes") return AddLibrary(_table.parent_path() / line.at(1));
    if (first == "density") return void(_density = line.at(1));
    if (first == "axis") return void(_axis = std::stod(line.at(1)));
    if (first == "group") return StartGroup(line.at(1), Expand(WordSpan(line).subspan(2)));
    if (first.starts_with('$') && line.size() > 2 && line[1] == "=") {
      // The phrase is expanded when it is defined, so redefining a phrase that it uses does not
      // change it afterwards.
      return void(_phrases[first] = Expand(WordSpan(line).subspan(2)));
    }
    AddSprites(line);
  }

  std::vector<Sheet> Finish() {
    EndGroup();
    return std::move(_sheets);
  }

 private:
  void AddLibrary(const std::filesystem::path& file) {
    const std::string svg = ReadSource(file);
    // All libraries end up in the same document, where an id must be unique for a use element to
    // find its shape.
    for (const std::string& id : ReadIds(svg)) {
      if (!_shapes.insert(id).second) throw std::runtime_error(fmt::format("there are two shapes \"{}\"", id));
    }
    // Skips what precedes the root, such as an XML declaration, which may not stand inside another
    // document.
    _libraries += svg.substr(svg.find("<svg"));
  }

  Words Expand(WordSpan words) const {
    Words expanded;
    for (const std::string& word : words) {
      // One level of replacement is enough, since stored phrases are already expanded.
      const Words meaning = word.starts_with('$') ? _phrases.at(Known(_phrases, word, "phrase")) : Words{word};
      expanded.insert(expanded.end(), meaning.begin(), meaning.end());
    }
    return expanded;
  }

  std::string Colour(const std::string& word) const {
    return word.starts_with('#') ? word : _colours.at(Known(_colours, word, "colour"));
  }

  void StartGroup(const std::string& prefix, const Words& colours) {
    EndGroup();
    _prefix = prefix;
    _colours.clear();
    for (const std::string& word : colours) {
      const size_t equals = word.find('=');
      // Colour looks among the colours set so far, so in "leaf=#3a5 rim=leaf" the rim also becomes
      // #3a5.
      _colours[word.substr(0, equals)] = Colour(word.substr(equals + 1));
    }
  }

  void EndGroup() {
    // A group without sprites gives no sheet.
    if (_sprites.empty()) return;
    // Every sprite lies in the middle of the page, which cuts off what reaches beyond it.
    _sheets.push_back({_table, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1400 1400">)"
                                           "<defs>{}</defs>{}</svg>",
                                           _libraries, _sprites)});
    _sprites.clear();
    // Clip ids need to be unique only within one document, so the count starts again.
    _clips = 0;
  }

  /// Names without a recipe of their own take the phrase of the same name.
  void AddSprites(const Words& line) {
    const Words words = Expand(line);
    const auto equals = std::find(words.begin(), words.end(), "=");
    for (const std::string& part : WordSpan(words.begin(), equals)) {
      const Words layers = equals == words.end() ? Expand(Words{"$" + part}) : Words(equals + 1, words.end());
      std::string name = _prefix + "_" + part;
      // An asterisk makes a pair: with the prefix "bird", the part "wing_*" gives "bird_wing_R"
      // and then "bird_wing_L". The replacement is one letter long, so the position still holds
      // for the second name.
      if (const size_t side = name.find('*'); side != std::string::npos) {
        AddSprite(name.replace(side, 1, "R"), layers);
        name[side] = 'L';
      }
      AddSprite(name, layers);
    }
  }

  void AddSprite(const std::string& name, const Words& layers) {
    // The added underscore lets an L at the end of the name match as well as one in the middle.
    const bool isLeft = (name + "_").find("_L_") != std::string::npos;
    // The raw string has a delimiter of its own because the markup contains a bracket followed by
    // a quotation mark, which would end a plain one.
    _sprites += fmt::format(R"svg(<g id="{}" transform="translate(700 700)" data-density="{}">)svg", name, _density);
    int depth = 0;
    for (const std::string& word : layers) {
      depth += word.ends_with('(') - (word == ")");
      // A closing bracket too many leaves the depth at -1, which the check after the loop reports.
      if (depth < 0) break;
      _sprites += word == ")" ? "</g></g></g>" : word.starts_with('&') ? Twins(word, isLeft) : Layer(word, isLeft);
    }
    if (depth != 0) throw std::runtime_error("the brackets do not match");
    _sprites += "</g>";
  }

  // Draws the layer and its mirror image about x = _axis, since the transform takes x to 2 * _axis
  // - x: with an axis of 5, 8 lands on 2. An opening bracket would leave groups open in both
  // copies, so it is refused.
  std::string Twins(const std::string& word, bool isLeft) {
    if (word.ends_with('(')) throw std::runtime_error("a twinned layer cannot hold others");
    return fmt::format(R"svg({0}<g transform="translate({1} 0) scale(-1 1)">{0}</g>)svg", Layer(word.substr(1), isLeft),
                       2 * _axis);
  }

  /// One layer is written [~]shape[:colour][@x,y[,scale[,degrees]]][(]. The bracket leaves three groups open.
  std::string Layer(const std::string& word, bool isLeft) {
    static const std::regex kForm(
        R"((~)?([\w-]+)(?::(#?\w+))?(?:@([-.\d]+),([-.\d]+)(?:,([-.\d]+))?(?:,([-.\d]+))?)?(\()?)");
    std::smatch field;
    if (!std::regex_match(word, field, kForm)) throw std::runtime_error(fmt::format("\"{}\" is not a layer", word));
    const auto number = [&](int index, const char* fallback) {
      return field[index].matched ? field.str(index) : fallback;
    };

    const std::string shape = fmt::format(R"(<use href="#{}"/>)", Known(_shapes, field.str(2), "shape"));
    const std::string paint = field[3].matched ? fmt::format(R"( fill="{0}" color="{0}")", Colour(field[3])) : "";
    // SVG applies these from right to left: rotate, scale, move, then mirror. The mirror therefore
    // flips the offset too, and "~wing@10,0" sits at -10 in a left sprite.
    const std::string opening = fmt::format(
        R"svg(<g transform="scale({} 1) translate({} {}) scale({}) rotate({})"{}>)svg",
        field[1].matched && isLeft ? -1 : 1, number(4, "0"), number(5, "0"), number(6, "1"), number(7, "0"), paint);
    if (!field[8].matched) return opening + shape + "</g>";
    // The opacity has the layers flattened before they are cut out, or the lower ones would show along the edge.
    return fmt::format(
        R"svg({0}<clipPath id="cut-{1}">{2}</clipPath><g clip-path="url(#cut-{1})"><g opacity=".9999">)svg"
        R"(<g stroke="currentColor" stroke-width="12">{2}</g>)",
        opening, _clips++, shape);
  }

  std::filesystem::path _table;
  std::string _libraries;
  std::set<std::string> _shapes;
  std::map<std::string, Words> _phrases;
  std::string _density = "48";
  double _axis = 0;
  std::vector<Sheet> _sheets;

  std::string _prefix;
  std::map<std::string, std::string> _colours;
  std::string _sprites;
  int _clips = 0;
};

}  // namespace

std::vector<Sheet> ComposeSheets(const std::filesystem::path& table) {
  Composer composer(table);
  std::istringstream lines(ReadSource(table));
  // Blank lines and comments are counted too, so the number matches the one in an editor.
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      composer.Read(Split(line));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return composer.Finish();
}

}  // namespace brinewick
