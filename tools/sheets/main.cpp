// Writes contact sheets of the art as the game draws it, at full size and at the size of a slot.

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/catalogue.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"

namespace brinewick {
namespace {

/// A page shows 30 by 40 units, each as many pixels as on a screen of 1080 by 1920.
constexpr Vec2 kPage{30, 40};
// At scale 1 a page holds 3 columns and 4 rows of these.
constexpr float kCell = 10;

using Exhibit = std::function<void(Node& cell)>;

// The Gorb is built once and shared with the returned function, which keeps it alive and can draw
// it again for the sheets at the other size.
Exhibit Model(SKU kind, GorbVariant variant, const CosmeticObject* worn = nullptr) {
  const auto gorb = std::make_shared<Gorb>(Guid{}, kind, "Model", variant, GorbState::None);
  const std::array slots{&gorb->headCosmetic, &gorb->bodyCosmetic, &gorb->legsCosmetic, &gorb->miscCosmetic};
  // The cosmetic's type is used as the index, so the slots above must stand in the order of
  // CosmeticType. A type beyond the four makes at() throw.
  if (worn) *slots.at(static_cast<std::size_t>(worn->cosmeticType)) = worn->SKUcode;
  return [gorb](Node& cell) { MakeGorbView(cell.AddChild("Model", {0.2f, -0.5f})).SetAsGorb(gorb, false); };
}

std::vector<Exhibit> Gorbs() {
  using enum GorbVariant;
  // The three variants of a kind follow each other, so they fill one row at full size.
  std::vector<Exhibit> exhibits;
  for (const auto& [kind, entry] : Catalogue::gorbReference) {
    for (const GorbVariant variant : {A, B, C}) exhibits.push_back(Model(kind, variant));
  }
  return exhibits;
}

/// Each on a bunny, a raven and a lion, the three least alike.
std::vector<Exhibit> Wearables() {
  std::vector<Exhibit> exhibits;
  for (const auto& [type, cosmetics] : Catalogue::cosmeticReference) {
    // The types after Gorb_Misc are not worn by Gorbs, and Model has no slot for them.
    if (type > CosmeticType::Gorb_Misc) continue;
    for (const auto& [code, cosmetic] : cosmetics) {
      for (const SKU kind : {SKU::Gorb_9, SKU::Gorb_25, SKU::Gorb_26}) {
        exhibits.push_back(Model(kind, GorbVariant::A, cosmetic.get()));
      }
    }
  }
  return exhibits;
}

/// Every sail, on one hull after another.
std::vector<Exhibit> Boats() {
  std::vector<SKU> hulls;
  for (const auto& [code, hull] : Catalogue::cosmeticReference.at(CosmeticType::Boat_Body)) hulls.push_back(code);
  std::vector<Exhibit> exhibits;
  for (const auto& [code, sail] : Catalogue::cosmeticReference.at(CosmeticType::Boat_Sail)) {
    const auto boat = std::make_shared<Boat>();
    // The number of boats made so far picks the hull and wraps round: with 3 hulls, the fifth sail
    // gets hull 4 % 3 = 1, the second. There must be at least one hull.
    boat->boatCosmetic = hulls[exhibits.size() % hulls.size()];
    boat->sailCosmetic = code;
    exhibits.push_back([boat](Node& cell) {
      MakeBoatView(cell.AddChild("Model", {-0.6f, -3.9f}).SetScale(0.75f)).SetBoatSprite(boat);
    });
  }
  return exhibits;
}

/// Every sprite that is no part of a Gorb, in the order of their names, shrunk where it would not fit its cell.
std::vector<Exhibit> OtherSprites() {
  // value() throws when the atlas cannot be read, which ends the program through the handler in
  // main.
  const auto atlas = nlohmann::json::parse(Host::Get().ReadContent("art/atlas.json").value());
  std::vector<Exhibit> exhibits;
  for (const auto& entry : atlas["sprites"].items()) {
    const std::string& name = entry.key();
    if (name.find("I_000") != std::string::npos || name.starts_with("Eye_") || name.starts_with("Cosmetics_")) continue;
    exhibits.push_back([sprite = GetSprite(name)](Node& cell) {
      const Vec2 size = sprite->bounds.Size();
      // The longer side decides, with a little margin left: a sprite of 19 by 10 units gets 0.95 *
      // 10 / 19 = 0.5. Small sprites are never enlarged.
      const float scale = std::min(1.0f, 0.95f * kCell / std::max(size.x, size.y));
      // The offset puts the middle of the sprite, not its origin, at the middle of the cell. With
      // its centre at (2, 0) and a scale of 0.5, it is placed at (-1, 0).
      AddSprite(cell, sprite->name, sprite, sprite->bounds.Centre() * -scale).Scaled(scale);
    });
  }
  return exhibits;
}

// Spreads the exhibits over as many pages as they need and writes each as a numbered PNG. An empty
// list writes no file.
void WritePages(Display& display, const std::vector<Exhibit>& exhibits, float scale, const std::string& stem) {
  const float step = kCell * scale;
  // At a scale of 1/3 a step is about 3.33 units, which gives 9 columns, 12 rows and 108 cells.
  // Rounding matters, as a quotient just below 9 would otherwise lose a column.
  const long columns = std::lround(kPage.x / step), cells = columns * std::lround(kPage.y / step);
  const long count = std::ssize(exhibits);
  for (long first = 0; first < count; first += cells) {
    // Each page gets its own engine, so nothing from the page before is left in the scene.
    Engine engine(display.GetScreen());
    engine.SceneRoot().AddChild("Camera").Add<Camera>(Color::Hex(0xCED9D7));
    // The last page takes what remains: of 14 exhibits at 12 to a page, the second shows 2.
    for (long cell = 0; cell < std::min(cells, count - first); ++cell) {
      const long row = cell / columns;
      // The page's middle is the origin and y points up, so rows count down from the top edge. At
      // scale 1 the first cell is centred at (-10, 15).
      const Vec2 at{(cell % columns + 0.5f) * step - kPage.x / 2, kPage.y / 2 - (row + 0.5f) * step};
      exhibits[first + cell](engine.SceneRoot().AddChild("Cell", at).SetScale(scale));
    }
    WritePng(fmt::format("{}_{:02}.png", stem, first / cells + 1), display.Capture(engine));
  }
}

// The order matters: the host must exist before files are read through it, and the catalogue must
// be loaded before the lists of exhibits are built from it.
void WriteSheets(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  const Host host({.dataDirectory = directory / ".data"});
  Catalogue::LoadItemSheet(host.ReadContent("data/ItemDataSheet.csv").value());
  // Has the proportions of a page: 1440 / 30 and 1920 / 40 both give 48 pixels to a unit.
  Display display({.size = {1440, 1920}, .offscreen = true});
  for (const auto& [name, exhibits] :
       {std::pair{"gorbs", Gorbs()}, {"wearables", Wearables()}, {"boats", Boats()}, {"sprites", OtherSprites()}}) {
    // Gives names such as gorbs_full_01.png and, below, gorbs_slot_01.png.
    WritePages(display, exhibits, 1, (directory / name).string() + "_full");
    WritePages(display, exhibits, 1.0f / 3, (directory / name).string() + "_slot");
  }
}

}  // namespace
}  // namespace brinewick

// The try covers the whole body, so any standard exception thrown while drawing ends in a message
// and exit code 1.
int main(int argc, char** argv) try {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && (first == "--help" || first == "-h")) {
    fmt::print("usage: sheets FOLDER   draws the Gorbs, the wearables, the boats and the sprites into FOLDER\n");
    return 0;
  }
  // A leading dash is refused so that a mistyped option does not become a folder. Wrong usage
  // returns 2, apart from the 1 of a failed run.
  if (argc != 2 || first.starts_with('-')) {
    fmt::print(stderr, "sheets: give the one folder to write the sheets to. Try sheets --help.\n");
    return 2;
  }
  brinewick::WriteSheets(argv[1]);
} catch (const std::exception& error) {
  fmt::print(stderr, "sheets: {}\n", error.what());
  return 1;
}
