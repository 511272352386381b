#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ads/ad_unit_constants.h"
#include "core/items.h"
#include "core/village_screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/bridges/village_carousel.h"
#include "foundation/ui/button_code.h"
#include "panel/panel_host.h"
#include "village/map/map_host.h"
#include "village/tutorial_guide.h"

namespace brinewick {

class BoatSlotHandler;
class GameButton;
class GorbPanelHandler;
class GorbPopupHandler;
class MapPanelHandler;
class NotificationSlotHandler;
class SpriteRenderer;
class TopCurrencyPosSetter;
class TrapSlotHandler;
class VideoAdLoaderAndPlayer;
class VillageMenuBarHandler;

/// One view of the village. It lies away from the screen, and its group is active only while it may be seen.
struct VillageView {
  Node* group = nullptr;
  /// What can be tapped. It is brought before the main camera, which draws it over the picture of the rest.
  Node* front = nullptr;
};

/// A camera that looks at a view, and the quad that shows its picture to the main camera.
struct ViewProjector {
  TextureCamera* camera = nullptr;
  RenderTextureQuad* quad = nullptr;
};

/// The hub of the village scene: it decides what every press does. Each topic has a source file, named below.
class MenuManager final : public VillageScreen, public IVillageCarousel, public MapHost, public PanelHost {
 public:
  static constexpr int kViewCount = 5;
  /// The intro plays once in a run of the application.
  static inline bool ShownIntroVillageView = false;

  explicit MenuManager(TutorialFactory makeTutorial) : _makeTutorial(std::move(makeTutorial)) {}

  // menu_manager.cpp

  /// The screen that is registered with the game, or null.
  static MenuManager* Current();
  void UpdateGoldTxt() override;
  void UpdateGemsTxt() override;
  void ButtonClickSound(bool interactable);
  void HideGorbPanel();
  /// The market stall: a click of its own, then the market's offers.
  void MarketBtnPressed();
  void OnGorbPanelSet(bool set) override;
  IPagedPanel& PagedPanel() override;
  GorbPopupHandler& Popup() override { return *gorbPopupInstance; }
  SwipeManager& Swipes() override;
  VideoAdLoaderAndPlayer& VideoAdPlayer() override { return *RecurrentVideoAdPlayer; }
  bool IsPanelOpen() const;
  bool IsMapOpen() const;

  // intro.cpp

  void CheckIfPlayerCompletedTheTutorial();
  void DebugStartNewTutorial();
  void FinishedCurTutorial();
  /// Does nothing outside the tutorial.
  void CheckTutorialStep() override;

  // carousel.cpp

  bool isAutoCycling = false;
  void CycleMainMenu(bool next, bool bypassAutoCycle) override;
  /// Moves to the right, view by view, until `toMode` shows.
  void AutoCycleMenu(VillageMode toMode);
  void SetMenuModeImmediate(VillageMode mode) override;
  void CheckTransCam() override;
  /// The village moves with the finger, so a swipe often ends on the button where it began. That is no press.
  bool IsSliding() const;
  /// False, and nothing changes, when the device lacks the format.
  bool SetRenderTexFormat(RenderTextureFormat format);
  /// The leanest that the device has.
  static RenderTextureFormat GetSupportedRenderTextureFormat();

  // docks.cpp

  bool preparingRaid = false;
  void OnDockBtnPressed(ButtonCode btn, int slot);
  void OnTimeRestTapperPressed();
  void OpenMapMenu();
  void OnMapNodeSelected(SKU world) override;
  void OnMapClosed() override { preparingRaid = false; }
  void OnMapCoversVillage(bool covers) override;
  void BackFromCrewSelect() override;
  void SendNewRaid() override;
  void ShowRaidStarted(Guid boat) override;
  void ShowRaidCompleted(Guid boat) override;
  void UpdateBoatSlotMode(Guid boat) override;
  void UpdateBoatSprite(Guid boat) override;
  void UpdateBoatSlotCountdown(Guid boat, int secs) override;
  /// -1 when there is none.
  int GetNextCompletedBoatSlot() const;
  void OpenAnyCompletedRaid();

  // traps.cpp

  void OnTrapBtnPressed(int slot, ButtonCode btnCode);
  void StartNewGorbTrap(SKU gorbCode, const RecipeSelection& toConsume) override;
  void UpdateTrapSlot(Guid trap) override;
  void ShowTrapCompleted(Guid trap) override;
  /// -1 when there is none.
  int GetNextCompletedTrapSlot() const;
  void OpenAnyCompletedTrap();

  // notifications.cpp

  void StartAdAvailableCountdown(std::int64_t secs) override;
  void OnMenuAdCountdownFinished() override;
  void SetDailyNotifSlot(int secs) override;
  void UpdatePermanentNotifsCountdown(EventType type, std::int64_t secs) override;
  void ShowNewNotification(EventType eventType);
  void CheckTempNotifDismiss() override;

  // offers.cpp

  /// `systemSlot` is the boat or trap that the video finishes early, if that is its use.
  void OnuserRequestedRecurrentAd(ConfiguredAdId adID, Guid systemSlot) override;
  void OfferFinishEarlyAd(Guid systemSlot) override;
  void OnUserRequestedDailyPanel(bool canRedeem);
  // The village player's own news: a video loaded, a load refused, a play refused.
  void OnRecurrentAdLoaded();
  void OnGemRewardAdLoadRejected();
  void OnGemRewardAdPlayRejected();

  // Made when the screen starts. Slots are in the order of their numbers.
  GorbPanelHandler* gorbPanelInstance = nullptr;
  GorbPopupHandler* gorbPopupInstance = nullptr;
  MapPanelHandler* mapPanelInstance = nullptr;
  std::vector<BoatSlotHandler*> BoatSlots;
  std::vector<TrapSlotHandler*> TrapSlots;
  /// Null until a tutorial has begun.
  TutorialGuide* tutorialManagerInstance = nullptr;

  // Set by the template.
  /// In the order of `VillageMode`.
  std::array<VillageView, kViewCount> menuGroups;
  Node* mainCamera = nullptr;
  ViewProjector mainProjector;
  /// Shows the view that comes next, beside the screen.
  ViewProjector transProjector;
  SpriteRenderer* ZoneDivider = nullptr;
  TopCurrencyPosSetter* currencyPosSetter = nullptr;
  /// Where the notification slots hang.
  Node* notificationBar = nullptr;
  VillageMenuBarHandler* villageMenuBarHandler = nullptr;
  VideoAdLoaderAndPlayer* RecurrentVideoAdPlayer = nullptr;
  /// Its node carries the sprite of the drum.
  GameButton* DockTimeRestTapper = nullptr;
  Node* EldestOnDocks = nullptr;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void FitToScreen();
  /// A callback for the popup that runs `buy` when the player agrees, and opens the shop when they cannot pay.
  std::function<void(int)> OnPurchaseAnswer(std::function<void()> buy);

  void StartVillageIntro();
  void EndVillageIntro();

  const VillageView& View(VillageMode mode) const { return menuGroups.at(static_cast<std::size_t>(mode)); }
  void FitCarouselToScreen();
  void SetTransCam(bool next);
  void SettleOn(VillageMode mode);
  void OnCycleCompleted();
  bool CheckReachedAutoCycle();
  void ConstructVillageCarouselDots();
  void UpdateVillageCarouselDots();

  void BuildBoatSlots();
  BoatSlotHandler* FindBoatSlot(Guid boat) const;
  void OnRaidBtnPressed(const Boat& boat);
  void BuyBoat(int slot);

  void BuildTrapSlots();
  TrapSlotHandler* FindTrapSlot(Guid trap) const;
  void BuyTrap(int slot);

  void BuildPermanentNotifSlots();
  /// The first hidden temporary slot, or a new one, placed below those that show.
  NotificationSlotHandler& SetNextAvailableNotifSlot();
  void ShowEventNotifSlots(bool show, bool setImmediate);

  void BindVideoPlayer();
  void ShowAdUnavailable();
  void OnGemRewardAdHandled();
  void OnSorcererAdHandled();

  TutorialFactory _makeTutorial;

  RenderTextureFormat _renderTexFormat = RenderTextureFormat::ARGB32;
  bool _movingMenu = false;
  /// The view beside the screen, and its x.
  VillageMode _toMode = VillageMode::None;
  float _toPosX = 0;
  TweenId _cycleMenuTweenId = TweenId::None;
  VillageMode _autoCycleTarget = VillageMode::None;

  Guid _boatToRaid;
  SKU _mapToRaid = SKU::None;
  Guid _trapToUse;
  std::size_t _lastTimeRestIndex = 0;

  NotificationSlotHandler* _adReadyNotification = nullptr;
  NotificationSlotHandler* _dailyRewardNotification = nullptr;
  std::vector<NotificationSlotHandler*> _notificationSlotPool;
  bool _notifSlotsShown = true;
  Guid _systemIdForAdQuickFinish;
};

}  // namespace brinewick
