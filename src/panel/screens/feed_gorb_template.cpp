/*
 * Builds the feeding screen: a title and a line on the root, and the gauge, food icon and gem
 * button in a group below. The handler fills in the texts and sprites that are left empty here.
 */
#include "panel/screens/details.h"
#include "panel/screens/feed_gorb_handler.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

using namespace details;

FeedGorbHandler& BuildFeeding(Node& node) {
  // The root is hidden before the handler is added, as OnEnable uses the panel that SetValues
  // supplies.
  LayOverTopArea(node);
  auto& feeding = node.Add<FeedGorbHandler>();
  feeding.TopGorbFoodbarTxt = &AddLabel(node, "TopGorbFoodbarTxt", UiText("Raid", "Feed", "FeedPanelSubtitleGorbsBar"),
                                        {kColumnX, 5.72f}, {8, 1.1f}, kOrder, {.size = 38});
  feeding.LineOrnament =
      &AddPill(node, "LineOrnament", {kColumnX, 4.9f}, {9.2f, 0.2f}, kOrder, palette::kMist).GetNode();

  Node& meal = *(feeding.MealGroup = &node.AddChild("Meal"));
  // OnEnable moves the gauge, the icon and the button, so these positions are only starting
  // values.
  feeding.gauge = AddEnergyGauge(meal, {kColumnX, 2.56f}, kOrder);
  feeding.FoodSelectedIcon = &AddSprite(meal, "FoodSelectedIcon", nullptr, {-0.95f, -0.1f}, kOrder);
  feeding.GemFillBtn = AddTextButton(
      meal, "GemFillBtn", ButtonFace::Yellow, "", {7.55f, -0.15f}, {3.7f, 3}, kOrder,
      [&feeding] { feeding.OnGemFillBtnPressed(); }, 32);
  return feeding;
}

}  // namespace

FeedGorbHandler& MakeFeedGorbHandler(Node& parent) { return parent.Instantiate("Feeding", BuildFeeding); }

}  // namespace brinewick
