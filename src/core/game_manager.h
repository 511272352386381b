#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/game_data.h"
#include "core/records.h"
#include "engine/event.h"
#include "engine/scene/handle.h"
#include "engine/storage/files.h"

namespace brinewick {

class EventTimers;
class IGameAnalytics;
class LocalizationManager;
class MonoHelper;
class VillageScreen;

/// Owns the player's state and holds every rule that changes it. Each topic has a source file, named below.
/// A `Try...` that is refused changes nothing and gives false or the empty `Guid`. Main thread only.
class GameManager : public Catalogue {
 public:
  /// Makes several changes one: while any `Action` lives nothing is written, and when the last one ends the state
  /// is saved once and the stored settings after it. Every operation here is already one action.
  class Action {
   public:
    explicit Action(GameManager& game);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    GameManager& _game;
    int _exceptionsBefore;
  };

  // game_manager.cpp

  /// Makes the instance, loading the catalogue, the texts and the saved game from the `Host`. The program does it
  /// once, before it builds any screen; a test, for each game of its own.
  static GameManager& Load();
  /// The instance that `Load` made; throws when there is none.
  static GameManager& Instance();
  static bool HasInstance();
  /// Drops the instance with its timers, the catalogue and the texts, for the next `Load()`. Call it after the
  /// `Engine` has gone and before the `Host` does.
  static void DestroyInstance();
  ~GameManager();

  /// Set before `Load()`; may stay null.
  static inline IGameAnalytics* analytics = nullptr;
  static std::unique_ptr<LocalizationManager> localizationManager;
  static inline bool closingApp = false;
  /// The change as it was asked for, the old value and the new one.
  static inline Event<int, int, int> OnGoldAdded, OnGoldSpent, OnGemsAdded, OnGemsSpent;
  static inline Event<> OnRaidStartedEvent, OnRaidCompletedEvent;

  GameData gameData;
  std::string gameFilePath;
  bool isInit = false;
  int totalGorbVariants = 0;

  std::string GetNewName() const;
  /// These never refuse: the sum is cut to the currency's bounds.
  void AddGold(int toAdd);
  void AddGems(int toAdd);
  /// Attaches the event pump to the screen's node and brings every countdown up to date.
  void SetMenuManager(VillageScreen& managerRef);
  /// Null while the village is not shown.
  VillageScreen* Village() const;

  // saving.cpp

  /// Why the village cannot be saved just now, as the player is told it.
  enum class SaveTrouble { None, DiskFull, CannotWrite };
  /// Raised when saving begins to fail, and when it works again; not at every failure in between.
  static inline Event<> OnSaveTroubleChanged;
  SaveTrouble saveTrouble = SaveTrouble::None;
  /// The village and settings files that were found unreadable on loading, in that order.
  std::vector<SetAsideFile> unreadableFiles;

  /// While false only forced saves are written.
  bool allowSave = true;
  void SaveGameFile(bool forceSave = false);
  /// The stored settings changed: they are written with the village, when the action is complete.
  void SaveSettings();
  void LoadGameFile(bool forceNew);
  void ResetData();

  // timekeeping.cpp

  static std::int64_t CurTimestampInSecs();
  void OnAppPaused(bool paused);
  void CancelAllEventContdowns(bool onAppClosed);
  int GetNumOfTimerEventsOfType(EventType eventType) const;
  /// Hands the oldest waiting timer event, if any, to its rule. The pump calls it once a frame.
  void DispatchNextEvent();
  std::int64_t lastRewardedAdStamp = 0;
  void StartGemRewardLoop();
  void OnRewardedAdSeen();
  std::int64_t SecsToNextRewardedAd() const;
  void OnRewardedMenuAdCountdownFinished();
  void OnDailyRewardCountdownFinished();

  // stored_time.cpp, where the days of the calendar are counted

  static int CurDayOfYear();
  static int SecsToNextDay();

  // raids.cpp

  /// The caller sees to it that the boat is ready and the world unlocked.
  void TryStartNewRaid(Guid boatId, SKU world);
  void OnRaidCompleted(Guid boatId);
  /// Never finishes the raid, and does not save.
  void RemoveSecondsFromRaidTime(Guid boatId, std::int64_t seconds);

  // sorcerer.cpp

  void TryCompleteRaidEarly(Guid boatId, bool forFree);
  void TryCompleteTrapEarly(Guid trapId, bool forFree);
  void TryPaySorcerer(SystemSlot& slot, bool forFree);
  void HandleRaidAd(Guid slotId, EventType eventType);

  // trapping.cpp

  RecipeSelection GetRecipeAutofillPreview(const Recipe& recipe) const;
  std::vector<Food> GetTotalForSingleFoodTypeRecipe(FoodType type, int amount) const;
  /// The caller sees to it that the trap is empty and the selection meets the recipe.
  bool TryTrapNewGorb(Guid trapId, SKU kind, const RecipeSelection& selection);
  void OnTrapCompleted(Guid trapId);

  // feeding.cpp

  bool TryFeedStacksToGorb(Guid gorbId, const FeedSelection& selection);
  bool TryFillGorbBellyWithGems(Gorb& gorb);

  // purchases.cpp

  bool TryBuyMoreStorage(ItemType storageType, bool free);
  void AddStorageSlots(ItemType storageType);
  bool TryBuyBoatSeat(Guid boatId, bool free);
  Guid TryBuyNewBoatRef(bool free);
  Guid TryBuyNewTrapRef(bool free);
  bool TryBuySelectedCosmetics(const CosmeticSelection& selection, bool isPromo);
  Guid TryBuyNewGorbRef(SKU kind, bool isPromo, bool free);
  Guid TryBuyNewGorbRef(const Gorb& offer, bool isPromo, bool free);
  /// Buys a place in the house and the Gorb to put in it, or neither.
  bool AddGorbWithSlots(const Gorb& offer, bool isPromo);
  bool TryBuyFoodStack(const Food& food, bool isPromo, bool free);
  bool TryUnlockMap(SKU world);

  // customising.cpp

  bool TrySetCosmetic(CosmeticType type, SKU cosmetic, Guid itemId, bool remove);
  bool TrySetNewItemName(UniqueItem& item, std::string_view newName);

  // claims.cpp: what finds no room stays aboard, and the boat stays `PendingLootClaim`.

  /// True when everything was claimed.
  bool TryClaimAllFood(Guid boatId);
  bool TryClaimLootedGorb(const Gorb& record);
  /// Sells the food aboard. A looted Gorb goes on waiting for room.
  bool TrySellPendingLoot(Guid boatId);
  /// True when food slots were bought, even if not everything fits in them.
  bool TryAddLootWithSlots(Guid boatId);
  bool TryDuplicateLoot(Guid boatId);
  bool TryClaimTrappedGorb(Guid trapId);
  bool TrySellTrappedGorb(Trap& trap);
  bool AddGorbWithSlots(Trap& trap);
  bool TrySellInventoryItem(ItemType type, const UniqueItem& item, int count);

  // inventory.cpp

  Guid TryCreateNewGorbRef(SKU kind, bool allowOvercap, GorbState state);
  Guid TryCreateNewGorbRef(const Gorb& gorbToClone, bool allowOvercap, GorbState state);
  Guid AddUnsightedGorbToInventory(SKU world, bool allowOvercap);
  int GetGorbCountOnStorage() const;
  /// Those that are not in a trap.
  int GetGorbCount() const;
  bool IsGorbStorageFull() const;
  /// With `GorbVariant::None`, whether any variant of the race was sighted.
  bool IsGorbSighted(GorbRace race, GorbVariant variant = GorbVariant::None) const;
  SKU GetMaxUnlockedMap() const;
  /// `SKU::None` when there is none left.
  SKU GetRandCosmeticNotOwned() const;
  static int GetNumFoodSlotsNeededFor(const Food& food);
  int GetCurUsedFoodSlotsForType(FoodType type) const;
  static int GetTotalFoodCountForType(FoodType type);
  bool EnoughSpaceToAddFood(const Food& food) const;
  /// Returns the units that did not fit. Does not save.
  int AddToStackOrCreateFood(const Food& food, bool allowOvercap);
  bool TryConsumeInventoryFood(Guid foodId, int count);
  void AddCosmeticToInventory(CosmeticType type, SKU cosmetic);

  // special_raids.cpp

  /// The kinds drawn in this sequence; the last is the one on offer.
  std::vector<LootType> RolledSpecialMaps;
  bool isLastSpecialRaidValid() const;
  void GenerateNewSpecialMap();
  void SaveCurSpecialRaidDay();
  void RestartSpecialMapsSequence();
  void AddTutorialToSpecialMaps(LootType tutorial);
  void RemoveFromSpecialMaps(LootType tutorial);
  void AddToSpecialMaps(LootType type);

  // market.cpp

  std::vector<PromoPtr> MarketPromoList;
  std::int64_t SecsToMarketRefresh() const;
  void RerollPromos();
  /// Call it in one `Action` with the purchase.
  void ConsumePromoItem(const PromoItem& itemToConsume, ItemType type);

  // quests.cpp

  std::vector<QuestPtr> curQuests;
  bool canRerollQuestsWithAd = false;
  /// The largest owned stack of that food.
  Guid GetFoodForQuestProgression(SKU foodCode) const;
  bool TryRedeemQuest(QuestItem& quest);
  bool TryRerollQuestsAfterAd();
  void DebugRollQuests();

  // achievements.cpp

  std::vector<AchievementPtr> achievementList;
  void UpdateAchievementsProgression(AchievementType forType);
  bool TryRedeemAchievement(const AchievementPtr& item, bool forceRedeem);
  void ResetAchievementProgression();

  // daily_rewards.cpp

  /// This week's rewards so far; the last is the one to claim.
  std::vector<DailyRewardPtr> curDailyRewardsRolled;
  int curDailyRewardWeek = 1;
  bool IsCurDailyRedeemed() const;
  /// Rolls the next reward if the last was claimed on an earlier day.
  void RollDailyRewardIfDue();
  /// Null when today's reward is already claimed.
  DailyRewardPtr TryRedeemCurDailyReward(bool withpremiumReward);
  void DebugResetDailies();

  // tutorial_setup.cpp

  void SetIntroTutoValues();
  void DebugAddAllGorbsToSightedList();
  void DebugAddAllFoodToSightedList();
  void DebugResetGorbData() { LoadGameFile(true); }
  void DeleteAndCreateNewGamefile() { LoadGameFile(true); }

 private:
  GameManager();
  void Init();
  void LoadDataFromResources();
  void LoadCommonVikingNames();
  void LogSightings() const;
  static void LogAnalyticsEvent(std::string_view name, std::string_view parameter, std::string_view value);

  void WritePendingChanges();
  void NoteSaving(SaveTrouble trouble);
  void OnStorageAnswerChanged();
  void ReadGameFile();
  /// Notes a settings file that was unreadable, or whose lists are, and sets the latter aside.
  void CheckSettingsFile();
  std::string VillageFileName() const;
  void RepairGameData();

  void ProcessAllSystemStates(bool onAppStart);
  void ResumeBoats(bool onAppStart);
  /// The most that the slot can have been set to wait.
  std::int64_t LongestWait(const SystemSlot& slot) const;
  /// Seconds until the slot's stamp, which is first cut to its longest wait.
  std::int64_t SecondsLeft(SystemSlot& slot);
  void KeepAdStampInThePast();
  void ResumeTraps(bool onAppStart);
  void ResumeNotifications();
  void ResumeCountdown(Guid key, EventType type, std::int64_t secs);
  void SetDailyRewardPopupNotif();
  void GetLastGemAdStamp();

  void SetRaidLoot(Boat& boat, const MapNodeObject& world);
  void SetFoodLoot(Boat& boat, const MapNodeObject& world);
  void SetSpecialLoot(Boat& boat, LootType lootType);
  void SetCrewState(const Boat& boat, GorbState state);
  void CompleteEventEarly(SystemSlot& slot);

  bool TrySpendGems(int price, bool free);
  bool UnloadBoat(Boat& boat, bool countsAsSpecial);
  void TakeTrappedGorb(Trap& trap, Gorb& gorb);
  bool TrySellFood(const UniqueItem& item, int count);
  bool TrySellGorb(Guid gorbId);
  /// A Gorb with a random name and variant that is in no inventory.
  GorbPtr RollGorb(SKU kind, GorbState state) const;
  Guid TryStoreGorb(const GorbPtr& gorb, bool allowOvercap);

  void LoadLastSpecialMaps();

  void LoadMarketPromos();
  void SavePromos();
  void AddGorbToPromos();
  void AddCosmeticToPromos();
  void AddFoodToPromos();

  void LoadQuests();
  void RerollQuests(bool onlyUnfinishedQuests);
  void SaveQuestsBlob();

  void GetAchievementProgression();
  void GenerateAchievementList();
  void PayAchievement(const AchievementItem& item);
  void SaveAchievementProgression();
  void ClearTutorialAchievements();

  void LoadDailyRewards();
  void AddNewDailyReward();
  /// Appends the day's reward as rolled: no item yet, not premium, an amount of 1.
  void AddBarebonesDailyRoll(DailyRewardType type);
  void SaveDailyRewards();
  void PayDailyReward(DailyRewardItem& reward);
  void PayDailyFood(DailyRewardItem& reward, int energy);
  void PayDailyGorb(DailyRewardItem& reward);

  /// A village that has raided is past the tutorial, even if the settings that said so were lost.
  void RestoreTutorialMark();
  void ClearFirstBoatForIntroTuto();

  std::vector<std::string> _commonVikingNames;
  Handle<VillageScreen> _menuManagerRef;
  Handle<MonoHelper> _monoHelper;
  std::unique_ptr<EventTimers> _timers;
  int _openActions = 0;
  bool _stateUnsaved = false;
  bool _settingsUnsaved = false;
  /// Owns the subscriptions that end with this instance.
  Tracked _subscriber;
  /// The daily slot counts down to the next reward, rather than offering today's.
  bool _dailyCountdownRunning = false;
};

}  // namespace brinewick
