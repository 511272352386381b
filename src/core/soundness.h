#pragma once

#include <algorithm>

#include "core/game_data.h"
#include "core/records.h"

namespace brinewick {

// Whether the rules can work with what was read from storage: every code is in the catalogue, every identity has
// its item, and no amount is absurd. It asks no more than that, since refusing a save costs the player a village.

bool IsSound(const GameData& data);
bool IsSound(const PromoItem& promo);
bool IsSound(const QuestItem& quest);
bool IsSound(const AchievementItem& goal);
bool IsSound(const DailyRewardItem& reward);

template <class Record>
bool IsSound(const std::vector<std::shared_ptr<Record>>& list) {
  return std::all_of(list.begin(), list.end(), [](const auto& record) { return record && IsSound(*record); });
}

}  // namespace brinewick
