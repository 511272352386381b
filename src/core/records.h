#pragma once

#include <memory>

#include "core/items.h"

namespace brinewick {

/// An offer of the market: a `Gorb`, a `Food` stack or a `Cosmetic`.
struct PromoItem {
  PromoItem() = default;
  PromoItem(ItemPtr item, bool inGems);

  ItemPtr itemRef;
  bool paidWithGems = false;
  /// Before the market's discount.
  int price = 0;
};

/// One day's reward. What it holds is settled when it is claimed.
struct DailyRewardItem {
  ItemPtr itemRef;
  DailyRewardType dailyRewardType = DailyRewardType::None;
  bool isPremium = false;
  int ammount = 1;
  bool isClaimed = false;
};

/// A bounty: deliver some food from one stack.
struct QuestItem {
  bool operator==(const QuestItem& other) const {
    return requestType == other.requestType && rewardType == other.rewardType && rewardAmmount == other.rewardAmmount;
  }

  ItemType requestType = ItemType::None;
  SKU requestItem = SKU::None;
  int requestAmmount = 0;
  LootType rewardType = LootType::None;
  int rewardAmmount = 0;
  bool redeemed = false;
};

/// A lasting goal and its reward.
struct AchievementItem {
  bool operator==(const AchievementItem& other) const {
    return achievementType == other.achievementType && requestAmount == other.requestAmount;
  }

  AchievementType achievementType = AchievementType::None;
  int requestAmount = 0;
  LootType rewardType = LootType::None;
  int rewardAmount = 0;
  SKU rewardItem{};
  GorbRace gorbRace = GorbRace::None;
  FoodType foodType = FoodType::None;
  int curProgress = 0;
  bool redeemed = false;
};

// A view may go on holding a record after its list was rolled again.
using PromoPtr = std::shared_ptr<PromoItem>;
using DailyRewardPtr = std::shared_ptr<DailyRewardItem>;
using QuestPtr = std::shared_ptr<QuestItem>;
using AchievementPtr = std::shared_ptr<AchievementItem>;

}  // namespace brinewick
