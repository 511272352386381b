/*
 * Counts the grid's pages and turns them. A turn changes curBottomPageIndex at once and slides the
 * group of pages by one page's distance. When the slide ends, OnPageTurned puts the group back at
 * 0 and refills the grid, so the middle page holds what has just slid in.
 */
#include "audio/sounds.h"
#include "engine/log.h"
#include "foundation/gestures/swipe_manager.h"
#include "graphics/layout.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/quest_panel_handler.h"

namespace brinewick {

void GorbPanelHandler::UpdateMaxPage(int items) {
  // With 15 slots a page, 15 items give 14 / 15 = 0 and 16 give 1; no items still make one page.
  curMaxPageIndex = std::max(items - 1, 0) / itemsPerPage;
  curBottomPageIndex = std::min(curBottomPageIndex, curMaxPageIndex);
  const bool paged = curMaxPageIndex > 0;
  host.Swipes().SetTransformToMove(paged ? BottomSlotsGroupsParent : nullptr, bottomColliderSize, bottomColliderOffset);
  Log::Info("cur max page: {} for total items: {}", curMaxPageIndex, items);
  GorbTools::AddCarouselDotToParent(curMaxPageIndex + 1, 0, *BottomCarouselDotsGroup, _dots, {.order = 3}, 0);
  UpdateDotColors();
}

void GorbPanelHandler::UpdateDotColors() {
  for (int page = 0; SpriteRenderer * dot : _dots) {
    dot->color = page == curBottomPageIndex ? Art().DarkBlueTxt : Art().GrayCarouselDot;
    dot->SetEnabled(page++ <= curMaxPageIndex);
  }
}

void GorbPanelHandler::ChangeBottomPage(bool next) {
  if (curMode == PanelMode::AchievementsPanel) return questHandler->ChangePage(next);
  if (curMaxPageIndex <= 0) return ButtonClickSound(false);
  // A turn still under way is finished first, so the next slide starts from 0 with the side pages
  // filled for the current index.
  if (IsTweening(_pageTurn)) OnPageTurned();

  const int pages = curMaxPageIndex + 1;
  // Adding pages - 1 steps back without a negative remainder: from page 0 of 3, (0 + 2) % 3 = 2.
  curBottomPageIndex = (curBottomPageIndex + (next ? 1 : pages - 1)) % pages;
  Log::Info("changed to page {}, cur max page: {}", curBottomPageIndex, curMaxPageIndex);
  UpdateDotColors();
  CarouselPageChangeSound();
  _pageTurn =
      TweenMoveX(*BottomSlotsGroupsParent, (next ? -2 : 2) * PanelHalfSizeX, GorbTools::SecsTotransitionCarousels)
          .WithEase(Ease::OutCubic)
          .OnComplete([this] { OnPageTurned(); })
          .Id();
}

void GorbPanelHandler::CarouselPageChangeSound() { sounds::kPageChange.Play(); }

void GorbPanelHandler::OnPageTurned() {
  CancelTween(std::exchange(_pageTurn, TweenId::None));
  host.Swipes().OnTransitionEnded();
  BottomSlotsGroupsParent->SetX(0);
  // Once the panel has closed, or shows a screen of its own, the swipes are no longer the grid's to claim.
  if (bottomArea->IsActiveInHierarchy()) FillGrid();
}

}  // namespace brinewick
