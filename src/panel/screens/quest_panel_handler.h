#pragma once

#include <array>
#include <vector>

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
  void OnDisable() override;

  void ResetPages();
  void UpdatePrevAndNext();
  void UpdateBottomDotColors();
  void SetPageSlots(const Page& page, int offset);
  void StopTurning();
  void FinishTurning();

  GorbPanelHandler* panelRef = nullptr;
  std::vector<SpriteRenderer*> BottomCarouselDots;
  bool _turning = false;
};

/// Hidden at first.
QuestPanelHandler& MakeQuestPanelHandler(Node& parent);

}  // namespace brinewick
