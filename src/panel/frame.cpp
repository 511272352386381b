/*
 * Strips the panel to a bare frame before a mode fills it, and draws the parts that modes share,
 * such as the title, the grid background and the bottom button. BeginGridMode shows the top and
 * bottom areas and BeginOverlayMode hides them, both after BeginMode has reset the rest. A mode
 * must add its own texts and screen after that call, or they are wiped again. SetLayoutItems then
 * chooses what the grid lists and fits tabs and background to it.
 */
#include "foundation/gestures/swipe_manager.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens.h"
#include "text/localization_manager.h"
#include "views/buttons.h"
#include "views/panel_title_handler.h"
#include "views/recipe_slots_handler.h"

namespace brinewick {
namespace {

constexpr float kColumnStep = 3.96f, kSeatY = 1.3f;
constexpr std::array kRows{2.25f, -1.91f, -6.08f};
/// Texts keep within this distance of the panel's middle.
constexpr float kInnerHalfWidth = 9.6f, kWidestTitle = 12;
constexpr float kUnderlineHeight = 0.25f;

/// The tabs of the house and of the quests share one banner.
PanelMode TitleMode(PanelMode mode) {
  if (mode == PanelMode::FeedGorbTab || mode == PanelMode::EditGorbTab) return PanelMode::GorbStorage;
  return mode == PanelMode::AchievementsPanel ? PanelMode::QuestPanel : mode;
}

}  // namespace

// The index may count across pages, since only its place on the page matters: 7 gives column 2 of
// row 1, so {0, -1.91}, and 22 lands on the same spot. Subtracting 2 centres the five columns on x
// = 0. Crew seats share one row and subtract 1, so seats 0, 1 and 2 stand at -3.96, 0 and 3.96.
Vec2 GorbPanelHandler::GetSlotPos(int index, bool crewSlotPos) {
  const int onPage = index % itemsPerPage;
  const auto column = static_cast<float>(onPage % kColumns);
  if (crewSlotPos) return {(column - 1) * kColumnStep, kSeatY};
  return {(column - 2) * kColumnStep, kRows.at(onPage / kColumns)};
}

void GorbPanelHandler::BeginMode(PanelMode mode) {
  HideScreens();
  curMode = mode;
  showingMarketCosmeticsInStorage = false;
  _catalogPick.reset();
  panelTitleHandler->SetPanel(TitleMode(mode));
  ClearTopArea();
  HideBraidOrnaments();
  SetBottomWaveOrnaments(false);
  SetTopWaveOrnaments(false);

  UpdateTwoCurrenciesBottomBtnTxt(-1, -1);
  SetBottomBtnCaption("", true);
  Place(*bottomBtn, kBottomBtnHome);
  // Hiding must follow the caption, because SetBottomBtnCaption shows the button even for an empty
  // text.
  Show(*bottomBtn, false);
  Show(*this, true);
}

void GorbPanelHandler::BeginGridMode(PanelMode mode) {
  BeginMode(mode);
  HideTopAndBottom(false);
  CheckBoatFull(true);
}

void GorbPanelHandler::BeginOverlayMode(PanelMode mode) {
  BeginMode(mode);
  HideTopAndBottom(true);
}

void GorbPanelHandler::HideTopAndBottom(bool hide) {
  topArea->SetActive(!hide);
  bottomArea->SetActive(!hide);
  // Swipes drag the slots' parent while the grid is on view; the overlay path below ends by giving
  // them nothing to move.
  if (!hide) return host.Swipes().SetTransformToMove(BottomSlotsGroupsParent, bottomColliderSize, bottomColliderOffset);
  HideExtraLayouts();
  // With ItemType::None the list of grid items comes out empty, so nothing of the mode before
  // stays listed.
  SetLayoutItems(ItemType::None, true, false);
  HideBraidOrnaments();
  SetBottomWaveOrnaments(false);
  SetTopWaveOrnaments(false);
  recipeSlotsHandler->ClearAllSlots();
  bottomAreaTitle->SetText("");
  topIconBgTxt->SetText("");
  Show(*topAreaTxtUnderline, false);
  host.Swipes().SetTransformToMove(nullptr, {}, {});
}

void GorbPanelHandler::HideScreens() {
  const std::array<const Component*, 7> gridScreens{foodStorageHandler,   gorbStorageHandler, trapperMainHandler,
                                                    trapperManageHandler, feedGorbHandler,    marketHandler,
                                                    editCosmeticHandler};
  for (const Component* screen : gridScreens) Show(*screen, false);
  HideExtraLayouts();
}

void GorbPanelHandler::HideExtraLayouts() {
  for (const Component* screen : std::array<const Component*, 6>{claimLootHandler, claimGorbHandler, shopHandler,
                                                                 optionsHandler, questHandler, minigameSelectHandler}) {
    Show(*screen, false);
  }
}

void GorbPanelHandler::HideBraidOrnaments() { braidsGroup->SetActive(false); }

void GorbPanelHandler::SetBottomWaveOrnaments(bool set) { BottomWaveOrnamentsGroup->SetActive(set); }

void GorbPanelHandler::SetTopWaveOrnaments(bool set) { TopWaveOrnamentsGroup->SetActive(set); }

void GorbPanelHandler::ClearTopArea() {
  TopRaidMode->SetActive(false);
  SetTopTitle("", {}, Art().DarkBlueTxt);
  recipeSlotsHandler->ClearAllSlots();
  ClearTopSprite();
}

void GorbPanelHandler::SetTopTitle(std::string_view text, Vec2 at, Color color, float underlineWidth, float size) {
  topAreaTitle->SetText(text).Tinted(color);
  // A size, once set, stays for the modes that set none.
  if (size > 0) topAreaTitle->style.size = size;
  // The room left to the nearer edge counts twice, as the text spreads to both sides: at x = 4.7
  // that is 2 * 4.9 = 9.8, while at x = 0 the 19.2 is cut to 12.
  topAreaTitle->style.box.x = std::min(2 * (kInnerHalfWidth - std::abs(at.x)), kWidestTitle);
  Place(*topAreaTitle, at);
  Show(*topAreaTxtUnderline, underlineWidth > 0);
  if (underlineWidth > 0) topAreaTxtUnderline->size = {underlineWidth, kUnderlineHeight};
}

// The item type is stored before FillGrid because the list is picked by it. With onlyUpdateSlots
// the top tabs, swap button and background stay as they were, so entering a mode needs the full
// call.
void GorbPanelHandler::SetLayoutItems(ItemType items, bool resetPageIndex, bool onlyUpdateSlots) {
  if (resetPageIndex) curBottomPageIndex = 0;
  _curItemType = items;
  FillGrid();
  SetBottomAreaTabs();
  if (onlyUpdateSlots) return;
  SetTopPanelTabs();
  SetTopAreaTabs();
  SetSwapBtn();

  // Under a row of tabs the white area has a straight top, and begins a little lower.
  const bool tabbed = BottomAreaTabsGroup->IsActive();
  Show(*bottomLineDivisor, tabbed);
  bottomAreaBg->sprite = tabbed ? Art().SmallWhiteSquareSlicedTopPivot : Art().GorbPanelBottomBg;
  bottomAreaBg->size.y = tabbed ? 15.9f : 16.6f;
  Place(*bottomAreaBg, {0, tabbed ? 6.24f : 6.64f});
}

void GorbPanelHandler::SetSwapBtn() {
  Show(*StorageAndMarketSwapBtnGroup, curMode == PanelMode::EditGorbTab || curMode == PanelMode::EditBoat);
  // Colour, direction and icon point to the list not on view: while goods for sale are shown, the
  // button is mirrored and carries the storage icon.
  const bool forSale = showingMarketCosmeticsInStorage;
  StorageAndMarketSwapBtnGroup->color = forSale ? Art().SwapBtnBlue : Art().SwapBtnYellow;
  StorageAndMarketSwapBtnGroup->GetNode().SetScale({forSale ? -1.f : 1.f, 1, 1});
  StorageAndMarketSwapBtnIcon->sprite = forSale ? Art().SwapBtnStorageIcon : Art().SwapBtnMarketIcon;
}

void GorbPanelHandler::SetBraidOrnaments(float length, float groupYpos) {
  braidsGroup->SetY(groupYpos).SetActive(true);
  for (SpriteRenderer* braid : braids) braid->size = {length, 0.833f};
}

void GorbPanelHandler::UpdateTwoCurrenciesBottomBtnTxt(int gems, int gold) {
  ShowTwoPrices({bottomBtn, bottomBtnTxt, bottomBtnTxtTopRow, bottomBtnTxtBottomRow}, gems, gold);
  // This reads the colours as they stand, so it has to follow the prices; dark text gets no edge.
  for (Text* text : {bottomBtnTxt, bottomBtnTxtTopRow, bottomBtnTxtBottomRow}) SetEdge(*text, text->color == kWhite);
}

void GorbPanelHandler::SetBottomBtnReady(bool ready) {
  bottomBtnTxt->color = ready ? kWhite : Art().PanelBottomBtnDarkGreen;
  SetEdge(*bottomBtnTxt, ready);
}

void GorbPanelHandler::SetBottomBtnCaption(std::string_view caption, bool ready) {
  Show(*bottomBtn, true);
  bottomBtnTxt->SetText(caption);
  SetBottomBtnReady(ready);
}

}  // namespace brinewick
