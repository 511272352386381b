#pragma once

#include "core/named_enum.h"

namespace brinewick {

/// The question or notice that the popup shows.
BRINEWICK_NAMED_ENUM(PopupMode, None, BuyGems, BuyGold, SellGorb, TrapGorb, SellFood, BuyGorb, BuyFood, BuyCosmetic,
                     NoGorbSpace, NoFoodSpace, NoFoodSpaceAtRaidClaim, BuyBoatSeat, BuyBoat, BuyGorbSlots, BuyFoodSlots,
                     NoRaidersInactive, GorbFullBelly, BuyTrap, NoFoodToFeed, TrapRecipeIncomplete, SellingLastGorb,
                     DailyRewardSmall, DailyRewardBig, AdUnavailable)

/// The popup's answers. They are plain integers, because a food sale answers with the amount chosen instead.
struct PopupResponse {
  /// The popup was closed, or a food sale was confirmed with nothing chosen.
  static constexpr int None = 0;
  static constexpr int Confirm = 10'000'000;
  /// The close button. A caller never sees it: it arrives as `None`.
  static constexpr int Dismiss = 10'000'001;
  static constexpr int Manage = 10'000'002;
  static constexpr int BuySlot = 10'000'003;
  /// The main button, when the player cannot pay the price that it shows.
  static constexpr int NoCoin = 10'000'004;
  static constexpr int ConfirmPremium = 10'000'005;
  static constexpr int PayWithGems = 10'000'006;
};

}  // namespace brinewick
