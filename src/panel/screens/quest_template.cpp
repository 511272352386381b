/*
 * Builds the quest screen: three pages of six rows behind a mask, with the page buttons, dots and
 * shuffle button outside the sliding group. A redeemed row raises an event that calls
 * UpdatePrevAndNext, which refills the three pages. PagesGroup has to be made before the pages, as
 * AddPage hangs them under it.
 */
#include "engine/render/sprite_mask.h"
#include "panel/screens/quest_node_handler.h"
#include "panel/screens/quest_panel_handler.h"

namespace brinewick {
namespace {

enum Order { kCard = 5, kPlate, kContent, kBadge = 9, kControls = 12 };

constexpr Vec2 kRowSize{18.4f, 3.7f};
// Six rows reach down to 10.9 - 5 * 4.15 = -9.85, and rows 3.7 high leave a gap of 0.45 between
// them.
constexpr float kFirstRowY = 10.9f, kRowStep = 4.15f, kFootY = -13.6f;

void AddRowIcon(QuestNodeHandler& row, Node& node) {
  row.itemSlotBg = &AddPlate(node, "ItemSlotBg", {-7.3f, 0}, {3.1f, 3.1f}, kPlate, palette::kPaper);
  Node& slot = row.itemSlotBg->GetNode();
  row.itemSlot = &AddSprite(slot, "ItemSlot", nullptr, {}, kContent);
}

QuestNodeHandler& BuildRow(Node& node) {
  node.SetActive(false);
  auto& row = node.Add<QuestNodeHandler>();
  AddPlate(node, "Shade", {-0.08f, -0.16f}, kRowSize, kCard, palette::kMist);
  AddPlate(node, "Card", {}, kRowSize, kCard, kWhite);
  AddRowIcon(row, node);
  row.questTitle =
      &AddLabel(node, "QuestTitle", "", {-0.45f, 0.7f}, {9.6f, 1.8f}, kContent, {.size = 38, .align = Align::Left});
  // The bar starts at -1.925 - 6.65 / 2 = -5.25, in line with the title at -0.45 - 9.6 / 2.
  row.questProgressionBar = AddProgressBar(node, "Progress", {-1.925f, -0.8f}, {6.65f, 0.5f}, kPlate);
  row.questProgressionTxt = &AddLabel(node, "ProgressTxt", "", {3.02f, -0.8f}, {2.55f, 1}, kContent,
                                      {.size = 34, .color = palette::kTeal, .wrap = false});
  // OnRedeemPressed plays its own sound, which depends on the outcome, so the callback is passed
  // without Clicking.
  row.redeemBtn = AddTextButton(
      node, "RedeemBtn", ButtonFace::Gray, "", {6.75f, -0.08f}, {4.2f, 3}, kContent, [&row] { row.OnRedeemPressed(); },
      42);
  return row;
}

QuestPanelHandler::Page AddPage(QuestPanelHandler& quests, int index) {
  QuestPanelHandler::Page page{&quests.PagesGroup->AddChild("Page" + std::to_string(index))};
  for (int i = 0; i < QuestPanelHandler::slotsPerPage; ++i) {
    page.rows[i] = &MakeQuestNodeHandler(*page.node, "Row" + std::to_string(i),
                                         {0, kFirstRowY - kRowStep * static_cast<float>(i)});
    page.rows[i]->OnRedeemed.Add([&quests] { quests.UpdatePrevAndNext(); });
    // The neighbours only slide past, though a wide screen has room to tap them.
    if (index != 1) page.rows[i]->redeemBtn.GetNode().GetCollider()->SetEnabled(false);
  }
  return page;
}

QuestPanelHandler& BuildPanel(Node& node) {
  node.SetActive(false);
  auto& quests = node.Add<QuestPanelHandler>();
  node.AddChild("Window").Add<SpriteMask>(Vec2{19.8f, 26}, Vec2{0, 0.5f});
  quests.PagesGroup = &node.AddChild("Pages");
  for (int index = 0; QuestPanelHandler::Page & page : quests.pages) page = AddPage(quests, index++);
  // Comes after the pages are built, so that their rows are already under the group.
  ShowOnlyInsideMask(*quests.PagesGroup);

  quests.BottomDotsGroup = &node.AddChild("Dots", {0, kFootY});
  // ChangePage plays its own sound, and stays silent when there is only one page.
  quests.prevBtn = AddRoundButton(node, "PrevBtn", Glyph::Previous, {-4.4f, kFootY}, kControls,
                                  [&quests] { quests.ChangePage(false); });
  quests.nextBtn =
      AddRoundButton(node, "NextBtn", Glyph::Next, {4.4f, kFootY}, kControls, [&quests] { quests.ChangePage(true); });

  quests.ShuffleBtn = AddTextButton(node, "ShuffleBtn", ButtonFace::Orange, "", {0, -10.3f}, {8, 2.5f}, kControls,
                                    Clicking([&quests] { quests.OnShuffleBtnPressed(); }));
  Place(*quests.ShuffleBtn.caption, {0.95f, 0.19f});
  AddSprite(quests.ShuffleBtn.GetNode(), "Video", Art().AdReadyIcon, {-2.3f, 0.22f}, kControls + 1).Scaled(0.8f);
  return quests;
}

}  // namespace

// The row comes back inactive, and SetNode shows it once it has a record.
QuestNodeHandler& MakeQuestNodeHandler(Node& parent, std::string name, Vec2 at) {
  QuestNodeHandler& row = parent.Instantiate(std::move(name), BuildRow);
  Place(row, at);
  return row;
}

QuestPanelHandler& MakeQuestPanelHandler(Node& parent) { return parent.Instantiate("Quests", BuildPanel); }

}  // namespace brinewick
