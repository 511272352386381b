/*
 * Fills one row of the quest screen from a quest or an achievement, and handles the tap that
 * redeems it. SetNode stores the record and picks the icon, then UpdateQuestState works out
 * progress and reward. ShowProgress leaves its verdict in _redeemable, which OnRedeemPressed
 * relies on, so the state has to be refreshed whenever stock or progress changes.
 */
#include "panel/screens/quest_node_handler.h"

#include <fmt/core.h>

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

/// Foods and the contest's mugs are drawn far larger than the other icons.
constexpr float kQuestIconScale = 0.4f;
constexpr float kLargestIcon = 2.6f;

// Looks up the food that counts toward the requested item and returns its stack, or 0 when the
// inventory has no such food.
int OwnedFor(const QuestItem& quest) {
  const GameManager& game = GameManager::Instance();
  const FoodPtr food = game.gameData.foodInventory.Get(game.GetFoodForQuestProgression(quest.requestItem));
  return food ? food->stack : 0;
}

}  // namespace

void QuestNodeHandler::SetNode(QuestPtr quest) {
  questRef = std::move(quest);
  achievementRef = nullptr;
  ShowIcon(Art().GetFoodSprite(questRef->requestItem), kQuestIconScale);
  UpdateQuestState();
  Show(*this, true);
}

void QuestNodeHandler::SetNode(AchievementPtr achievement) {
  // A quest left here would win, as UpdateQuestState and OnRedeemPressed look at questRef first.
  questRef = nullptr;
  achievementRef = std::move(achievement);
  const AchievementType type = achievementRef->achievementType;
  // Set here and not in UpdateQuestState, since this title does not depend on the redeemed flag,
  // as a quest's does.
  questTitle->SetText(GorbTools::GetAchievementDesc(type, achievementRef->requestAmount, achievementRef->foodType));
  ShowIcon(Art().GetAchievementIcon(type), type == AchievementType::DrinkingContestPlayCount ? kQuestIconScale : 1);
  UpdateQuestState();
  Show(*this, true);
}

void QuestNodeHandler::ClearNode() {
  questRef = nullptr;
  achievementRef = nullptr;
  Show(*this, false);
}

void QuestNodeHandler::UpdateQuestState() {
  if (questRef) {
    const QuestItem& quest = *questRef;
    questTitle->SetText(quest.redeemed
                            ? UiText("Quests", "BountyDone")
                            : GorbTools::CompFormat("BountyActive_Head", "BountyActive_Tail", quest.requestAmmount));
    // A redeemed quest shows its full amount, such as 5 / 5, whatever the stock now holds.
    ShowProgress(quest.redeemed ? quest.requestAmmount : OwnedFor(quest), quest.requestAmmount, quest.redeemed);
    ShowReward(quest.rewardType == LootType::Gold ? GorbTools::InlineSprite0_At36 : GorbTools::InlineSprite2_At36,
               quest.rewardAmmount, quest.redeemed);
  } else if (achievementRef) {
    const AchievementItem& achievement = *achievementRef;
    ShowProgress(achievement.curProgress, achievement.requestAmount, achievement.redeemed);
    ShowReward(GorbTools::GetTmpIconTxtForAchievementSize36(achievement), achievement.rewardAmount,
               achievement.redeemed);
  }
}

void QuestNodeHandler::OnRedeemPressed() {
  GameManager& game = GameManager::Instance();
  if (questRef && !_redeemable) {
    Log::Write(LogType::Info, questRef->redeemed ? "Quest already remdeemed" : "Cant remdeem quest");
  }
  if (!questRef && _redeemable) {
    Log::Info("trying to redeem achievement with progression {} max from {}, is redimable: true",
              achievementRef->curProgress, achievementRef->requestAmount);
  }
  // When _redeemable is false the game manager is not asked, and the tap counts as failed.
  const bool redeemed =
      _redeemable && (questRef ? game.TryRedeemQuest(*questRef) : game.TryRedeemAchievement(achievementRef, false));
  sounds::ButtonClick(redeemed).Play();
  if (!redeemed) return;
  // Comes last because the listener may refill this very row with another record.
  OnRedeemed.Invoke();
}

void QuestNodeHandler::ShowIcon(const Sprite* icon, float scale) {
  itemSlot->sprite = icon;
  CentreDrawing(itemSlot->GetNode(), {}, scale, kLargestIcon);
}

void QuestNodeHandler::ShowProgress(int progress, int request, bool redeemed) {
  // More than enough will do: 7 of 5 can be redeemed, but not a second time.
  _redeemable = !redeemed && progress >= request;
  questProgressionTxt->SetText(fmt::format("{}<color=#1E3252> / {}", progress, request));
  // The floor of 1 keeps a request of 0 from being passed on as the whole.
  questProgressionBar.SetFraction(details::Fraction(progress, std::max(request, 1)));
  // Green covers both ready and done; the button's caption tells them apart.
  redeemBtn.face->sprite = redeemed || _redeemable ? Art().GreenButtonWithLines : Art().GrayButtonWithLines;
}

void QuestNodeHandler::ShowReward(std::string_view icon, int amount, bool redeemed) {
  // A bounty's reward is set in by a space, which a deed's is not.
  const std::string_view lead = questRef ? " " : "";
  // A single digit gets an extra space: an achievement's 5 reads icon, space, 5, while 12 follows
  // its icon directly.
  redeemBtn.caption->SetText(redeemed ? UiText("Quests", "DoneBtn")
                                      : fmt::format("{}{}{}{}<size=38>\n {}", lead, icon, amount < 10 ? " " : "",
                                                    amount, UiText("Generic", "ClaimBtn")));
}

}  // namespace brinewick
