/*
 * Builds the shop screen as a tree of nodes and returns the ShopHandler that points into it.
 * MakeShopHandler has the parent instantiate the node through Build, which places headings and
 * cards from the top down. Each pack function makes a card, adds its picture, then returns the
 * amount label and the button as one Pack. Texts start empty and buttons start with a null action,
 * so both have to be supplied through the handler later.
 */
#include "engine/animation/animator.h"
#include "panel/screens/shop_handler.h"

namespace brinewick {
namespace {

// Sorting orders from back to front: 5 for the card up to 9 for text. Buttons share kBar with the
// amount bars.
enum Order { kCard = 5, kGlow, kPicture, kBar, kText };

// Equals the row of gem cards: three of 5.1 and two gaps of 0.45 make 16.2, so all the shelves
// line up.
constexpr float kShelfWidth = 16.2f;

/// A heading between two rules.
Text* AddAreaTitle(Node& node, std::string name, float y) {
  Node& area = node.AddChild(std::move(name), {0, y});
  for (const float side : {-1.f, 1.f}) AddPill(area, "Rule", {side * 6.2f, 0}, {3.8f, 0.16f}, kCard, palette::kMist);
  return &AddLabel(area, "Txt", "", {}, {8.2f, 1.2f}, kText, {.size = fonts::kHeading});
}

// The shade is as large as the paper but shifted left and down, so just a rim of it shows.
Node& AddCard(Node& node, std::string name, Vec2 at, Vec2 size, Color color) {
  Node& card = node.AddChild(std::move(name), at);
  AddPlate(card, "Shade", {-0.08f, -0.18f}, size, kCard, palette::kMist);
  AddPlate(card, "Paper", {}, size, kCard, color);
  return card;
}

// Icon and label are children of the bar, so their places count from its centre. Only the label is
// returned, since the amount is what changes.
Text* AddAmountBar(Node& card, const Sprite* currency, Vec2 at) {
  Node& bar = AddPill(card, "Bar", at, {3.5f, 1.25f}, kBar, palette::kSlate).GetNode();
  CentreDrawing(AddSprite(bar, "Icon", currency, {}, kText).GetNode(), {-1.35f, 0}, 2, 1.5f);
  return &AddLabel(bar, "Amount", "", {0.45f, 0}, {2.1f, 1.2f}, kText, Caption(46));
}

void AddSunburst(Node& card, Vec2 at) {
  Node& glow = AddSprite(card, "Glow", GetSprite("Sunburst"), at, kGlow).Scaled(0.8f).GetNode();
  // A full turn at constant speed over the clip's whole length ends where it began, so the loop
  // shows no jump.
  Animate(glow, AnimationClip(24).Looping().Rotate(glow, {{0, 0}, {24, -360, Ease::Linear}}));
}

ShopHandler::Pack AddSpecialOffer(Node& node, float y) {
  Node& card = AddCard(node, "SpecialOffer", {0, y}, {kShelfWidth, 4.8f}, palette::kSand);
  AddSunburst(card, {-5.2f, 0});
  AddSprite(card, "Picture", Art().DailyGemIconPremium, {-5.2f, 0}, kPicture).Scaled(1.1f);
  return {AddAmountBar(card, Art().GemIcon, {-0.3f, 0}),
          AddTextButton(card, "SpecialOfferBtn", ButtonFace::Green, "", {5, -0.1f}, {4.6f, 2.9f}, kBar, nullptr, 40)};
}

ShopHandler::Pack AddGemPack(Node& node, int slot, float y) {
  // Slots count from 0 but names from 1: slot 0 becomes "GemSlot01", and its button
  // "GemSlot01Btn".
  const std::string name = "GemSlot0" + std::to_string(slot + 1);
  // Slots 0, 1 and 2 land at x -5.55, 0 and 5.55, which keeps the row centred.
  Node& card = AddCard(node, name, {5.55f * static_cast<float>(slot - 1), y}, {5.1f, 8.8f}, kWhite);
  AddSprite(card, "Picture", Art().GetShopSlotIcon(LootType::Gems, slot), {0, 2.25f}, kPicture);
  return {AddAmountBar(card, Art().GemIcon, {0.15f, -0.35f}),
          AddTextButton(card, name + "Btn", ButtonFace::Green, "", {0, -2.75f}, {4.3f, 2.7f}, kBar, nullptr, 38)};
}

ShopHandler::Pack AddGoldPack(Node& node, float y) {
  Node& card = AddCard(node, "GoldSlot01", {0, y}, {kShelfWidth, 4}, kWhite);
  AddSprite(card, "Picture", Art().GetShopSlotIcon(LootType::Gold, 0), {-5.6f, 0.15f}, kPicture).Scaled(1.15f);
  return {AddAmountBar(card, Art().GoldIcon, {-1.2f, 0}),
          AddTextButton(card, "GemGold01Btn", ButtonFace::Yellow, "", {4.45f, -0.1f}, {6.1f, 2.4f}, kBar, nullptr, 42)};
}

ShopHandler& Build(Node& node) {
  node.SetActive(false);
  auto& shop = node.Add<ShopHandler>();
  shop.TopDescTxt = &AddLabel(node, "TopDescTxt", "", {0, 13.1f}, {13, 2}, kText, {.color = palette::kMoss});
  shop.OffersAreaTitleTxt = AddAreaTitle(node, "OffersAreaTitle", 11.1f);
  shop.specialOffer = AddSpecialOffer(node, 7.8f);
  shop.GemsAreaTitleTxt = AddAreaTitle(node, "GemsAreaTitle", 4);
  // The slot number advances together with the packs, so gemPacks[0] is the leftmost card.
  for (int slot = 0; ShopHandler::Pack & pack : shop.gemPacks) pack = AddGemPack(node, slot++, -1.3f);
  shop.GoldAreaTitleTxt = AddAreaTitle(node, "GoldAreaTitle", -7.1f);
  shop.goldPack = AddGoldPack(node, -10);
  return shop;
}

}  // namespace

ShopHandler& MakeShopHandler(Node& parent) { return parent.Instantiate("Shop", Build); }

}  // namespace brinewick
