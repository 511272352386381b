/*
 * Builds the two detail views of the storage, one for food and one for gorbs, each laid over the
 * top area. Each build function adds the handler component first, then stores in it pointers to
 * the texts, ornaments and button it creates. The small helpers keep both views in the same
 * column. Most texts start empty and are left for the handlers to fill.
 */
#include "panel/screens/details.h"
#include "panel/screens/food_storage_handler.h"
#include "panel/screens/gorb_storage_handler.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

using namespace details;

Text& AddHeading(Node& parent, std::string name, std::string_view text) {
  return AddLabel(parent, std::move(name), text, {kColumnX, 4.79f}, {kColumnWidth, 1.2f}, kOrder, {.size = 40});
}

// Spans y from -4.4 to 0, which the sell button partly covers in both views, so the two are not
// meant to be read at once.
Text& AddStory(Node& parent) {
  return AddLabel(parent, "CatalogTxt", "", {kColumnX, -2.2f}, {kColumnWidth, 4.4f}, kOrder, kStoryStyle);
}

Button AddSellButton(Node& parent, float y, ButtonAction sell) {
  return AddTextButton(parent, "SellBtn", ButtonFace::Orange, "", {kColumnX, y}, {6.2f, 2.2f}, kOrder, std::move(sell),
                       42);
}

FoodStorageHandler& BuildFoodDetails(Node& node) {
  LayOverTopArea(node);
  auto& view = node.Add<FoodStorageHandler>();
  view.ItemStackTxt = &AddHeading(node, "ItemStackTxt", "");
  view.catalogTxt = &AddStory(node);
  view.Spirals = &AddSpirals(node, kFactsY);
  // The lambda refers to the component itself, not to a local, so it stays valid after this
  // function returns for as long as the component lives.
  view.SellBtn = AddSellButton(node, -2.4f, Clicking([&view] { view.OnSellBtnPressed(); }));
  return view;
}

GorbStorageHandler& BuildGorbDetails(Node& node) {
  // Shared by the status text and the sell button: they take the same place, so only one of them
  // can be shown legibly at a time.
  constexpr float kSellY = -4.7f;
  LayOverTopArea(node);
  auto& view = node.Add<GorbStorageHandler>();
  view.gauge = AddEnergyGauge(node, {kColumnX, 1.73f}, kOrder);
  view.FlavorTxt = &AddLabel(node, "FlavorTxt", "", {kColumnX, -1.2f}, {kColumnWidth, 3.8f}, kOrder,
                             {.size = 34, .color = palette::kMoss});
  view.StatusTxt = &AddLabel(node, "StatusTxt", "", {kColumnX, kSellY}, {kColumnWidth, 1.4f}, kOrder,
                             {.size = fonts::kHeading, .color = palette::kTeal});
  view.RecipeOnTopTxt = &AddHeading(node, "RecipeOnTopTxt", UiText("Catalog", "SubtitleRecipe"));
  view.CatalogModeTxt = &AddStory(node);
  view.SpiralsOrnament = &AddSpirals(node, kFactsY);
  view.SellBtn = AddSellButton(node, kSellY, [&view] { view.OnSellBtnPressed(); });
  return view;
}

}  // namespace

FoodStorageHandler& MakeFoodStorageHandler(Node& parent) { return parent.Instantiate("FoodDetails", BuildFoodDetails); }

GorbStorageHandler& MakeGorbStorageHandler(Node& parent) { return parent.Instantiate("GorbDetails", BuildGorbDetails); }

}  // namespace brinewick
