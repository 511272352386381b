#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "engine/tween/tween.h"
#include "foundation/bridges/village_carousel.h"
#include "foundation/screen_load/screen_load_manager.h"
#include "panel/grid_item.h"
#include "panel/panel_host.h"
#include "panel/tab_widgets.h"
#include "views/item_panel_base.h"

namespace brinewick {

class BoatSpriteHandler;
class ClaimGorbHandler;
class ClaimLootHandler;
class CrewSlotHandler;
class EditCosmeticHandler;
class FeedGorbHandler;
class FoodStorageHandler;
class GorbStorageHandler;
class ItemSlotHandler;
class MarketHandler;
class MinigameSelectHandler;
class OptionsHandler;
class PanelTitleHandler;
class QuestPanelHandler;
class RecipeSlotsHandler;
class ShopHandler;
class StackBarHandler;
class TextField;
class TrapperMainHandler;
class TrapperManageHandler;

/// The village's one full-screen panel: an item shown large above a paged grid, or a screen laid over both. Its mode
/// decides which. It keeps no game state, and each topic has a source file, named below.
class GorbPanelHandler : public ItemPanelBase, public IPagedPanel, public IScreenLoadManagerListener {
 public:
  static constexpr int itemsPerPage = 15;
  static constexpr int kColumns = 5;
  static constexpr Vec2 kTopAreaOrigin{0, 7.7f}, kBottomAreaOrigin{0, -5.4f};
  static constexpr Vec2 kBottomBtnHome{0, -18.33f}, kBottomBtnSize{6.8f, 2.5f};
  /// The underline of a title still empty, and of one that names an item.
  static constexpr float kShortUnderline = 1.88f, kNamedUnderline = 4.34f;
  /// Where a swipe turns the page.
  static constexpr Vec2 bottomColliderSize{20, 16}, bottomColliderOffset{0, -8};
  using SlotPage = std::array<ItemSlotHandler*, itemsPerPage>;
  using Answer = std::function<void(int)>;

  explicit GorbPanelHandler(PanelHost& village) : host(village) {}

  // gorb_panel_handler.cpp
  void Init();
  bool IsOpen() const { return IsShown(*this); }
  void OnBackBtnPressed();
  void ForceClosePanel() { OnBackBtnPressed(); }
  /// Draws the backdrop over the panel, for as long as a popup is open.
  void SetPanelBehind(bool set);
  /// Puts the panel behind the popup that is about to open. Give that the result: it brings the panel back, then runs
  /// `onAnswer`.
  Answer BehindPopup(Answer onAnswer = nullptr);
  GorbPopupHandler& Popup() const { return host.Popup(); }
  static void ButtonClickSound(bool interactable);
  static void PanelClickSound(bool interactable);

  // frame.cpp
  static Vec2 GetSlotPos(int index, bool crewSlotPos);
  void SetLayoutItems(ItemType items, bool resetPageIndex, bool onlyUpdateSlots);
  /// A negative price makes it a plain button again.
  void UpdateTwoCurrenciesBottomBtnTxt(int gems, int gold);
  /// The caption is white while a press would do something, and dark otherwise.
  void SetBottomBtnReady(bool ready);
  void SetBottomBtnCaption(std::string_view caption, bool ready);

  // modes_village.cpp
  void SetAsRaidSelectMode(Guid boatRef);
  void SetAsEditBoatMode(Guid boatRef);
  void SetAsFoodStorage(bool forceTabReset, bool afterFoodSold);
  void SetAsGorbStorage(bool fromTab);
  void SetAsGorbTrapper(bool fromManage);
  void ShowRecipeFillTrapper(bool fromManage);
  void SetAsManageTrapper();
  void SetAsFeedGorbMode(GorbPtr gorb, bool crewMode, bool afterGorbFed);
  void SetAsEditGorbMode();

  // modes_browsing.cpp
  void SetAsMarketPromos();
  void SetAsMarketGorbSkins();
  void SetAsMarketBoatSkins();
  void SetAsGorbCatalog(bool fromTab);
  void SetAsFoodCatalog();

  // modes_overlay.cpp
  void SetAsClaimRaidLoot(Guid fromBoat);
  void SetAsClaimTrappedGorb(TrapPtr fromTrap);
  void SetAsShopMode();
  void SetAsOptionsMenu();
  void SetAsQuestPanel();
  void SetAsAchievementPanel();
  void ShowMinigameSelect();

  // top_area.cpp
  void SetTopSprite(const GorbPtr& gorb);
  void SetTopSprite(const GorbObject& kind);
  void SetTopSprite(const GorbObjectVariant& variant);
  void SetTopSprite(const BoatPtr& boat);
  void SetTopSprite(const FoodObject& food);
  void SetTopSprite(const CosmeticObject& cosmetic);
  void SetTopSpriteAsGenericBoat();
  void ClearTopSprite();
  void HideTopSprite();
  void ChangeGenericGorbSpriteRace(bool prev);
  void OnNameEditFinished();

  // tabs.cpp, bottom_tabs.cpp: tabs count from 1.
  void OnTopPanelTabPressed(int tab);
  void OnTopAreaTabPressed(int tab);
  void OnBottomTabPressed(int tab);
  void UpdateCurAreaTabBar(FoodType curTab, float normalizedVal);
  /// Marks the chosen one of the tabs over the top area, 1 to 4.
  void ChangeSelectedTopAreaTab(int tab);
  /// The family at `curTabIndex`; `None` while there is none.
  FoodType CurFoodType() const;

  // paging.cpp
  void ChangeBottomPage(bool next) override;

  // grid_slots.cpp
  bool IsStackChosen(const Food& stack) const override;

  // trap_recipe.cpp
  void AutofillAllTrapRecipe();
  void OnManageTrapBtnPressed();
  int GetCurRecipeEnergyForType(FoodType type) const;
  void AutofillCurTabType();
  void ClearCurTabType();
  void ClearCurSlotFromRecipe(const FoodPtr& food);
  void SetNewRecipeStackVal(int newStack, const FoodPtr& food);
  void OnBottomStackValChanged(Guid food, int newVal);
  void UpdateRecipeComplete();

  // selection.cpp
  void OnBottomSlotSelected(int index, bool willAdd) override;
  void OnBottomBtnPressed();

  // crew.cpp
  void OnCrewSlotSelected(int seat) override;
  void OnLockedBoatSlotSelected() override;
  void OnFeedCrewSelected(int seat, GorbPtr gorb) override;

  // dressing.cpp
  void OnStorageAndMarketSwapBtnPressed();
  void DeselectCosmeticFromTopSlot(SKU cosmetic);
  /// Chooses, or lets go, a cosmetic for sale on the page shown.
  void SelectBuyableCosmetic(int index, bool willAdd);
  void UpdateCosmeticsOnPanel();
  CosmeticBasket CosmeticsToBuy() const override;

  // promotions.cpp
  static bool CanBuyPromoItem(const PromoItem& promoItem);

  // trades.cpp
  void OnBuyMoreSpaceBtnSelected();
  void SellSelectedFood(FoodPtr food);
  void SellSelectedGorb(GorbPtr gorb);
  void OnShopPackSelected(LootType type, int slot, bool specialOffer);

  PanelHost& host;
  BoatPtr curBoatRef;
  TrapPtr curTrapRef;
  GorbPtr curGorbToFeed;
  RecipeSelection curRecipeStacks;
  bool recipeComplete = false;
  /// The mode that back reopens after a detour.
  PanelMode onBackMode = PanelMode::None;
  std::vector<FoodType> foodTabsCarousel;
  int curTabIndex = 0;
  int curFoodTab = 0;
  CosmeticType curCosmeticTab = CosmeticType::Gorb_Head;
  int curBottomPageIndex = 0;
  int curMaxPageIndex = 0;
  bool gorbHouseShowInactive = true;
  SKU curGenericGorbSpriteSKU = SKU::Gorb_0;

  // The screens.
  FoodStorageHandler* foodStorageHandler = nullptr;
  GorbStorageHandler* gorbStorageHandler = nullptr;
  TrapperMainHandler* trapperMainHandler = nullptr;
  TrapperManageHandler* trapperManageHandler = nullptr;
  FeedGorbHandler* feedGorbHandler = nullptr;
  MarketHandler* marketHandler = nullptr;
  EditCosmeticHandler* editCosmeticHandler = nullptr;
  ClaimLootHandler* claimLootHandler = nullptr;
  ClaimGorbHandler* claimGorbHandler = nullptr;
  ShopHandler* shopHandler = nullptr;
  OptionsHandler* optionsHandler = nullptr;
  QuestPanelHandler* questHandler = nullptr;
  MinigameSelectHandler* minigameSelectHandler = nullptr;

  // The frame.
  SpriteRenderer* BackPanelRenderer = nullptr;
  PanelTitleHandler* panelTitleHandler = nullptr;
  /// Its node carries the button and the three texts, so they move and hide with it.
  SpriteRenderer* bottomBtn = nullptr;
  Text* bottomBtnTxt = nullptr;
  Text* bottomBtnTxtTopRow = nullptr;
  Text* bottomBtnTxtBottomRow = nullptr;
  Node* braidsGroup = nullptr;
  std::vector<SpriteRenderer*> braids;
  Node* BottomWaveOrnamentsGroup = nullptr;
  Node* TopWaveOrnamentsGroup = nullptr;
  Node* TopPanelTabsGroup = nullptr;
  std::array<WideTab, 3> topPanelTabs;
  SpriteRenderer* TopTabLeftSeparator = nullptr;
  SpriteRenderer* TopTabRightSeparator = nullptr;

  // The top area.
  Node* topArea = nullptr;
  SpriteRenderer* topIcon = nullptr;
  SpriteRenderer* topIconBg = nullptr;
  Text* topIconBgTxt = nullptr;
  Text* topIconTxt = nullptr;
  Text* topAreaTitle = nullptr;
  /// Its triangle is on a child of its node.
  SpriteRenderer* topAreaTxtUnderline = nullptr;
  std::array<Node*, 3> topStars{};
  TextField* EditNameInputField = nullptr;
  Node* EditNamePencilIcon = nullptr;
  SpriteRenderer* EditNamePlate = nullptr;
  GorbSpriteHandler* gorbSpriteHandler = nullptr;
  BoatSpriteHandler* boatSpriteHandler = nullptr;
  /// Holds the boat view, which shows a plain hull at this place and scale, and a longer one smaller.
  Node* boatView = nullptr;
  static constexpr Vec2 kBoatViewAt{-4.7f, -3.5f};
  static constexpr float kBoatViewScale = 0.72f;
  StackBarHandler* stackBarRef = nullptr;
  RecipeSlotsHandler* recipeSlotsHandler = nullptr;
  Node* TopRaidMode = nullptr;
  std::array<CrewSlotHandler*, GorbTools::defMaxSeats> crewSlots{};
  Node* TopAreaTabsGroup = nullptr;
  std::array<IconTab, 4> topAreaTabs;
  SpriteRenderer* TopAreaTabsLine = nullptr;

  // The bottom area.
  Node* bottomArea = nullptr;
  SpriteRenderer* bottomAreaBg = nullptr;
  SpriteRenderer* bottomLineDivisor = nullptr;
  Text* bottomAreaTitle = nullptr;
  Node* boatFullBanner = nullptr;
  Node* BottomSlotsGroupsParent = nullptr;
  SlotPage bottomSlotsPrevPage{}, bottomSlotsCurPage{}, bottomSlotsNextPage{};
  Node* BuyStorageSpaceBtn = nullptr;
  Text* BuyStorageSpaceBtnTxt = nullptr;
  SpriteRenderer* StorageAndMarketSwapBtnGroup = nullptr;
  SpriteRenderer* StorageAndMarketSwapBtnIcon = nullptr;
  Node* BottomAreaTabsGroup = nullptr;
  std::array<IconTab, 5> bottomTabs;
  Node* ExtraTabsIconsGroup = nullptr;
  Node* BottomCarouselDotsGroup = nullptr;
  /// The dots and the two arrows.
  Node* pageButtons = nullptr;
  /// What an empty cosmetics tab shows in place of its slots: the kind's picture on a plate.
  Node* emptyGridPicture = nullptr;
  SpriteRenderer* emptyGridIcon = nullptr;

 private:
  static GameManager& Game() { return GameManager::Instance(); }
  static GameData& Data() { return Game().gameData; }

  // gorb_panel_handler.cpp
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSceneLoadStart() override { _changingScene = true; }
  void OnSceneLoadCompleted(const Extras&) override {}
  bool IsVillageListening() const;
  void Close() { Show(*this, false); }
  /// As `BehindPopup`, for a question whose other answers do nothing.
  Answer OnConfirm(std::function<void()> action);
  /// False when there is nothing to go back to.
  bool Reopen(PanelMode mode);
  /// Opens the shop, from which back leads here again.
  void DetourToShop();

  // frame.cpp: a mode begins from a bare frame, so that nothing is left of the one before.
  void BeginMode(PanelMode mode);
  void BeginGridMode(PanelMode mode);
  void BeginOverlayMode(PanelMode mode);
  void HideScreens();
  /// Hides the screens that take the place of both areas.
  void HideExtraLayouts();
  /// An overlay mode hides both areas, and with them what they show; a grid mode shows them again.
  void HideTopAndBottom(bool hide);
  void HideBraidOrnaments();
  void SetBottomWaveOrnaments(bool set);
  void SetTopWaveOrnaments(bool set);
  void ClearTopArea();
  /// No underline without a width, and the size of the type kept without a size.
  void SetTopTitle(std::string_view text, Vec2 at, Color color, float underlineWidth = 0, float size = 0);
  void SetSwapBtn();
  void SetBraidOrnaments(float length, float groupYpos);

  // modes_village.cpp, modes_browsing.cpp
  void ShowHireCaption();
  void BeginSkinsMode(PanelMode mode, std::string_view subtitleKey, CosmeticType firstTab);

  // top_area.cpp
  void ShowGorbView(Vec2 at);
  void ShowHint(std::string_view text, float y);
  /// The "?" of an item not yet sighted, with its name.
  void ShowUnsighted(std::string_view name, bool inCatalog);
  void ShowItemName(std::string_view name);
  /// Under the item on display; or over it, beside it or in the middle.
  void SetItemNameOnBottom();
  void SetItemNameOnTop(float posX, bool centered);
  void ShowTitleName(std::string_view name);
  void ShowEditableNameField(std::shared_ptr<UniqueItem> item, Vec2 at, float width);
  void SetStars(int num);
  void LoopCurGenericSku(bool prev);

  // tabs.cpp
  static bool InHouse();
  void SetTopPanelTabs();
  void OnHouseListTabPressed(bool showInactive);
  void SetTopAreaTabs();
  void SetHouseTabs();
  void SetRecipeTabs();
  void UpdateFeedGorbTabIcon();
  void OnHouseTabPressed(int tab);

  // bottom_tabs.cpp
  void UpdateFoodTypesOnCarousel(bool fromFirst);
  int BoundTabIndex(int tab) const;
  void SetBottomAreaTabs();
  void UpdateBottomCarouselTabs();
  /// Brings the chosen tab over the grid to the front, 1 to 5.
  void ChangeBottomTabBgs(int tab);
  void SetCosmeticTabs();
  static const Sprite* CosmeticTabIcon(CosmeticType type, bool selected);
  void OnFoodTabPressed(int tab);

  // paging.cpp
  void UpdateMaxPage(int items);
  void UpdateDotColors();
  static void CarouselPageChangeSound();
  void OnPageTurned();

  // grid_items.cpp
  std::vector<GridItem> ListGridItems() const;
  std::vector<GridItem> ListGorbs() const;
  std::vector<GridItem> ListFoods() const;
  std::vector<GridItem> ListCosmetics() const;
  bool IsListed(const Gorb& gorb) const;
  /// The places of the storage that is shown that its pages count; 0 when the grid is no storage.
  int CountStorageSpaces() const;

  // grid_slots.cpp
  void FillGrid();
  /// How many items the pages of the grid make room for.
  int CountPageItems() const;
  /// How many of the slots that `page` leaves empty are storage spaces.
  int MarkedSpaces(int page, int placed) const;
  void PlaceBuySpaceBtn();
  void ShowEmptyGrid();
  /// Returns how many items it placed.
  int FillPage(const SlotPage& slots, int page);
  /// Fills a page with the grid's kind of item. -1 is the page shown.
  void FillKind(const SlotPage& slots, int page);
  void UpdateGorbsOnSlots(const SlotPage& forSlotsPage, int forPageIndex);
  void UpdateFoodTypeOnSlots(const SlotPage& forSlotsPage, int forPageIndex);
  void UpdateCosmeticSlots(const SlotPage& forSlotsPage, int forPageIndex);
  int SetMarketCosmeticsOnBottomSlots(const SlotPage& forSlotsPage, int forPageIndex);
  /// The offers fill only the page shown, on which all of them fit.
  void UpdateMarketPromoSlots();
  /// Fills the pages beside the one shown, which slide in when the page is turned.
  void SetExtraBottomSlotsGroupItems();
  // Without a page these take the one shown.
  void ClearAllBottomSlots(const SlotPage* forSlotsPage);
  /// The first `remainingSlots` of the slots from `curIndex` on are marked as empty spaces.
  void ClearRemainingSlots(int curIndex, int remainingSlots, const SlotPage* forSlotsPage);
  void UnselectAllBottomSlots(const SlotPage* forSlotsPage);
  /// `shown` is false for the two pages beside the one shown, which are there to slide in.
  void DrawItem(ItemSlotHandler& slot, const GridItem& item, bool shown) const;
  bool IsSelected(const GridItem& item) const;
  /// Brings the selection marks and dimming up to date.
  void MarkSelection();
  void MarkSlot(ItemSlotHandler& slot, const GridItem& item, bool shown) const;
  /// -1 when the mode chooses no amounts.
  int ChosenAmount(const Food& stack) const;
  void SetBuySpaceBtn(int spacesOnPage);

  // selection.cpp
  void ShowDetails(const GridItem& item);
  void ClearDetails();
  void ServeMeal();
  void AskToTrap();

  // crew.cpp
  bool IsBoatFull() const;
  void SeatGorb(const GorbPtr& gorb, bool seated);
  /// Lays the crew on the seats in the order of the boat's list, and locks the seats the boat lacks.
  void ShowCrew();
  void ShowCrewReadiness();
  /// Dims the grid while the boat is full; on a mode's entry only takes the dimming away.
  void CheckBoatFull(bool fromClearTopArea);
  void ChangeGorbOnCrewSlots(const GorbPtr& gorb, bool toAdd);
  void SendRaid();
  /// Offers to fill the belly for gems, to a player who has no food.
  void OfferGemMeal(const GorbPtr& gorb, std::function<void()> onFed);

  // dressing.cpp
  bool IsBuyingCosmetics() const;
  /// The owned Gorb or boat of the editor; null in the market.
  std::shared_ptr<UniqueItem> DressedItem() const;
  void ShowEditor(bool forSale);
  void ChooseCosmetic(const CosmeticObject& cosmetic, bool wanted);
  void ShowPreview();
  void AskToBuyCosmetics();
  void BuyCosmetics();

  // claims.cpp
  void ClaimLoot();
  void OnNoRoomForLoot(const BoatPtr& boat, int answer);
  void FinishLootClaim(const Boat& boat);
  void ClaimTrappedGorb();
  void OnNoRoomForCatch(int answer);
  void FinishTrapClaim();

  // promotions.cpp
  void AskToBuyPromo();
  /// Runs `buy` and takes the offer off the market as one saved change.
  bool TryBuyPromo(const PromoPtr& promo, const std::function<bool()>& buy);
  void BuyPromoGorb(const PromoPtr& promo, const GorbPtr& gorb);
  void BuyPromoFood(const PromoPtr& promo, const FoodPtr& food);
  /// Ask, a frame after the purchase that found no room, what to do about the room.
  Routine DelayedNoFoodSpacePopupCall(FoodPtr f);
  Routine DelayedNoGorbSpacePopupCall(GorbPtr f);

  ItemType _curItemType = ItemType::None;
  /// Everything that the grid lists, on all its pages.
  std::vector<GridItem> _gridItems;
  std::optional<GridItem> _catalogPick;
  std::vector<SpriteRenderer*> _dots;
  TweenId _pageTurn = TweenId::None;
  std::shared_ptr<UniqueItem> _namedItem;
  bool _changingScene = false;
  bool _slotsDimmed = false;
  bool _excludeBottomBarAnimOnDisable = false;
};

}  // namespace brinewick
