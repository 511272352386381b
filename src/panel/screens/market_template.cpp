/*
 * Builds the market screen's node tree and hands its parts to a MarketHandler. The labels start
 * out empty. The offer's labels, ornament and price pill hang under one group, while the timeout
 * pill hangs on the screen's own node, so switching off the group leaves the countdown in place.
 */
#include "panel/gorb_panel_handler.h"
#include "panel/screens/market_handler.h"

namespace brinewick {
namespace {

enum Order { kPlate = 5, kText };

/// The middle of the details, to the right of the item on display.
constexpr float kDetailX = 3.76f;

MarketHandler& Build(Node& node) {
  node.SetActive(false);
  auto& market = node.Add<MarketHandler>();
  Node& group = node.AddChild("PromosGroup", GorbPanelHandler::kTopAreaOrigin);
  market.PromosGroup = &group;
  market.PromosTopTxt = &AddLabel(group, "PromosTopTxt", "", {kDetailX, 3.9f}, {9, 1.1f}, kText, {.size = 38});
  market.SpiralsOrnament = &AddWave(group, "SpiralsOrnament", {kDetailX, 1.3f}, 6.6f, kPlate);
  market.PromosBottomTxt = &AddLabel(group, "PromosBottomTxt", "", {kDetailX, -1.5f}, {10, 1.1f}, kText, {.size = 38});
  // The pill and the price text share a centre, and the text is 0.8 narrower, which leaves 0.4
  // clear on each side.
  market.priceBg = &AddPill(group, "PriceBg", {kDetailX, -3.4f}, {7, 1.4f}, kPlate, kWhite);
  market.PromosPriceTxt = &AddLabel(group, "PromosPriceTxt", "", {kDetailX, -3.4f}, {6.2f, 1.2f}, kText, {.size = 42});

  AddPill(node, "OfferTimeoutBg", {2.25f, -0.12f}, {3.9f, 1.2f}, kPlate, palette::kOrange);
  market.OfferTimeoutTxt = &AddLabel(node, "OfferTimeoutTxt", "", {2.25f, -0.12f}, {3.5f, 1.1f}, kText, Caption());
  return market;
}

}  // namespace

MarketHandler& MakeMarketHandler(Node& parent) { return parent.Instantiate("Market", Build); }

}  // namespace brinewick
