/*
 * Builds the two claim screens, hidden, and hands their parts to the handlers that drive them. The
 * loot claim gets its slots, crew, chest and second button, with presses wired to
 * ClaimLootHandler; the Gorb card gets two texts, one of them left empty until a Gorb is set. The
 * public functions pass the builders to Instantiate, which gives each a node under the parent.
 */
#include "engine/animation/animator.h"
#include "panel/screens/claim_gorb_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"
#include "views/item_slot_handler.h"

namespace brinewick {
namespace {

using details::kOrder;

constexpr int kChestOrder = 20;

void AddSunburst(Node& parent, Vec2 at, float scale, int order) {
  constexpr float kSecondsPerTurn = 45;
  Node& rays = AddSprite(parent, "Sunburst", GetSprite("Sunburst"), at, order, palette::kGold).Scaled(scale).GetNode();
  // The last key is a full turn from the first, so the loop restarts without a visible jump.
  Animate(rays, AnimationClip(kSecondsPerTurn).Looping().Rotate(rays, {{0, 0}, {kSecondsPerTurn, -360}}));
}

/// Keeps time with the sound of the jump.
AnimationClip Jump(Node& chest) {
  // The chest is up at 0.16 seconds, lands at 0.33 and squashes to 0.93 at 0.4. The crouch to 0.94
  // at the end leads into the stretch to 1.04 with which the next jump begins.
  return AnimationClip(1)
      .Looping()
      .MoveY(chest, {{0, 0}, {0.16f, 1.1f, Ease::OutQuad}, {0.33f, 0, Ease::InQuad}, {1, 0}})
      .Rotate(chest, {{0, 0}, {0.1f, 3}, {0.24f, -3}, {0.33f, 0}, {1, 0}})
      .ScaleY(chest, {{0, 1.04f}, {0.33f, 1}, {0.4f, 0.93f}, {0.52f, 1}, {0.88f, 1}, {1, 0.94f}});
}

void AddChest(ClaimLootHandler& claim) {
  constexpr Vec2 kFootAt{0, -11.2f}, kSeamAboveFoot{0, 4.7f};
  // Three nested nodes keep the movements apart: the foot shrinks when the chest vanishes, the
  // jumper carries the animation, and the chest keeps its own scale. The chest hangs 4.7 above the
  // foot, so it shrinks and squashes towards the ground. SetJumping zeroes the jumper's position,
  // which is why that offset can't sit there.
  Node& foot = *(claim.ChestGroup = &claim.GetNode().AddChild("ChestGroup", kFootAt));
  Node& jumper = foot.AddChild("Jumper");
  Node& chest = jumper.AddChild("Chest", kSeamAboveFoot).SetScale(1.35f);
  const auto open = [&claim] { claim.OnChestPressed(); };
  claim.ChestBottom = AddIconButton(chest, "ChestBottom", Art().ChestBottom, {}, kChestOrder, open).face;
  claim.ChestTop = AddIconButton(chest, "ChestTop", Art().ChestTopClosed, {}, kChestOrder + 1, open).face;
  claim.chestJump = &Animate(jumper, Jump(jumper));

  Node& invitation = *(claim.Invitation = &claim.GetNode().AddChild("Invitation"));
  AddSunburst(invitation, {0, -5}, 2.8f, kOrder);
}

/// The crew stands on a jetty above its haul.
void AddCrew(ClaimLootHandler& claim) {
  Node& jetty = claim.GetNode().AddChild("Jetty", {0, 7.6f, 0});
  for (const float x : {-6.f, 6.f}) AddPill(jetty, "Post", {x, -0.3f}, {0.7f, 1.7f}, kOrder, palette::kDarkWood);
  AddPill(jetty, "Deck", {}, {15.6f, 0.6f}, kOrder + 1, palette::kWood);
  AddWave(jetty, "Sea", {0, -0.95f}, 15.84f, kOrder + 1).Tinted(palette::kSea);
  // All the crew start on one spot; LineUpCrew spreads out those who are aboard.
  for (GorbSpriteHandler*& view : claim.crew) view = &AddGorbView(jetty, {0, 2.7f}, 0.56f, kOrder + 2);
}

ClaimLootHandler& BuildLootClaim(Node& node) {
  node.SetActive(false);
  auto& claim = node.Add<ClaimLootHandler>();
  claim.SlotsGroup = &node.AddChild("LootSlots");
  for (int k = 0; k < std::ssize(claim.lootSlots); ++k) {
    ItemSlotHandler& slot = MakeItemSlot(*claim.SlotsGroup, "LootSlot" + std::to_string(k), kOrder);
    // Even slots go left and the first two on top, so slot 2 is at the lower left, at -4.3 and
    // -5.65.
    Place(slot, {k % 2 == 0 ? -4.3f : 3.84f, k < 2 ? 1.87f : -5.65f});
    slot.SetInfo(k, false, false);
    slot.SetAsBigSlotLayout();
    claim.lootSlots[k] = &slot;
  }
  AddCrew(claim);
  AddChest(claim);
  // Mirrors kClaimBtnAt, where ClearPanel places the panel's own button, so the two positions have
  // to change together.
  claim.DuplicateBtn = AddTextButton(
      node, "DuplicateBtn", ButtonFace::Orange, UiText("Generic", "DuplicateBtn") + "  <size=36><sprite=3></size>",
      {4.2f, -10.65f}, {6.8f, 2.5f}, kOrder, [&claim] { claim.OnDuplicateBtnPressed(); });
  return claim;
}

ClaimGorbHandler& BuildGorbClaim(Node& node) {
  constexpr int kBehindGorb = 1;
  node.SetActive(false);
  auto& card = node.Add<ClaimGorbHandler>();
  AddSunburst(node, {0, 8.6f}, 2.1f, kBehindGorb);
  AddPill(node, "Ribbon", {0, 2.4f}, {10, 1.9f}, kOrder, palette::kTeal);
  card.TxtOnSlot =
      &AddLabel(node, "TxtOnSlot", UiText("Trapper", "NewGorbSlotCard"), {0, 2.4f}, {9, 1.7f}, kOrder + 1, Caption(52));
  card.BottomTxt = &AddLabel(node, "BottomTxt", "", {0, -3}, {9.6f, 6.5f}, kOrder, details::kStoryStyle);
  // At this scale the 9.6 by 6.5 text box covers 12 by 8.125.
  Scale(*card.BottomTxt, 1.25f);
  return card;
}

}  // namespace

ClaimLootHandler& MakeClaimLootHandler(Node& parent) { return parent.Instantiate("LootClaim", BuildLootClaim); }

ClaimGorbHandler& MakeClaimGorbHandler(Node& parent) { return parent.Instantiate("GorbClaim", BuildGorbClaim); }

}  // namespace brinewick
