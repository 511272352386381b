#pragma once

#include <string>
#include <string_view>

#include "foundation/variables/shared_variable.h"

namespace brinewick {

class CurrencyPersistentData;
struct GameData;

/// Pays rewards of the one type that it knows.
class IAdRewardHandler {
 public:
  virtual ~IAdRewardHandler() = default;

  /// True when the reward was its own.
  virtual bool HandleReward(const std::string& rewardType, double amount) = 0;
};

/// Adds the whole part of the amount to a saved currency, within its bounds and without the game's currency events.
/// An amount that is negative or not finite pays nothing.
class CurrencyAdRewardHandler : public IAdRewardHandler {
 public:
  bool HandleReward(const std::string& rewardType, double amount) final;

 protected:
  CurrencyAdRewardHandler(std::string_view rewardType, int GameData::*currency)
      : _rewardType(rewardType), _currency(currency) {}

 private:
  std::string_view _rewardType;
  int GameData::*_currency;
};

/// Pays "Gems".
class GemsAdRewardHandler final : public CurrencyAdRewardHandler {
 public:
  static constexpr std::string_view REWARD_TYPE_GEMS = "Gems";
  GemsAdRewardHandler();
};

/// Pays "Gold".
class GoldAdRewardHandler final : public CurrencyAdRewardHandler {
 public:
  static constexpr std::string_view REWARD_TYPE_GOLD = "Gold";
  GoldAdRewardHandler();
};

/// Handlers hold nothing of a scene, so any of them can be shared between scenes as it is.
using AdRewardHandlerAsset = IAdRewardHandler;
using GemsAdRewardHandlerAsset = GemsAdRewardHandler;
using GoldAdRewardHandlerAsset = GoldAdRewardHandler;

/// Pays the contest's game-over bonus a second time, whatever the amount.
class GameOverBonusAdRewardHandlerAsset final : public AdRewardHandlerAsset {
 public:
  static constexpr std::string_view REWARD_TYPE_DUPLICATE_GOLD = "X Multiplier";

  GameOverBonusAdRewardHandlerAsset(CurrencyPersistentData& persistentData, IntValueReference gameOverBonus,
                                    bool commitChangesToDisk)
      : _persistentData(persistentData), _gameOverBonus(gameOverBonus), _commitChangesToDisk(commitChangesToDisk) {}

  bool HandleReward(const std::string& rewardType, double amount) override;

 private:
  CurrencyPersistentData& _persistentData;
  IntValueReference _gameOverBonus;
  bool _commitChangesToDisk;
};

}  // namespace brinewick
