#pragma once

#include <string>
#include <string_view>

namespace brinewick {

/// An identifier that the ad configuration holds under `name`. Reads as the identifier wherever a text is wanted.
struct ConfiguredAdId {
  std::string_view name;

  /// Throws `std::out_of_range` when the configuration lacks it.
  operator std::string() const;
};

/// The application and one ad unit for each use of a video. A unit's identifier also routes its reward, and its
/// name is what analytics report.
struct AdUnitConstants {
  static constexpr std::string_view AD_UNIT_ID_TEST_AD_NAME = "AD_UNIT_ID_TEST_AD";
  static constexpr std::string_view AD_UNIT_ID_RECURRENT_GEMS_NAME = "AD_UNIT_ID_RECURRENT_GEMS";
  static constexpr std::string_view AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS_NAME = "AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS";
  static constexpr std::string_view AD_UNIT_ID_PREMIUM_CHEST_NAME = "AD_UNIT_ID_PREMIUM_CHEST";
  static constexpr std::string_view AD_UNIT_ID_REROLL_QUESTS_NAME = "AD_UNIT_ID_REROLL_QUESTS";
  static constexpr std::string_view AD_UNIT_ID_UNIFIED_VILLAGE_REWARDED_AD_NAME =
      "AD_UNIT_ID_UNIFIED_VILLAGE_REWARDED_AD";
  static constexpr std::string_view AD_UNIT_ID_DUPLICATE_LOOT_AD_NAME = "AD_UNIT_ID_DUPLICATE_LOOT";
  static constexpr std::string_view AD_UNIT_ID_FINISH_RAID_EARLY_NAME = "AD_UNIT_ID_FINISH_RAID_EARLY";

  static constexpr ConfiguredAdId APP_ID_ADS{"APP_ID_ADS"};
  static constexpr ConfiguredAdId AD_UNIT_ID_TEST_AD{AD_UNIT_ID_TEST_AD_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_RECURRENT_GEMS{AD_UNIT_ID_RECURRENT_GEMS_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS{AD_UNIT_ID_DUPLICATE_GAME_OVER_BONUS_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_PREMIUM_CHEST{AD_UNIT_ID_PREMIUM_CHEST_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_REROLL_QUESTS{AD_UNIT_ID_REROLL_QUESTS_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_UNIFIED_VILLAGE_REWARDED_AD{AD_UNIT_ID_UNIFIED_VILLAGE_REWARDED_AD_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_DUPLICATE_LOOT_AD{AD_UNIT_ID_DUPLICATE_LOOT_AD_NAME};
  static constexpr ConfiguredAdId AD_UNIT_ID_FINISH_RAID_EARLY{AD_UNIT_ID_FINISH_RAID_EARLY_NAME};
};

/// An ad unit that a component loads or plays. One without an identifier stands for none.
struct VideoAdUnit {
  std::string AdUnitId;
};

}  // namespace brinewick
