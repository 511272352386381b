/*
 * Fills the catalogue's tables from two data sheets. LoadSheet walks the records, lets the markers
 * choose a loader for the current section and hands it the rows whose code resolves; the loader
 * builds one entry, files it and returns a line for the log. The order of rows matters for coats,
 * which are refused until their kind is loaded. Unreadable numbers fall back to a default, while a
 * missing column or a misplaced coat throws and ends the load, leaving the entries before it in
 * place.
 */
#include "core/catalogue.h"

#include <cmath>
#include <functional>

#include "core/csv_parser.h"
#include "core/gorb_tools.h"
#include "core/text_numbers.h"
#include "engine/log.h"

namespace brinewick {
namespace {

/// A data row of a sheet, with the code in its second cell.
struct Row {
  // Throws rather than giving an empty cell, so a row that is too short stops the load instead of
  // passing for one with blank values.
  const std::string& operator[](std::size_t column) const {
    if (column < cells.size()) return cells[column];
    throw std::runtime_error(fmt::format("The data row of {} has no column {}.", NameOf(code), column));
  }

  // The fallback's type decides how the cell is parsed: 0 asks for a whole number, 1.f for a
  // float. Text that doesn't parse, or isn't finite, is logged and replaced, but a column that
  // isn't there still throws.
  template <class Number>
  Number Read(std::size_t column, Number fallback, std::string_view complaint) const {
    const std::optional<Number> number = ParseNumber<Number>((*this)[column]);
    if (number && std::isfinite(*number)) return *number;
    Log::Error("{}", complaint);
    return fallback;
  }

  int ReadEnergy() const {
    return Read(
        3, 0,
        fmt::format("Failed to parse an object value.\nObject code: {}\nValue string: {}", NameOf(code), (*this)[3]));
  }

  // Refers to the parser's record rather than holding a copy, so a loader has to copy whatever it
  // keeps.
  const CsvParser::Record& cells;
  SKU code;
};

/// Adds a row to the catalogue and gives its line of the log.
using RowLoader = std::function<std::string(const Row&)>;

std::string LoadGorb(const Row& row) {
  GorbObject gorb;
  gorb.SKUcode = row.code;
  gorb.gorbRace = GorbTools::ParseGorbRace(row[2]);
  gorb.maxEnergy = row.ReadEnergy();
  gorb.homeworld = GorbTools::StringToSKU(row[5]);
  gorb.trapCost = row.Read(6, 0, "Failed to parse gorb trap cost");
  // The recipe is a run of pairs, a food family and its amount, up to the first amount that isn't
  // a number. A row of 11 cells has room for two pairs, in columns 7 and 8 and in 9 and 10.
  for (std::size_t column = 7; column + 1 < row.cells.size(); column += 2) {
    const std::optional<int> amount = ParseNumber<int>(row[column + 1]);
    if (!amount) break;
    gorb.recipe[GorbTools::StringToFoodType(row[column])] = *amount;
  }
  // Makes sure the race has a table of coats, empty at first. LoadVariant adds to a table but
  // doesn't create one, so without this line it would refuse each coat.
  Catalogue::gorbRaceVarants[gorb.gorbRace];
  Catalogue::gorbReference[row.code] = gorb;
  return fmt::format("added gorb {} ref with a parsed gorb race of {}.\n", row[2], NameOf(gorb.gorbRace));
}

// The race comes from the row's code here, while LoadGorb reads it from the third cell. Both have
// to give the same race, or the coat's table isn't found.
std::string LoadVariant(const Row& row) {
  const int number = row.Read(2, 0, "Failed to parse gorb race code");
  GorbObjectVariant variant;
  variant.SKUcode = row.code;
  variant.gorbRace = RaceOf(row.code);
  // An unreadable number has become 0 by now, so it takes the place of coat 0 or clashes with it.
  variant.gorbVariant = static_cast<GorbVariant>(number);
  variant.flavorTxt = row[3];
  variant.lowEyebrows = row[4] == "Off";
  auto* variants = Catalogue::gorbRaceVarants.Find(variant.gorbRace);
  if (!variants || variants->contains(variant.gorbVariant)) {
    throw std::runtime_error(
        fmt::format("Variant {} of {} comes twice, or before its kind.", number, NameOf(row.code)));
  }
  (*variants)[variant.gorbVariant] = variant;
  return fmt::format("Added Gorb variation {} for gorb race {}\n", number, NameOf(row.code));
}

std::string LoadFood(FoodType type, const Row& row) {
  FoodObject food;
  food.SKUcode = row.code;
  food.foodType = type;
  food.energyValue = row.ReadEnergy();
  food.flavorTxt = row[4];
  food.homeworld = GorbTools::StringToSKU(row[5]);
  // The fallback is 1, not 0, because the stars are also the price that a unit sells for.
  food.rarity = row.Read(6, 1, "failed to parse a food's number of stars.");
  Catalogue::foodReference[row.code] = food;
  return fmt::format("added food {} ref with a max energy of {}.\n", row[2], food.energyValue);
}

// Creates the object in its most specific type, which the cast in FindCosmeticAs relies on. Just
// the three kinds below read beyond the sixth cell, so rows of other kinds may end there.
std::shared_ptr<CosmeticObject> ReadCosmeticExtras(CosmeticType type, const Row& row) {
  if (type == CosmeticType::Gorb_Head) {
    auto hat = std::make_shared<HeadCosmeticObject>();
    hat->cosmeticEarMode = GorbTools::ParseEarMode(row[6]);
    return hat;
  }
  if (type == CosmeticType::Boat_Body) {
    auto hull = std::make_shared<BoatCosmeticObject>();
    hull->ornamentMode = GorbTools::ParseOrnamentMode(row[6]);
    return hull;
  }
  if (type == CosmeticType::Gorb_Misc) {
    auto trinket = std::make_shared<MiscCosmeticObject>();
    trinket->scaleOnSlot = row.Read(6, 1.f, "failed to parse the misc cosmetic's scale on slot.");
    trinket->localPos.x = row.Read(7, 0.f, "failed to parse the misc cosmetic's local X position.");
    trinket->localPos.y = row.Read(8, 0.f, "failed to parse the misc cosmetic's local Y position.");
    trinket->sortOrder = row.Read(9, 0, "failed to parse the misc cosmetic's sort order .");
    return trinket;
  }
  return std::make_shared<CosmeticObject>();
}

std::string LoadCosmetic(CosmeticType type, const Row& row) {
  const std::shared_ptr<CosmeticObject> cosmetic = ReadCosmeticExtras(type, row);
  cosmetic->SKUcode = row.code;
  cosmetic->cosmeticType = type;
  cosmetic->Value = row.Read(3, 1, "Failed to parse cosmetic value");
  // Just the exact text Yes counts; a blank cell, or yes in another case, reads as false.
  cosmetic->PaidWithGold = row[4] == "Yes";
  cosmetic->AchievementOnly = row[5] == "Yes";
  Catalogue::cosmeticReference[type][row.code] = cosmetic;
  return fmt::format("Added cosmetic {}\n", row[2]);
}

std::string LoadWorld(bool isSpecial, const Row& row) {
  MapNodeObject world;
  world.SKUcode = row.code;
  world.isSpecial = isSpecial;
  // Parsed as a whole number of seconds, then widened to float.
  world.raidTime =
      static_cast<float>(row.Read(3, 0, "Failed to parse an object value to int.\nValue string: " + row[3]));
  world.tierLvl = row.Read(4, 0, "Failed to parse an object value to float.\nValue string: " + row[4]);
  // A special world's price cell isn't parsed and may be blank, but it must exist, since the loot
  // type sits in the cell after it.
  world.unlockPrice =
      isSpecial ? -1 : row.Read(5, 0, "Failed to parse a map unlock price to int.\nValue string: " + row[5]);
  world.lootType = GorbTools::StringToLootType(row[6]);
  Catalogue::mapReference[row.code] = world;
  return fmt::format("added map {}, tier: {}, loot type: {}\n", row[2], world.tierLvl, NameOf(world.lootType));
}

RowLoader ItemSection(std::string_view name) {
  // Built once, on first use. Binding the type lets one loader serve a family of sections:
  // Food_Meat becomes LoadFood with Meat filled in, still waiting for its row.
  static const OrderedMap<std::string_view, RowLoader> kSections = {
      {"Gorb_Code", LoadGorb},
      {"Gorb_Variant", LoadVariant},
      {"Food_Trash", std::bind_front(LoadFood, FoodType::Trash)},
      {"Food_Green", std::bind_front(LoadFood, FoodType::Green)},
      {"Food_Meat", std::bind_front(LoadFood, FoodType::Meat)},
      {"Food_Seafood", std::bind_front(LoadFood, FoodType::Seafood)},
      {"Cosmetic_Head", std::bind_front(LoadCosmetic, CosmeticType::Gorb_Head)},
      {"Cosmetic_Body", std::bind_front(LoadCosmetic, CosmeticType::Gorb_Body)},
      {"Cosmetic_Legs", std::bind_front(LoadCosmetic, CosmeticType::Gorb_Legs)},
      {"Cosmetic_Misc", std::bind_front(LoadCosmetic, CosmeticType::Gorb_Misc)},
      {"Cosmetic_Sail", std::bind_front(LoadCosmetic, CosmeticType::Boat_Sail)},
      {"Cosmetic_Boat", std::bind_front(LoadCosmetic, CosmeticType::Boat_Body)},
  };
  return kSections.Get(name);
}

// Accepts whatever name it is given: Special opens special worlds, any other name ordinary ones.
RowLoader MapSection(std::string_view name) { return std::bind_front(LoadWorld, name == "Special"); }

/// "**" in a row's first cell starts the sheet, ">>" opens the section named next to it and "--" closes it.
void LoadSheet(std::string_view text, RowLoader (*openSection)(std::string_view)) {
  CsvParser parser(text);
  bool started = false;
  // Empty before the first section and after a closing marker, so rows met there are skipped.
  RowLoader section;
  std::string log;
  while (const std::optional<CsvParser::Record> cells = parser.Next()) {
    const std::string& marker = cells->front();
    // A row of one cell gets an empty name, instead of a read past its end.
    const std::string_view name = cells->size() > 1 ? std::string_view((*cells)[1]) : "";
    if (!started) {
      started = marker == "**";
    } else if (marker == ">>") {
      section = openSection(name);
    } else if (marker == "--") {
      section = nullptr;
    } else if (const SKU code = GorbTools::StringToSKU(name); section && code != SKU::None) {
      log += section({*cells, code});
    }
  }
  // Written once at the end, so a load that throws leaves none of these lines.
  Log::Info("{}", log);
}

}  // namespace

void Catalogue::LoadItemSheet(std::string_view text) { LoadSheet(text, ItemSection); }

void Catalogue::LoadMapSheet(std::string_view text) { LoadSheet(text, MapSection); }

// Needed before the same item sheet is loaded again: the coats would otherwise still be in their
// tables, and LoadVariant throws on a repeat.
void Catalogue::ClearCatalogue() {
  gorbReference.clear();
  gorbRaceVarants.clear();
  foodReference.clear();
  cosmeticReference.clear();
  mapReference.clear();
}

// Tries one type's table after another, since the caller gives no type. The catalogue owns the
// result, so don't keep it past ClearCatalogue.
const CosmeticObject* Catalogue::FindCosmetic(SKU code) {
  for (const auto& [type, cosmetics] : cosmeticReference) {
    if (const auto* cosmetic = cosmetics.Find(code)) return cosmetic->get();
  }
  return nullptr;
}

}  // namespace brinewick
