/*
 * Pages through the quests or the achievements with three reused pages. The middle page shows
 * curPageIndex and the outer two hold its neighbours. A page turn slides the whole group by one
 * page width, then UpdatePrevAndNext refills the pages and puts the group back. SetPanelMode has
 * to run after SetValues, since it uses panelRef, and again when the mode changes.
 */
#include "panel/screens/quest_panel_handler.h"

#include "ads/ad_unit_constants.h"
#include "ads/video/video_ad_loader_and_player.h"
#include "audio/sounds.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/tween/tween.h"
#include "foundation/gestures/swipe_manager.h"
#include "graphics/layout.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/quest_node_handler.h"
#include "text/localization_manager.h"
#include "views/gorb_popup_handler.h"

namespace brinewick {
namespace {

constexpr Vec2 kSwipeAreaSize{20, 28}, kSwipeAreaOffset{0, -1};

bool ListsQuests() { return ItemPanelBase::curMode == PanelMode::QuestPanel; }
float PageWidth() { return 2 * IPagedPanel::PanelHalfSizeX; }

// Hands out records from `index` on and clears the rows past the end, so a short last page keeps
// no stale rows.
template <class Record>
void Fill(const QuestPanelHandler::Page& page, const std::vector<Record>& list, std::size_t index) {
  for (QuestNodeHandler* row : page.rows) {
    if (index < list.size()) {
      row->SetNode(list[index++]);
    } else {
      row->ClearNode();
    }
  }
}

}  // namespace

void QuestPanelHandler::SetValues(GorbPanelHandler& panel) {
  panelRef = &panel;
  ShuffleBtn.caption->SetText(UiText("Quests", "ShuffleBtn"));
  VideoAdLoaderAndPlayer::SetRewardHandler(AdUnitConstants::AD_UNIT_ID_REROLL_QUESTS, *this,
                                           [this] { OnShuffleAdRewardHandled(); });
}

void QuestPanelHandler::SetPanelMode() {
  GameManager& game = GameManager::Instance();
  const bool quests = ListsQuests();
  const auto count = static_cast<int>(quests ? game.curQuests.size() : game.achievementList.size());
  EndTurn();
  curPageIndex = 0;
  ResetPages();
  // 12 records give 1 and 13 give 2. An empty list gives 0, so one empty page remains and
  // PageAfter never divides by 0.
  maxPageIndex = std::max(count - 1, 0) / slotsPerPage;
  Show(*ShuffleBtn.face, quests);
  // Must come before the rows are filled below, as they show the progress.
  if (!quests) game.UpdateAchievementsProgression(AchievementType::All);
  panelRef->host.Swipes().SetTransformToMove(quests ? nullptr : PagesGroup, kSwipeAreaSize, kSwipeAreaOffset);
  UpdatePrevAndNext();
  UpdateBottomDotColors();
}

void QuestPanelHandler::ChangePage(bool next) {
  if (maxPageIndex <= 0) return;
  // A second press hurries the first page along.
  if (IsTweening(_turn)) UpdatePrevAndNext();
  // Moves on only after the refill above, which needs the index of the turn still under way.
  curPageIndex = PageAfter(next ? 1 : -1);
  UpdateBottomDotColors();
  sounds::kPageChange.Play();

  SwipeManager::onTransition = true;
  CancelTweens(*PagesGroup);
  _turn = TweenMoveX(*PagesGroup, next ? -PageWidth() : PageWidth(), GorbTools::SecsTotransitionCarousels)
              .WithEase(Ease::OutCubic)
              .OnComplete([this] {
                // The neighbour now in view and the refilled middle page show the same part of the
                // list, so putting the group back to 0 causes no visible jump.
                UpdatePrevAndNext();
                panelRef->host.Swipes().OnTransitionEnded();
              })
              .Id();
}

void QuestPanelHandler::OnShuffleBtnPressed() {
  if (panelRef->host.VideoAdPlayer().TryPlayFor(AdUnitConstants::AD_UNIT_ID_REROLL_QUESTS)) return;
  Log::Info("Shuffle quests ad is not yet loaded!");
  panelRef->Popup().SetAdUnavailable(panelRef->BehindPopup());
}

void QuestPanelHandler::OnShuffleAdRewardHandled() {
  // The reroll is tried whichever list is open, but the rows are rebuilt only while quests are
  // showing.
  if (GameManager::Instance().TryRerollQuestsAfterAd() && ListsQuests()) SetPanelMode();
}

void QuestPanelHandler::UpdatePrevAndNext() {
  for (int transform = 0; transform < std::ssize(pages); ++transform) {
    // With three pages and the first one current, the offsets are 12, 0 and 6.
    SetPageSlots(transform, PageAfter(transform - 1) * slotsPerPage);
    pages[transform].node->SetActive(transform == 1 || maxPageIndex > 0);
  }
  ResetPages();
  PagesGroup->SetX(0);
}

void QuestPanelHandler::ResetPages() {
  for (int transform = 0; const Page& page : pages) page.node->SetX(static_cast<float>(transform++ - 1) * PageWidth());
}

void QuestPanelHandler::SetPageSlots(int transformIndex, int offset) {
  const GameManager& game = GameManager::Instance();
  const Page& page = pages.at(transformIndex);
  if (ListsQuests()) return Fill(page, game.curQuests, offset);
  Fill(page, game.achievementList, offset);
}

int QuestPanelHandler::PageAfter(int steps) const {
  const int pageCount = maxPageIndex + 1;
  // Adding pageCount keeps the sum from going negative: from page 0 of 3, a step of -1 gives 2 % 3
  // = 2.
  return (curPageIndex + steps + pageCount) % pageCount;
}

void QuestPanelHandler::UpdateBottomDotColors() {
  const int dots = ListsQuests() ? 0 : maxPageIndex + 1;
  GorbTools::AddCarouselDotToParent(dots, curPageIndex, *BottomDotsGroup, BottomCarouselDots, prevBtn.face->sorting, 0);
  for (int index = 0; SpriteRenderer * dot : BottomCarouselDots) {
    // Dots beyond the count are switched off, so none stay in view when quests take over from
    // achievements.
    dot->Tinted(index == curPageIndex ? Art().DarkBlueTxt : Art().GrayCarouselDot).SetEnabled(index < dots);
    ++index;
  }
}

void QuestPanelHandler::EndTurn() {
  if (!IsTweening(_turn)) return;
  CancelTween(_turn);
  // The turn set onTransition, which is static and would otherwise outlast the closed panel.
  SwipeManager::onTransition = SwipeManager::isDragging = false;
}

}  // namespace brinewick
