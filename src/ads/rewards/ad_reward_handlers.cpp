/*
 * Pays rewards by two routes: gems and gold go straight into the game state, the game-over bonus
 * through the persistent data. Answering false means the type belongs to another handler.
 */
#include "ads/rewards/ad_reward_handlers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "foundation/bridges/persistent_data.h"

namespace brinewick {

bool CurrencyAdRewardHandler::HandleReward(const std::string& rewardType, double amount) {
  if (rewardType != _rewardType) return false;
  // An unusable amount still counts as taken, so it is not offered to further handlers.
  if (!std::isfinite(amount) || amount < 0) return true;

  GameManager& game = GameManager::Instance();
  // The member pointer selects the counter, so gems and gold share this method. With 10 held, an
  // amount of 2.9 gives 12.
  int& held = game.gameData.*_currency;
  // Paid as reported, past the counters' usual cap; only a sum that an int cannot hold stops at its largest value.
  held = static_cast<int>(std::min<double>(held + std::trunc(amount), std::numeric_limits<int>::max()));
  game.SaveGameFile();
  return true;
}

GemsAdRewardHandler::GemsAdRewardHandler() : CurrencyAdRewardHandler(REWARD_TYPE_GEMS, &GameData::gems) {}

GoldAdRewardHandler::GoldAdRewardHandler() : CurrencyAdRewardHandler(REWARD_TYPE_GOLD, &GameData::gold) {}

bool GameOverBonusAdRewardHandlerAsset::HandleReward(const std::string& rewardType, double) {
  if (rewardType != REWARD_TYPE_DUPLICATE_GOLD) return false;
  // Reloaded first, so that the bonus is added to the saved gold and not to an older copy.
  _persistentData.SafeReloadFromSaveFile();
  _persistentData.SetGold(GorbTools::AddClamped(_persistentData.Gold(), _gameOverBonus.Value()));
  if (_commitChangesToDisk) _persistentData.CommitChanges();
  return true;
}

}  // namespace brinewick
