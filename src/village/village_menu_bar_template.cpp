/*
 * Builds the village's menu bar: a background strip with a trim, one button for each row of a
 * constant table, and a round arrow button at either side. The handler joins the root node first
 * and is then handed the renderers it works with. What a press means is told by the ButtonCode
 * that each button gets; no callback is set here.
 */
#include "text/localization_manager.h"
#include "views/buttons.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {
namespace {

constexpr Vec2 kBarSize{22.5f, 3.8f};
constexpr Vec2 kViewButtonAt{4.4f, 3.2f};
constexpr float kViewButtonScale = 0.75f;

struct MenuEntry {
  const char* name;
  const char* icon;
  const char* textKey;
  ButtonCode code;
  Color lettering = palette::kCream;
};

// Row order counts: the faces go into `buttons` in this order, and that list runs from left to
// right.
constexpr MenuEntry kEntries[] = {
    {"Options", "menu_options", "OptionsTxt", ButtonCode::OptionsMenuBar, palette::kWood},
    {"Shop", "menu_shop", "ShopTxt", ButtonCode::ShopMenuBar},
    {"Catalog", "menu_catalog", "CatalogTxt", ButtonCode::CatalogMenuBar},
    {"Map", "menu_map", "MapTxt", ButtonCode::MapMenuBar},
};

// The face is never drawn: it makes the button's whole share of the bar take the press.
SpriteRenderer& AddMenuButton(Node& bar, const MenuEntry& entry) {
  // Nothing here spreads the buttons out: each is made with the same position and a face as large
  // as the whole bar.
  const Button button = AddIconButton(bar, entry.name, Art().SmallWhiteSquareSlicedCenterPivot, {}, 1);
  button.button->buttonCode = entry.code;
  button.face->Sliced(kBarSize).SetEnabled(false);
  AddSprite(button.GetNode(), "Icon", GetSprite(entry.icon), {0, 0.35f}, 2);
  AddLabel(button.GetNode(), "Caption", UiText("MainMenu", entry.textKey), {0, -1.1f}, {5, 1}, 2,
           {.size = 32, .color = entry.lettering, .wrap = false});
  return *button.face;
}

// They flank the carousel's dots.
void AddViewButtons(Node& bar) {
  // At y = 3.2 the arrows stand above the strip, whose upper edge is at 3.8 / 2 = 1.9.
  Node& previous = bar.AddChild("PreviousView", {-kViewButtonAt.x, kViewButtonAt.y}).SetScale(kViewButtonScale);
  AddRoundButton(previous, "PreviousViewBtn", Glyph::Previous, {}, 2).button->buttonCode = ButtonCode::PrevMenuView;
  Node& next = bar.AddChild("NextView", kViewButtonAt).SetScale(kViewButtonScale);
  AddRoundButton(next, "NextViewBtn", Glyph::Next, {}, 2).button->buttonCode = ButtonCode::NextMenuView;
}

}  // namespace

VillageMenuBarHandler& MakeVillageMenuBar(Node& parent) {
  return parent.Instantiate("MenuBar", [](Node& root) -> VillageMenuBarHandler& {
    root.SetY(-18.1f).Add<SortingGroup>(Sorting{SortingLayer::Hud, 0});
    auto& bar = root.Add<VillageMenuBarHandler>();
    bar.Background = &AddSprite(root, "menu_bar").Sliced(kBarSize);
    bar.BackgroundTopping =
        &AddSprite(root, "menu_bar_trim", {0, kBarSize.y / 2}, {.order = 1}).Tiled({kBarSize.x, 0.7f});
    for (const MenuEntry& entry : kEntries) bar.buttons.push_back(&AddMenuButton(root, entry));
    AddViewButtons(root);
    return bar;
  });
}

}  // namespace brinewick
