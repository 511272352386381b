#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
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

  // tabs.cpp, bottom_tabs.cpp: tabs count from 1.
  void OnTopPanelTabPressed(int tab);
  void OnTopAreaTabPressed(int tab);
  void OnBottomTabPressed(int tab);
  void UpdateCurAreaTabBar(FoodType curTab, float normalizedVal);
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
  void OnNameEditFinished();

  // crew.cpp
  void OnCrewSlotSelected(int seat) override;
  void OnLockedBoatSlotSelected() override;
  void OnFeedCrewSelected(int seat, GorbPtr gorb) override;

  // dressing.cpp
  void OnStorageAndMarketSwapBtnPressed();
  void DeselectCosmeticFromTopSlot(SKU cosmetic);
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
  Node* boatView = nullptr;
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
  Node* pageButtons = nullptr;

 private:
  static GameManager& Game() { return GameManager::Instance(); }
  static GameData& Data() { return Game().gameData; }
};

}  // namespace brinewick
