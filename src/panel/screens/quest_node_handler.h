#pragma once

#include "core/records.h"
#include "views/buttons.h"

namespace brinewick {

/// One row of the quest screen: a quest or an achievement, with its progress and the button that redeems it.
class QuestNodeHandler : public Component {
 public:
  void SetNode(QuestPtr quest);
  void SetNode(AchievementPtr achievement);
  void ClearNode();
  void UpdateQuestState();
  void OnRedeemPressed();

  /// Whoever holds the rows refreshes them all, since two quests may ask for the same food.
  Event<> OnRedeemed;

  SpriteRenderer* itemSlotBg = nullptr;
  SpriteRenderer* itemSlot = nullptr;
  ProgressBar questProgressionBar{};
  Button redeemBtn;
  Text* questTitle = nullptr;
  Text* questProgressionTxt = nullptr;

 private:
  void ShowIcon(const Sprite* icon, float scale);
  void ShowProgress(int progress, int request, bool redeemed);
  void ShowReward(std::string_view icon, int amount, bool redeemed);

  /// At most one of the two is set.
  QuestPtr questRef;
  AchievementPtr achievementRef;
  bool _redeemable = false;
};

/// A hidden row.
QuestNodeHandler& MakeQuestNodeHandler(Node& parent, std::string name, Vec2 at);

}  // namespace brinewick
