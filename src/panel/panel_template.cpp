/*
 * Builds the item panel's node tree and hands back its handler, with the root switched off.
 * MakeGorbPanel adds the handler to the root, then runs the builders for the frame, the top area,
 * the bottom area and the screens, which store pointers to what they make in the handler's fields.
 * The button callbacks hold a reference to that handler and call its methods, so it has to live as
 * long as they can be pressed.
 */
#include "panel/panel_template.h"

#include <fmt/core.h>

#include "core/balance.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text_field.h"
#include "graphics/boat_sprite_handler.h"
#include "panel/screens.h"
#include "views/buttons.h"
#include "views/crew_slot_handler.h"
#include "views/item_slot_handler.h"
#include "views/panel_title_handler.h"
#include "views/recipe_slots_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

using Panel = GorbPanelHandler;

// The paper's top edge lies at 0.55 + 32.3 / 2 = 16.7. BuildFrame puts tabs 2.9 high at 15.5, so
// their tops reach 16.95, just above it.
constexpr Vec2 kPaperCentre{0, 0.55f}, kPaperSize{20, 32.3f};
constexpr Vec2 kSmallTabSize{2.95f, 2.1f};
constexpr float kGridWidth = 19.7f;
constexpr float kBraidFromRhombus = 0.3f;

std::string Numbered(std::string_view name, int number) { return fmt::format("{}{}", name, number); }

void BuildOrnaments(Panel& panel, Node& root) {
  panel.braidsGroup = &root.AddChild("Braids");
  for (const float x : {-9.1f, 9.1f}) {
    AddSprite(*panel.braidsGroup, "Rhombus", Art().SmallRombus, {x, 0}, 1, Art().GrayCarouselDot);
    // A braid runs up from just above the rhombus, and one down from just below it.
    for (const float side : {1.f, -1.f}) {
      // The left pair is pushed first and, in each pair, the upward braid before the downward one,
      // so braids holds four in that order. The sign of side mirrors both the offset of 0.3 and
      // the angle of 90.
      panel.braids.push_back(&AddBraid(*panel.braidsGroup, "Braid", {x, side * kBraidFromRhombus}, 1.5f, side * 90, 1));
    }
  }
  panel.BottomWaveOrnamentsGroup = &AddWave(root, "BottomWaves", {0, -14.65f}, 18.48f, 1).GetNode();
  panel.TopWaveOrnamentsGroup = &root.AddChild("TopWaves", {0, 15.5f});
  for (const float x : {-7.35f, 7.35f}) AddWave(*panel.TopWaveOrnamentsGroup, "Waves", {x, 0}, 3.96f, 1);
}

void BuildFrame(Panel& panel, Node& root) {
  panel.BackPanelRenderer = &AddBackdrop(root, "Backdrop", -2);
  // Lower by 0.3 and wider by 0.2 than the paper, and one step behind it, so that an edge shows
  // below and at the sides.
  AddSliced(root, "Shadow", Art().GorbPanelBgDarkShadow, kPaperCentre - Vec2{0, 0.3f}, kPaperSize + Vec2{0.2f, 0}, -1);
  AddSliced(root, "Paper", Art().GorbPanelBg, kPaperCentre, kPaperSize, 0);
  BuildOrnaments(panel, root);
  panel.panelTitleHandler = &MakePanelTitle(root);
  panel.panelTitleHandler->SetSortOrder(6);

  // The tabs stand a little proud of the paper, and leave the room under them to the top area's title.
  Node& tabs = *(panel.TopPanelTabsGroup = &root.AddChild("PanelTabs", {0, 15.5f}));
  for (const bool left : {true, false}) {
    SpriteRenderer& line = AddPill(tabs, left ? "LeftSeparator" : "RightSeparator", {left ? -3.54f : 3.54f, -0.1f},
                                   {0.14f, 1.9f}, 3, palette::kInk.WithAlpha(0.12f));
    (left ? panel.TopTabLeftSeparator : panel.TopTabRightSeparator) = &line;
  }
  // The tabs are numbered from 1, in their names and in the callback. The lambda captures number
  // by value, since the loop goes on counting after the lambda is made.
  for (int number = 1; WideTab & tab : panel.topPanelTabs) {
    tab.bg = &AddSliced(tabs, Numbered("PanelTab", number), Art().PanelTab2SideBg, {}, {10.2f, 2.9f}, 1);
    tab.txt = &AddLabel(tab.bg->GetNode(), "Caption", "", {}, {5.8f, 1.3f}, 2, {.size = fonts::kHeading});
    AddCollider(tab.bg->GetNode(), tab.bg->size, 1);
    tab.bg->GetNode().Add<GameButton>().OverrideCallback([&panel, number] { panel.OnTopPanelTabPressed(number); });
    ++number;
  }

  AddRoundButton(root, "PanelBack", Glyph::Back, {-8.85f, Panel::kBottomBtnHome.y}, 20,
                 [&panel] { panel.OnBackBtnPressed(); });
  const TwoPriceButton button = AddTwoPriceButton(root, "PanelButton", Panel::kBottomBtnHome, Panel::kBottomBtnSize, 20,
                                                  [&panel] { panel.OnBottomBtnPressed(); });
  panel.bottomBtn = button.face;
  panel.bottomBtnTxt = button.caption;
  panel.bottomBtnTxtTopRow = button.goldRow;
  panel.bottomBtnTxtBottomRow = button.gemRow;
}

// Makes the part that the area tabs and the grid tabs share: a face, and an icon one order above
// it that has no sprite yet. The bar of the returned IconTab is not set here; BuildAreaTabs adds
// one to its own tabs.
IconTab AddIconTab(Node& parent, std::string name, Vec2 at, int order, ButtonAction action) {
  const Button button = AddIconButton(parent, std::move(name), Art().MenuTabOff, at, order, std::move(action));
  return {&button.face->Sliced(kSmallTabSize), &AddSprite(button.GetNode(), "Icon", nullptr, {0, -0.02f}, order + 1)};
}

void BuildAreaTabs(Panel& panel, Node& top) {
  Node& group = *(panel.TopAreaTabsGroup = &top.AddChild("Tabs"));
  panel.TopAreaTabsLine = &AddPill(group, "Line", {}, {1, 0.2f}, 3, palette::kMist);
  for (int k = 0; IconTab & tab : panel.topAreaTabs) {
    // The tabs stand 3.95 apart, starting from x = 0, so the second is at 3.95 and a third would
    // be at 7.9. k counts from 0 for the place, while the callback reports k + 1.
    tab = AddIconTab(group, Numbered("AreaTab", k + 1), {3.95f * static_cast<float>(k), 5.05f}, 1,
                     [&panel, k] { panel.OnTopAreaTabPressed(k + 1); });
    tab.bar = AddProgressBar(tab.bg->GetNode(), "Bar", {0, -0.62f}, {2.4f, 0.55f}, 3, palette::kTeal);
    tab.bar.track->color = palette::kInk.WithAlpha(0.12f);
    ++k;
  }
}

void BuildNameField(Panel& panel, Node& top) {
  panel.EditNamePlate = &AddPill(top, "Name", {}, {7, 1.4f}, 4, kWhite);
  Node& plate = panel.EditNamePlate->GetNode();
  panel.EditNamePencilIcon = &AddSprite(plate, "Pencil", GetSprite("Pencil"), {}, 5).GetNode();
  panel.EditNameInputField =
      &AddTextField(plate, "NameField", {},
                    {.size = fonts::kHeading, .box = {5, 1.6f}, .wrap = false, .smallestScale = 0.25f}, {.order = 5});
  panel.EditNameInputField->Label().Tinted(palette::kInk);
  // No longer than a name may be, so that what is typed is not refused when the edit ends.
  panel.EditNameInputField->characterLimit = static_cast<std::size_t>(GorbTools::kMaxNameLength);
  // The typed text is not passed on: the handler is just told that the edit has ended.
  panel.EditNameInputField->OnEndEdit.Add(panel, [&panel](const std::string&) { panel.OnNameEditFinished(); });
}

void BuildDisplay(Panel& panel, Node& top) {
  // White, so that the pale "?" of an item not yet sighted stands out on it.
  panel.topIconBg = &AddPlate(top, "HintPlate", {}, {6.6f, 6.6f}, 1, kWhite.WithAlpha(0.7f));
  panel.topIconBgTxt = &AddLabel(panel.topIconBg->GetNode(), "Hint", "", {}, {5.6f, 7.6f}, 2);
  panel.topIcon = &AddSprite(top, "Item", nullptr, {-5.83f, 0.85f}, 3);
  Scale(*panel.topIcon, 0.82f);
  panel.topIconTxt = &AddLabel(top, "ItemName", "", {}, {7.2f, 1.2f}, 4, {.size = fonts::kHeading, .wrap = false});
  // The loop variable is a reference to the pointer, so the assignment fills topStars itself and
  // not a copy.
  for (Node*& star : panel.topStars) star = &AddSprite(top, "Star", GetSprite("Star"), {}, 4).GetNode();

  panel.topAreaTitle = &AddLabel(top, "Title", "", {}, {12, 1.2f}, 4, {.size = 42, .wrap = false});
  panel.topAreaTxtUnderline =
      &AddPill(panel.topAreaTitle->GetNode(), "Underline", {0, -0.72f}, {1, 0.25f}, 2, palette::kMist);
  Scale(AddSprite(panel.topAreaTxtUnderline->GetNode(), "Point", Art().SmallRombus, {}, 2, palette::kMist), 1.2f);

  panel.gorbSpriteHandler = &AddGorbView(top, {}, 0.9f, 3);
  panel.boatView = &AddSortedGroup(top, "BoatView", Panel::kBoatViewAt, 3).SetScale(Panel::kBoatViewScale);
  panel.boatSpriteHandler = &MakeBoatView(*panel.boatView);
}

void BuildTopArea(Panel& panel, Node& top) {
  BuildDisplay(panel, top);
  BuildNameField(panel, top);
  BuildAreaTabs(panel, top);
  panel.recipeSlotsHandler = &MakeRecipeSlots(top, 6);
  panel.stackBarRef = &MakeStackBar(top, 12);
  panel.stackBarRef->SetValues();
  Show(*panel.stackBarRef, false);
  panel.TopRaidMode = &top.AddChild("Crew");
  for (int seat = 0; CrewSlotHandler * &slot : panel.crewSlots) {
    // seat goes up only in the last call of the loop body, so the name, SetInfo and the position
    // all see the same number.
    slot = &MakeCrewSlot(*panel.TopRaidMode, Numbered("Seat", seat));
    slot->SetInfo(seat, panel);
    Place(*slot, Panel::GetSlotPos(seat++, true));
  }
}

// side is -1, 0 or 1 for the page before, the one shown and the one after. The page stands 2 *
// PanelHalfSizeX * side from the middle, the same distance by which ChangeBottomPage slides the
// group, so a turn brings a side page exactly to the centre.
Node& BuildPage(Node& pages, std::string name, int side, Panel::SlotPage& slots) {
  Node& page = pages.AddChild(std::move(name), {2 * Panel::PanelHalfSizeX * static_cast<float>(side), 0});
  for (int index = 0; ItemSlotHandler * &slot : slots) {
    slot = &MakeItemSlot(page, Numbered("Slot", index), 5);
    slot->SetInfo(index, true, false);
    if (side != 0) slot->SetAsTransitionSlot();
    Place(*slot, Panel::GetSlotPos(index++, false));
  }
  return page;
}

/// An empty tab shows its kind on a plate, with a line of rhombuses under it, as a shelf waiting to be filled.
void BuildEmptyGridPicture(Panel& panel, Node& bottom) {
  // The shelf lies at -6.4 / 2 - 0.9 = -4.1, which is 0.9 below the plate's lower edge.
  constexpr float kDisc = 6.4f, kShelfY = -kDisc / 2 - 0.9f;
  Node& picture = *(panel.emptyGridPicture = &bottom.AddChild("EmptyGrid", {0, -1.2f}));
  AddPill(picture, "Plate", {}, {kDisc, kDisc}, 2, palette::kPaper);
  AddPill(picture, "Well", {}, {kDisc - 1.1f, kDisc - 1.1f}, 2, palette::kMist.WithAlpha(0.45f));
  panel.emptyGridIcon = &AddSprite(picture, "Icon", nullptr, {0, 0.1f}, 3);
  Scale(*panel.emptyGridIcon, 2.5f);
  AddPill(picture, "Shelf", {0, kShelfY}, {9, 0.16f}, 2, palette::kMist);
  for (const float x : {-4.9f, 0.f, 4.9f}) {
    Scale(AddSprite(picture, "Rhombus", Art().SmallRombus, {x, kShelfY}, 3, palette::kMist), 1.2f);
  }
  // Hidden until ShowEmptyGrid finds a cosmetic tab with nothing in its list.
  picture.SetActive(false);
}

void BuildGrid(Panel& panel, Node& bottom) {
  // Must be set before BuildPage, which reads it to place the pages. It comes to 1.1 * 19.7 / 2 =
  // 10.835, so neighbouring pages stand 21.67 apart, 1.97 more than the width of the window they
  // are seen through. As a static member it holds for every panel at once.
  Panel::PanelHalfSizeX = 1.1f * kGridWidth / 2;
  bottom.AddChild("Window", {0, -2}).Add<SpriteMask>(Vec2{kGridWidth, 14});
  Node& pages = *(panel.BottomSlotsGroupsParent = &bottom.AddChild("Pages"));
  BuildPage(pages, "PreviousPage", -1, panel.bottomSlotsPrevPage);
  Node& shown = BuildPage(pages, "Grid", 0, panel.bottomSlotsCurPage);
  BuildPage(pages, "NextPage", 1, panel.bottomSlotsNextPage);
  // The button is a child of the middle page, so it slides off with that page on a turn;
  // PlaceBuySpaceBtn settles it again when the grid is refilled.
  const Button buySpace = AddTextButton(shown, "BuySpace", ButtonFace::Yellow, "", {}, {9.5f, 2.5f}, 6,
                                        [&panel] { panel.OnBuyMoreSpaceBtnSelected(); });
  panel.BuyStorageSpaceBtn = &buySpace.GetNode();
  panel.BuyStorageSpaceBtnTxt = buySpace.caption;
  // Given the node that holds the three pages and the button, once they are all in place. The
  // empty picture and the paging row hang from bottom instead, outside that node.
  ShowOnlyInsideMask(pages);
  BuildEmptyGridPicture(panel, bottom);

  Node& paging = *(panel.pageButtons = &bottom.AddChild("Paging", {0, -9.15f}));
  panel.BottomCarouselDotsGroup = &paging.AddChild("Dots");
  for (const bool next : {false, true}) {
    const Button arrow =
        AddRoundButton(paging, next ? "GridNext" : "GridPrevious", next ? Glyph::Next : Glyph::Previous,
                       {next ? 5.f : -5.f, 0}, 7, [&panel, next] { panel.ChangeBottomPage(next); });
    Scale(*arrow.face, 0.58f);
  }
}

void BuildBottomTabs(Panel& panel, Node& bottom) {
  constexpr float kRowY = 7.26f;
  Node& group = *(panel.BottomAreaTabsGroup = &bottom.AddChild("Tabs", {0, kRowY}));
  for (int k = 0; IconTab & tab : panel.bottomTabs) {
    // The x of slot k is borrowed for tab k, so the tabs stand in line with the grid's columns.
    tab = AddIconTab(group, Numbered("GridTab", k + 1), {Panel::GetSlotPos(k, false).x, 0}, 4,
                     [&panel, k] { panel.OnBottomTabPressed(k + 1); });
    ++k;
  }
  panel.ExtraTabsIconsGroup = &group.AddChild("MoreTabs");
  for (const float x : {-6.7f, -6.15f, 6.15f, 6.7f}) {
    Scale(AddSprite(*panel.ExtraTabsIconsGroup, "Dot", Art().VillageCarouselDotIcon, {x, 0}, 4, Art().MediumGrayTxt),
          0.6f);
  }

  const Button swap = AddIconButton(bottom, "Swap", GetSprite("RoundedPanel"), {7.92f, kRowY + 0.15f}, 6,
                                    [&panel] { panel.OnStorageAndMarketSwapBtnPressed(); });
  panel.StorageAndMarketSwapBtnGroup = &swap.face->Sliced({3.2f, 2});
  panel.StorageAndMarketSwapBtnIcon = &AddSprite(swap.GetNode(), "Icon", nullptr, {-0.42f, 0}, 7);
  // The back glyph, turned by 180 degrees, serves as an arrow pointing the other way.
  AddSprite(swap.GetNode(), "Arrow", GetSprite("GlyphBack"), {1.02f, 0}, 7).GetNode().SetRotation(180).SetScale(0.6f);
}

void BuildBottomArea(Panel& panel, Node& bottom) {
  panel.bottomAreaBg = &AddSliced(bottom, "Paper", Art().GorbPanelBottomBg, {}, {kGridWidth, 16.6f}, 1);
  panel.bottomLineDivisor = &AddPill(bottom, "Divisor", {0, 6.3f}, {19.64f, 0.175f}, 2, palette::kMist);
  panel.boatFullBanner = &AddPill(bottom, "BoatFull", {0, 5.25f}, {13, 1.4f}, 2, palette::kCream).GetNode();
  // The instruction and the boat-full banner share one spot. The text has order 4 and the banner
  // 2, so the words stay readable over it.
  panel.bottomAreaTitle =
      &AddLabel(bottom, "Instruction", "", {0, 5.25f}, {18, 1.3f}, 4, {.size = 38, .color = palette::kMoss});
  BuildGrid(panel, bottom);
  BuildBottomTabs(panel, bottom);
}

// The mode methods and IsSelected use these pointers directly, so each screen has to be built
// before the panel is first opened.
void BuildScreens(Panel& panel, Node& root) {
  panel.foodStorageHandler = &MakeFoodStorageHandler(root);
  panel.gorbStorageHandler = &MakeGorbStorageHandler(root);
  panel.trapperMainHandler = &MakeTrapperMainHandler(root);
  panel.trapperManageHandler = &MakeTrapperManageHandler(root);
  panel.feedGorbHandler = &MakeFeedGorbHandler(root);
  panel.marketHandler = &MakeMarketHandler(root);
  panel.editCosmeticHandler = &MakeEditCosmeticHandler(root);
  panel.claimLootHandler = &MakeClaimLootHandler(root);
  panel.claimGorbHandler = &MakeClaimGorbHandler(root);
  panel.shopHandler = &MakeShopHandler(root);
  panel.optionsHandler = &MakeOptionsHandler(root);
  panel.questHandler = &MakeQuestPanelHandler(root);
  panel.minigameSelectHandler = &MakeMinigameSelectHandler(root);
}

}  // namespace

GorbPanelHandler& MakeGorbPanel(Node& parent, PanelHost& host) {
  // The return type is spelled out because a lambda without one would return Panel by value, and
  // the caller needs the handler that sits on the node.
  return parent.Instantiate("Panel", [&host](Node& root) -> Panel& {
    root.Add<SortingGroup>(Sorting{SortingLayer::Panel, 0});
    // The builders below write into this object's fields and refer to it in their callbacks, so it
    // has to exist before they run.
    auto& panel = root.Add<Panel>(host);
    BuildFrame(panel, root);
    BuildTopArea(panel, *(panel.topArea = &root.AddChild("Top", Panel::kTopAreaOrigin)));
    BuildBottomArea(panel, *(panel.bottomArea = &root.AddChild("Bottom", Panel::kBottomAreaOrigin)));
    BuildScreens(panel, root);
    root.SetActive(false);
    return panel;
  });
}

}  // namespace brinewick
