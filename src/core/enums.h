#pragma once

#include "core/named_enum.h"

// The kinds of things the rules speak of, by the names that the data sheets and the text tree use too.
namespace brinewick {

BRINEWICK_NAMED_ENUM(FoodType, Any = -2, None = -1, Trash, Green, Meat, Seafood)

/// What a raid or a reward brings. The four food families have the numbers they have in `FoodType`.
BRINEWICK_NAMED_ENUM(LootType, Tutorial = -2, None = -1, Trash, Green, Meat, Seafood, Gold = 200, Gems, Gorb, Cosmetic,
                     Food, HeadCosmetic = 300, BodyCosmetic, LegsCosmetic, MiscCosmetic, BoatCosmetic, SailCosmetic,
                     Special = 999)

BRINEWICK_NAMED_ENUM(CosmeticType, None = -1, Gorb_Head, Gorb_Body, Gorb_Legs, Gorb_Misc, Boat_Body, Boat_Sail)

/// Which ears stay visible under a hat.
BRINEWICK_NAMED_ENUM(CosmeticEarMode, None = -1, All, Hide, LeftOnly, RightOnly)

/// How the ornaments of a hull are shown.
BRINEWICK_NAMED_ENUM(OrnamentMode, None = -1, Single, All)

/// A race has the number of its kind's code: `Stripel_III` is `SKU::Gorb_18`.
BRINEWICK_NAMED_ENUM(GorbRace, All = -3, Any = -2, None = -1, Stripel_I, Stripel_II, Mouse_I, Rat_I, Tanuki_I,
                     Tanuki_II, Hamster_I, Hamster_II, Skunk_I, Bunny_I, Bunny_II, Chinchilla_I, RedPanda_I, Dog_I,
                     Dog_II, Koala_I, Panda_I, Wolf_I, Stripel_III, Fox_I, Bear_I, Otter_I, Cat_I, Otter_II, Cat_II,
                     Raven_I, BigCat_I)

BRINEWICK_NAMED_ENUM(GorbVariant, None = -1, A, B, C, D, E, F, G, H, I, J, K, L)

BRINEWICK_NAMED_ENUM(ItemType, None, Gorb, Food, Boat = 5, Trap, MarketList, Cosmetic = 200, GorbCosmetic, BoatCosmetic,
                     GorbVariant = 1000, DailyReward = 1100, Misc = 9999)

BRINEWICK_NAMED_ENUM(SystemType, None, Boat, Trap)

BRINEWICK_NAMED_ENUM(SystemState, None = -1, Empty, ReadyToStart, Started, Completed, PendingLootClaim, Locked)

/// Where a Gorb is. Only those `OnStorage` take a place in the house.
BRINEWICK_NAMED_ENUM(GorbState, None = -1, OnStorage, OnBoat, OnTrap, Raiding, Trapping, OnMarket)

/// The kinds of timer events and of village notifications.
BRINEWICK_NAMED_ENUM(EventType, None, RaidCompleted, TrapCompleted, RewardedAdReady, DailyRewardReady, NewMapEvent,
                     QuestCompleted)

BRINEWICK_NAMED_ENUM(AchievementType, All = -2, None = -1, TrapGorbs, BuyBoats, BuySeats, GorbRaceSightCount,
                     GorbVariantSightCount, FoodTypeSightCount, WorldsUnlockedCount, CheeseRollRacePlayCount,
                     DrinkingContestPlayCount, RaidsCompleted, QuestsCompleted, FullBoatRaid, GorbVariantsOnVillage,
                     LootSingleStackCount, AdViewCount, SpecialEventsCompletedCount, OwnSingleFoodStackCount,
                     VillageSecretsFound, FullyDressedGorb, SellGorb, SellFoodStacks, OwnGoldAmmount, VibrateOnCount)

/// The hundreds are the tier of a day's reward; from 1000 on come the seventh day's chests.
BRINEWICK_NAMED_ENUM(DailyRewardType, None = -1, Food, Gold, Gem, FoodPlus = 100, GoldPlus, GemPlus, FoodPlusPlus = 200,
                     GoldPlusPlus, GemPlusPlus, Gorb = 1000, StorageSlot, Cosmetic, GorbSlot)

/// The views of the village carousel. The tavern view goes by two names.
BRINEWICK_NAMED_ENUM(VillageMode, None = -1, Docks, Minigames, Quests = 1, Market, Storage, trapper)

}  // namespace brinewick
