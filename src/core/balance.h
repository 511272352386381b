#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/enums.h"

/// The numbers that the game is balanced on. The formulas are in core/gorb_tools.h.
namespace brinewick::GorbTools {

inline constexpr int defInventorySize = 10;
inline constexpr int defMaxSystemSlots = 3;
inline constexpr int defMaxSeats = 3;
inline constexpr int maxStackVal = 99;
inline constexpr int maxCurrencyVal = 999999;
inline constexpr int kMaxNameLength = 25;
inline constexpr int kFoodSlotsPerPurchase = 5;
/// A storage can grow until it holds one of everything, and this many more.
inline constexpr int kSpareStorageSlots = 15;

// In gems.
inline constexpr int baseSeatsUpgradeCost = 25;
inline constexpr int foodStorageSlotPrice = 1;
inline constexpr int gorbStorageSlotPrice = 8;
inline constexpr int newBoatGemPrice = 25;
inline constexpr int newTrapGemPrice = 25;

inline constexpr int goldPerSlotSpecialRaid = 50;
inline constexpr int gemsPerSlotSpecialRaid = 1;
inline constexpr float marketPromoMultiplier = 0.75f;
inline constexpr int secsForNewAdAvailable = 3600;
inline constexpr int secsForMarketRefresh = 43200;
/// The second is excluded.
inline constexpr std::pair MinMaxTrapSecs{1800, 3600};

/// Gems, and their price in dollars.
inline constexpr std::array<std::pair<float, float>, 3> ShopGemSlotsAmmount{{{10, 0.99f}, {40, 2.99f}, {100, 5.99f}}};
/// Gold, and its price in gems.
inline constexpr std::array<std::pair<int, int>, 3> ShopGoldSlotsAmmount{{{200, 10}, {200, 10}, {200, 10}}};

/// How often each kind comes up in one sequence of special raids.
inline constexpr std::array<std::pair<LootType, int>, 5> specialRaidsDistribution{
    {{LootType::Gold, 4}, {LootType::Gorb, 1}, {LootType::Gems, 1}, {LootType::Cosmetic, 1}, {LootType::Tutorial, 1}}};

// Both ends are included.
inline constexpr std::pair gorbSkuRange{0, 1999};
inline constexpr std::pair foodSkuRange{2000, 199999};
inline constexpr std::pair cosmeticSkuRange{200000, 299999};

inline constexpr bool CarouselsShouldWaitForTouchUp = false;
inline constexpr float CarouselRadiusOffsetThreshold = 0.3f;
inline constexpr float SecsTotransitionCarousels = 0.2f;
inline constexpr float spaceBetweenCarouselDots = 0.83f;

// Icons within a text: 0 is gold, 1 energy, 2 a gem.
inline constexpr std::string_view InlineSprite0_At36 = "<size=36><sprite=0></size>";
inline constexpr std::string_view InlineSprite0_At28 = "<size=28><sprite=0></size>";
inline constexpr std::string_view InlineSprite1_At36 = "<size=36><sprite=1></size>";
inline constexpr std::string_view InlineSprite2_At36 = "<size=36><sprite=2></size>";
inline constexpr std::string_view InlineSprite2_At28 = "<size=28><sprite=2></size>";

}  // namespace brinewick::GorbTools
