#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;
class QuestNodeHandler;

/// Lists the quests or the achievements on a ring of three pages that slides sideways.
class QuestPanelHandler : public Component {
 public:
  static constexpr int slotsPerPage = 6;

  struct Page {
    Node* node = nullptr;
    std::array<QuestNodeHandler*, slotsPerPage> rows{};
  };

  void SetValues(GorbPanelHandler& panel);
  /// Opens the first page of the list that the panel's mode names.
  void SetPanelMode();
  void ChangePage(bool next);
  /// Lays the current page in the middle of the ring, between its neighbours.
  void UpdatePrevAndNext();
  void OnShuffleBtnPressed();
  void OnShuffleAdRewardHandled();

  int curPageIndex = 0;
  int maxPageIndex = 0;

  Node* PagesGroup = nullptr;
  /// The page before, the page shown and the page after.
  std::array<Page, 3> pages;
  Node* BottomDotsGroup = nullptr;
  Button prevBtn;
  Button nextBtn;
  Button ShuffleBtn;

 private:
  void OnDisable() override { EndTurn(); }

  int PageAfter(int steps) const;
  /// Puts the three pages side by side, the middle one in view.
  void ResetPages();
  /// Shows on the page at `transformIndex` the rows of the list from `offset`.
  void SetPageSlots(int transformIndex, int offset);
  void UpdateBottomDotColors();
  /// Drops a page turn that is under way, and gives the swipes back.
  void EndTurn();

  GorbPanelHandler* panelRef = nullptr;
  std::vector<SpriteRenderer*> BottomCarouselDots;
  TweenId _turn{};
};

/// Hidden at first.
QuestPanelHandler& MakeQuestPanelHandler(Node& parent);

}  // namespace brinewick
