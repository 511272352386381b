/*
 * Plays the whole village screen with a new game for each test: docks, traps, notifications, the
 * drum, the panels and the bar of currencies. Tests act through taps, button codes or direct calls
 * on the game and the MenuManager, let simulated time run, and then read the nodes and texts on
 * screen. The game changes first and the screen follows, either through events or through an
 * explicit redraw such as UpdateTrapSlot, so many checks compare the two. SendRaid needs a boat in
 * its dock, so the second dock must go through BuySecondBoat first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/render/camera.h"
#include "foundation/bridges/game_state_bridges.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"
#include "graphics/graphics_reference.h"
#include "panel/gorb_panel_handler.h"
#include "support/engine_test.h"
#include "views/currency_bar.h"
#include "views/gorb_popup_handler.h"
#include "views/widgets.h"
#include "village/boat_slot_handler.h"
#include "village/input_manager.h"
#include "village/map/map_panel_handler.h"
#include "village/menu_manager.h"
#include "village/notification_slot_handler.h"
#include "village/trap_slot_handler.h"
#include "village/village_template.h"

namespace brinewick {
namespace {

using enum VillageMode;
using testing::ElementsAre;

class VillageScreenTest : public EngineTest {
 protected:
  VillageScreenTest() {
    // A static flag, so it is set before the scene is built and put back in the destructor;
    // otherwise it would carry over into later tests.
    MenuManager::ShownIntroVillageView = true;
    village = &BuildVillageScene(Scene(), nullptr);
    RunFrames(2);
  }
  ~VillageScreenTest() override {
    // The scene is torn down while the game that its nodes refer to still exists.
    engine.reset();
    GameManager::DestroyInstance();
    MenuManager::ShownIntroVillageView = false;
  }

  BoatSlotHandler& Dock(int slot) const { return *village->BoatSlots.at(slot); }
  void SendRaid(int slot) {
    Boat& boat = *Dock(slot).curBoat;
    // Replaces the whole crew with one new Gorb, so the raid can start whatever was aboard before.
    boat.gorbsAboard = {game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnBoat)};
    game.TryStartNewRaid(boat.UniqueID, SKU::World_0);
  }
  /// As a player does.
  void BuySecondBoat() {
    game.AddGems(GorbTools::newBoatGemPrice);
    Tap(Dock(1).SorcererBtn->GetNode().WorldPosition().XY());
    RunSeconds(0.5f);
    Tap(village->Popup().ConfirmBtn->GetNode().WorldPosition().XY());
    RunSeconds(1.6f);
    // A failed ASSERT leaves only this helper, and the calling test goes on. The waits before it
    // cover the opening of the popup and the arrival of the boat.
    ASSERT_TRUE(Dock(1).curBoat);
  }
  std::vector<NotificationSlotHandler*> Notifications(EventType type) const {
    auto slots = Scene().GetAllInChildren<NotificationSlotHandler>();
    // Drops the hidden slots as well as those of other types, so an empty result means that
    // nothing of the type is on screen.
    std::erase_if(slots, [type](auto* slot) { return !IsShown(*slot) || slot->curEventType != type; });
    return slots;
  }

  GameManager& game = GameManager::Load();
  MenuManager* village = nullptr;
};

TEST_F(VillageScreenTest, AutoCyclingGoesRightwardsRefusesOtherMovesAndEndsAtOnceOnTheViewShown) {
  // The docks are already shown, so there is nowhere to cycle to and no cycle starts.
  village->AutoCycleMenu(Docks);
  EXPECT_FALSE(village->isAutoCycling);

  village->SetMenuModeImmediate(Market);
  std::vector<VillageMode> visited;
  MenuManager::OnVillageModeChanged.Add(*village, [&](VillageMode, VillageMode to) { visited.push_back(to); });
  village->AutoCycleMenu(Docks);
  RunSeconds(0.3f);
  // Comes in the middle of the cycle and must be refused. The same code after the cycle is obeyed,
  // which gives the last trapper in the list.
  InputManager::ProcessInput(ButtonCode::PrevMenuView);
  RunSeconds(3);
  InputManager::ProcessInput(ButtonCode::PrevMenuView);
  RunSeconds(1);
  EXPECT_THAT(visited, ElementsAre(Storage, trapper, Docks, trapper));
  EXPECT_EQ(std::ranges::count_if(village->menuGroups, [](const VillageView& view) { return view.group->IsActive(); }),
            2);
}

TEST_F(VillageScreenTest, ADragThatEndsOnTheBuildingWhereItBeganIsNoPress) {
  village->SetMenuModeImmediate(Market);
  Press({0, 2});
  // Moves two units and lets go over the same building. The plain tap afterwards opens the panel
  // from the same starting point, which shows that the drag was the reason and not the place.
  MoveTo({-2, 2});
  RunFrames(2);
  Release({-2, 2});
  RunSeconds(0.5f);
  EXPECT_FALSE(village->IsPanelOpen());
  Tap({0, 2});
  EXPECT_TRUE(village->IsPanelOpen());
}

TEST_F(VillageScreenTest, ASlotRunsOneCountdownHoweverOftenItIsStarted) {
  SendRaid(0);
  for (int i = 0; i < 3; ++i) {
    // Each pass starts both countdowns again while the earlier ones are running.
    Dock(0).SetBoatSlotMode(false);
    village->SetDailyNotifSlot(5);
  }
  RunSeconds(3.5f);
  // Three whole seconds have passed in 3.5: the daily count goes from 5 to 2, and the raid stands
  // at 04:57.
  EXPECT_EQ(Dock(0).RaidBtnTxt->GetText(), "04:57");
  const Text& countdown = *Notifications(EventType::DailyRewardReady).at(0)->countdownTxt;
  EXPECT_EQ(countdown.GetText(), "00:02");
  // Longer than the two seconds left, so the text has to stop at zero and not run below it.
  RunSeconds(5);
  EXPECT_EQ(countdown.GetText(), "00:00");
}

TEST_F(VillageScreenTest, ARunningTrapsPriceCountsDownByItsOwnTicksAndStopsAtTheEnd) {
  const auto gems = [](int count) { return fmt::format("{}{}", GorbTools::InlineSprite2_At36, count); };
  const std::string video = "<size=36><sprite=3></size>";
  const TrapPtr trap = game.gameData.trapInventory.at(game.TryBuyNewTrapRef(true));
  village->TrapSlots.at(0)->OnTrapPurchased(trap);
  // Puts the trap in the middle of its work with the given time left and the video offer set at
  // 900 seconds, redraws its slot, and hands back the price text to watch.
  const auto run = [&](std::int64_t secondsLeft) {
    trap->systemState = SystemState::Started;
    trap->stampToComplete = GameManager::CurTimestampInSecs() + secondsLeft;
    trap->remainingSecsToOfferAd = 900;
    village->UpdateTrapSlot(trap->UniqueID);
    return village->TrapSlots.at(0)->SorcererBtnTxt;
  };

  Text* price = run(1400);
  EXPECT_EQ(price->GetText(), gems(2));
  // 1400 - 495 = 905 are left by the count, so the price has dropped from two gems to one but is
  // not yet the video.
  RunSeconds(495.5f);
  EXPECT_EQ(price->GetText(), gems(1)) << "905 seconds are counted left, still above 900";
  // Another five bring the count to 900, and the offer already holds at that very number.
  RunSeconds(5);
  EXPECT_EQ(price->GetText(), video);

  price = run(3);
  EXPECT_EQ(price->GetText(), video);
  village->UpdateTrapSlot(trap->UniqueID);
  // A marker in place of the price: any later tick that wrote the text again would wipe it out.
  price->SetText("shown");
  // Well past the three seconds that were left, so a count that failed to stop would have time to
  // show.
  RunSeconds(11);
  EXPECT_EQ(price->GetText(), "shown") << "A second redraw keeps one count, which stops at its end.";
}

TEST_F(VillageScreenTest, ABoatWhoseRaidEndsOnItsWayOutTurnsBackFromWhereItIs) {
  SendRaid(0);
  // Long enough to have the boat about ten units out, but still under way.
  RunSeconds(6.35f);
  const Node& boat = *Dock(0).BoatSpriteInstanceParent;
  ASSERT_NEAR(boat.Position().x, 10, 0.2f);
  game.OnRaidCompleted(Dock(0).curBoat->UniqueID);
  RunSeconds(2);
  // The way back runs at about 2.5 units a second: 10 - 2 * 2.5 = 5. The remaining 5 take two
  // seconds, so it is home within the 2.2 that follow. A boat that first jumped to the end of its
  // way out would miss this mark.
  EXPECT_NEAR(boat.Position().x, 5, 0.3f);
  RunSeconds(2.2f);
  EXPECT_EQ(boat.Position().x, 0);
  EXPECT_TRUE(boat.IsActive());
}

TEST_F(VillageScreenTest, TheBerthsAndTheTrapsStandInTheirRows) {
  // The lower berth is measured with a boat in it, which must not shift the slot.
  BuySecondBoat();
  const struct {
    const Component& slot;
    Vec2 at;
  } kSlots[] = {
      {Dock(0), {-0.5f, 0.55f}},
      {Dock(1), {-0.5f, 0.55f - 10.795f}},
      {*village->TrapSlots.at(0), {-5.76f, 5.6f}},
      {*village->TrapSlots.at(2), {-5.76f + 2 * 5.86f, 5.6f}},
  };
  // The lower berth lies 10.795 below the upper, at -10.245. Traps stand 5.86 apart, which puts
  // index 2 at -5.76 + 11.72 = 5.96.
  for (const auto& [slot, at] : kSlots) {
    EXPECT_NEAR(slot.GetNode().Position().x, at.x, 1e-4) << slot.GetNode().Name();
    EXPECT_NEAR(slot.GetNode().Position().y, at.y, 1e-4) << slot.GetNode().Name();
  }
}

// A boat that was away when the docks were built waits hidden at its berth, and so is there the moment it is back.
TEST_F(VillageScreenTest, ABoatAwayWhenTheDocksAreBuiltIsBackAtItsBerthAtOnce) {
  SendRaid(0);
  // Redrawing the slot during the raid places the boat as a fresh build of the docks would: hidden
  // at x = 0, without sailing out.
  Dock(0).SetBoatSlotMode(false);
  const Node& boat = *Dock(0).BoatSpriteInstanceParent;
  EXPECT_FALSE(boat.IsActive());
  EXPECT_EQ(boat.Position().x, 0);
  game.OnRaidCompleted(Dock(0).curBoat->UniqueID);
  // Far too short for a sail home, so the boat must simply appear.
  RunSeconds(0.1f);
  EXPECT_TRUE(boat.IsActive());
  EXPECT_EQ(boat.Position().x, 0);
}

TEST_F(VillageScreenTest, TheDrumServesTheBoatsInTurnAndTheirNotificationsGoTogether) {
  const Node& raft = *village->DockTimeRestTapper->GetNode().Parent();
  // Copied before the boats and the taps, either of which might have moved the raft.
  const Vec3 floats = raft.Position();
  BuySecondBoat();
  SendRaid(0);
  SendRaid(1);
  // Both boats go to the same world one right after the other, so the upper boat's stamp serves as
  // the due time of both.
  const auto due = Dock(0).curBoat->stampToComplete;
  for (int tap = 0; tap < 3; ++tap) Tap(village->DockTimeRestTapper->GetNode().WorldPosition().XY());
  EXPECT_EQ(Dock(0).curBoat->stampToComplete, due - 1);
  // Three taps taken in turn fall 1 and 2: the lower boat has the first and the third, the upper
  // one the second.
  EXPECT_EQ(Dock(1).curBoat->stampToComplete, due - 2);
  EXPECT_EQ(raft.Position(), floats) << "the drum stays where it floats, whatever lies in the berths";
  EXPECT_EQ(raft.Scale(), Vec3(1, 1, 1)) << "and a beat does not squash it";

  for (const int slot : {0, 1}) game.OnRaidCompleted(Dock(slot).curBoat->UniqueID);
  for (const int slot : {0, 1}) {
    // Checked again after the first boat's food is claimed: its notification stays until the other
    // boat is done too, and then both go.
    EXPECT_EQ(Notifications(EventType::RaidCompleted).size(), 2u);
    game.TryClaimAllFood(Dock(slot).curBoat->UniqueID);
    village->UpdateBoatSlotMode(Dock(slot).curBoat->UniqueID);
  }
  EXPECT_TRUE(Notifications(EventType::RaidCompleted).empty());
}

TEST_F(VillageScreenTest, AnEmptyBerthOffersABoatAtAPriceThatItsTagRaises) {
  const Text& price = *Dock(1).SorcererBtnTxt;
  EXPECT_EQ(price.GetText(), "<voffset=0.58em><size=36><sprite=2></size>25");
  const float place = price.GetNode().Position().y;
  // The height at which the glyphs are really drawn: the node's position plus the middle of the
  // text's extent, scaled. The position alone cannot show the rise, since the tag shifts the
  // glyphs and not the node.
  const auto middle = [&price] {
    const Rect glyphs = price.Layout().reach;
    return price.GetNode().Position().y + (glyphs.min.y + glyphs.max.y) / 2 * price.GetNode().Scale().y;
  };
  // Measured while the berth is empty, because the label changes its text once a boat is bought
  // and sent out.
  const float risen = middle();

  BuySecondBoat();
  SendRaid(1);
  EXPECT_FLOAT_EQ(price.GetNode().Position().y, place) << "the label stays where it is";
  // The difference between the two middles should be the 0.58 em of the tag.
  EXPECT_NEAR(risen - middle(), RiseOf(price, 0.58f), 0.1f) << "the price of a boat stands higher by its tag";
}

TEST_F(VillageScreenTest, TheRaidButtonKeepsItsDistanceFromTheBowOfALongerBoat) {
  const BoatSlotHandler& dock = Dock(0);
  // From the right end of the bow to the left end of the button, in world units.
  const auto gap = [&dock] {
    return dock.RaidBtn->WorldBounds().min.x - dock.boatSpriteInstance->BoatFront->WorldBounds().max.x;
  };
  dock.curBoat->seats = 2;
  // The seats were written straight into the boat, so the sprite has to be redrawn by hand before
  // the first measurement. After the purchase below no redraw is asked for here.
  village->UpdateBoatSprite(dock.curBoat->UniqueID);
  const float beside = gap();
  game.AddGems(100);
  ASSERT_TRUE(game.TryBuyBoatSeat(dock.curBoat->UniqueID, false));
  EXPECT_EQ(dock.curBoat->seats, 3);
  EXPECT_NEAR(gap(), beside, 0.05f);
  // Moving along with the bow must not push the button past the right edge of the view.
  EXPECT_LT(dock.RaidBtn->WorldBounds().max.x, MenuManager::camWorldSize.x / 2);
}

TEST_F(VillageScreenTest, TheLowerBoatsMastEndsBelowTheUpperPiersPlanks) {
  BuySecondBoat();
  // Starts below the screen, so that the first part replaces it. With no parts in the group it
  // would stay there and fail the last check.
  float rigTop = -Screen::kHeightInUnits;
  for (const SpriteRenderer* part : Dock(1).boatSpriteInstance->SailGroup->GetAllInChildren<SpriteRenderer>()) {
    rigTop = std::max(rigTop, part->WorldBounds().max.y);
  }
  // The planks are the upper half of the pier's picture, and its posts the lower.
  const Rect pier = Dock(0).PierGroup->Get<SpriteRenderer>()->WorldBounds();
  // The pier's centre divides planks from posts, so the masthead has to end between the centre and
  // the bottom.
  EXPECT_LT(rigTop, pier.Centre().y);
  EXPECT_GT(rigTop, pier.min.y) << "The masthead still shows between the posts.";
}

TEST_F(VillageScreenTest, EveryGorbSeatedInTheCrewPanelBoardsTheBoatOnTheDocksAtOnce) {
  for (int i = 0; i < 3; ++i) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
  game.AddGems(100);
  const Boat& boat = *Dock(0).curBoat;
  // Lists the Gorbs drawn on the docks in the order of their nodes, skipping views without one. It
  // is compared with the boat's own list, so the order has to agree as well as the members.
  const auto aboard = [this] {
    std::vector<Guid> shown;
    for (const GorbSpriteHandler* view : Dock(0).boatSpriteInstance->BoatGroup->GetAllInChildren<GorbSpriteHandler>()) {
      if (view->curGorb) shown.push_back(view->curGorb->UniqueID);
    }
    return shown;
  };
  GorbPanelHandler& panel = *village->gorbPanelInstance;
  panel.SetAsRaidSelectMode(boat.UniqueID);
  RunSeconds(0.6f);
  for (int seat = 0; seat < 3; ++seat) {
    // The boat is full before each seat but the first is bought.
    if (seat > 0) {
      ASSERT_TRUE(game.TryBuyBoatSeat(boat.UniqueID, false));
    }
    panel.OnBottomSlotSelected(seat, true);
    // A single frame: the docks must follow the panel at once and not when it closes.
    RunFrames(1);
    EXPECT_EQ(aboard(), boat.gorbsAboard) << seat;
  }
  // Taking the second Gorb off and putting it back may change the order aboard, so the docks are
  // held against whatever the boat lists now.
  panel.OnBottomSlotSelected(1, false);
  panel.OnBottomSlotSelected(1, true);
  RunFrames(1);
  EXPECT_EQ(aboard(), boat.gorbsAboard) << "a Gorb taken off and put back";
}

TEST_F(VillageScreenTest, AGorbRefusedByAFullBoatStillHasTheBoatOnTheDocksRedrawn) {
  for (int i = 0; i < 2; ++i) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
  const Boat& boat = *Dock(0).curBoat;
  GorbPanelHandler& panel = *village->gorbPanelInstance;
  panel.SetAsRaidSelectMode(boat.UniqueID);
  RunSeconds(0.6f);
  panel.OnBottomSlotSelected(0, true);
  RunFrames(1);
  // Makes sure that the boat really is full, otherwise the next selection would not be refused.
  ASSERT_EQ(boat.gorbsAboard.size(), static_cast<std::size_t>(boat.seats));
  const GorbPtr seated = game.gameData.gorbInventory.at(boat.gorbsAboard[0]);
  // Dressed where the docks did not see it.
  seated->headCosmetic = SKU::Cosmetic_Head_1;

  panel.OnBottomSlotSelected(1, true);
  RunFrames(1);
  // The second Gorb was turned away, and the first keeps its seat.
  EXPECT_EQ(boat.gorbsAboard, std::vector{seated->UniqueID});
  // Fetched after the refusal, so these are the views that the redraw left in place.
  const auto views = Dock(0).boatSpriteInstance->BoatGroup->GetAllInChildren<GorbSpriteHandler>();
  const auto shown =
      std::ranges::find_if(views, [&](const GorbSpriteHandler* view) { return view->curGorb == seated; });
  ASSERT_NE(shown, views.end());
  EXPECT_EQ((*shown)->CosmeticHead->sprite, Art().GetHeadCosmetic(SKU::Cosmetic_Head_1));
}

TEST_F(VillageScreenTest, ADockButtonReportsOnlyAPressThatEndsOnIt) {
  Node& node = Scene().AddChild("Buy", {0, 10});
  // Two units high around y = 10, it ends at 11, so the release at 13 is outside it.
  AddCollider(node, {2, 2}, 100);
  // Slot 1 is the empty berth, which is why the press that counts offers a boat.
  node.Add<DockBtn>(ButtonCode::SorcererBtn, 1);
  Press({0, 10});
  MoveTo({0, 13});
  Release({0, 13});
  EXPECT_FALSE(village->Popup().IsOpen());
  Tap({0, 10});
  EXPECT_EQ(village->Popup().curMode, PopupMode::BuyBoat);

  InputManager::ProcessInput(ButtonCode::MapMenuBar);
  EXPECT_FALSE(village->IsMapOpen()) << "codes are ignored under the popup";
}

TEST_F(VillageScreenTest, TheNotificationsHangFromTheBarThatBringsInTheGoldAndTheGems) {
  Node& bar = *Notifications(EventType::DailyRewardReady).at(0)->GetNode().Parent();
  auto* gold = bar.Get<GoldQtyChangeEventsListener>();
  auto* gems = bar.Get<GemsQtyChangeEventsListener>();
  ASSERT_TRUE(gold && gems);
  using Changes = std::vector<std::array<int, 3>>;
  Changes goldAdded, goldSpent, gemsAdded, gemsSpent;
  // Ties each event to its own list, so a change that arrives at the wrong event shows up in the
  // wrong list.
  for (auto [event, changes] : {std::pair{&gold->OnGoldAdded, &goldAdded},
                                {&gold->OnGoldSpent, &goldSpent},
                                {&gems->OnGemsAdded, &gemsAdded},
                                {&gems->OnGemsSpent, &gemsSpent}}) {
    event->Add(bar, [changes](int change, int from, int to) { changes->push_back({change, from, to}); });
  }
  // Amounts are compared with what the new game holds, so the test does not depend on its starting
  // sums.
  const int goldBefore = game.gameData.gold;
  const int gemsBefore = game.gameData.gems;
  game.AddGold(3);
  game.AddGold(-2);
  game.AddGems(4);
  game.AddGems(-1);
  EXPECT_THAT(goldAdded, ElementsAre(std::array{3, goldBefore, goldBefore + 3}));
  // Spending is reported with its sign: -2 takes the gold from 3 above the start to 1 above it.
  EXPECT_THAT(goldSpent, ElementsAre(std::array{-2, goldBefore + 3, goldBefore + 1}));
  EXPECT_THAT(gemsAdded, ElementsAre(std::array{4, gemsBefore, gemsBefore + 4}));
  EXPECT_THAT(gemsSpent, ElementsAre(std::array{-1, gemsBefore + 4, gemsBefore + 3}));
}

TEST_F(VillageScreenTest, TheScreenBringsInEachRaidAndEachTurnOfItsViewsOnce) {
  auto* raids = village->GetNode().Get<RaidEventsListener>();
  auto* views = village->GetNode().Get<VillageModeEventsListener>();
  ASSERT_TRUE(raids && views);
  int started = 0;
  int completed = 0;
  raids->OnRaidStarted.Add(*village, [&] { ++started; });
  raids->OnRaidCompleted.Add(*village, [&] { ++completed; });
  using Turns = std::vector<std::pair<VillageMode, VillageMode>>;
  Turns changing, changed;
  // Both events get their own list: one for the turn as it begins and one for when it is done.
  for (auto [event, turns] :
       {std::pair{&views->OnVillageModeChanging, &changing}, {&views->OnVillageModeChanged, &changed}}) {
    event->Add(*village, [turns](VillageMode from, VillageMode to) { turns->emplace_back(from, to); });
  }
  SendRaid(0);
  EXPECT_EQ(started, 1);
  game.OnRaidCompleted(Dock(0).curBoat->UniqueID);
  EXPECT_EQ(completed, 1);
  InputManager::ProcessInput(ButtonCode::NextMenuView);
  // Lets the turn finish, since the second event belongs to its end. A repeated report would make
  // a list longer than one.
  RunSeconds(2);
  EXPECT_THAT(changing, ElementsAre(std::pair{Docks, Minigames}));
  EXPECT_THAT(changed, ElementsAre(std::pair{Docks, Minigames}));
  EXPECT_EQ(started + completed, 2) << "nothing more came in meanwhile";
}

TEST_F(VillageScreenTest, ASlotNumberThatIsNotThereNamesNothing) {
  // One number below the range, the first one past the three trap slots, and one far beyond. None
  // may open a popup or a panel.
  for (const int slot : {-1, 3, 7}) {
    village->OnDockBtnPressed(ButtonCode::SorcererBtn, slot);
    village->OnTrapBtnPressed(slot, ButtonCode::TrapGorb);
    village->OnTrapBtnPressed(slot, ButtonCode::SorcererBtn);
  }
  EXPECT_FALSE(village->Popup().IsOpen());
  EXPECT_EQ(GorbPanelHandler::curMode, PanelMode::None);
  // The last valid number, so the refusals above are not due to the calls being ignored
  // altogether.
  village->OnTrapBtnPressed(2, ButtonCode::TrapGorb);
  EXPECT_EQ(village->Popup().curMode, PopupMode::BuyTrap) << "the third trap slot is there, and empty";
}

TEST_F(VillageScreenTest, ATapOnADockedBoatIsATapOnItsRaidButton) {
  // The collider of the boat itself, not that of the button beside it.
  const auto hull = [this](int slot) { return Dock(slot).boatSpriteInstance->BoatGroup->GetCollider(); };
  ASSERT_TRUE(hull(0) && hull(1));
  // There is no boat in the lower berth yet, so its hull must not take taps.
  EXPECT_FALSE(hull(1)->IsActiveAndEnabled());
  // The drum floats beside the lower berth, so that a boat there never takes its taps.
  const Vec2 drum = village->DockTimeRestTapper->GetNode().WorldPosition().XY();
  EXPECT_FALSE(hull(1)->WorldBounds().Contains(drum));

  Tap(hull(0)->WorldBounds().Centre());
  EXPECT_TRUE(village->IsMapOpen());
  village->mapPanelInstance->BackBtnPressed();
  SendRaid(0);
  game.OnRaidCompleted(Dock(0).curBoat->UniqueID);
  // Gives the boat time to come home, so that its hull is back under the finger.
  RunSeconds(9);
  // The same tap now leads to the loot and not to the map, as the raid button would at this stage.
  Tap(hull(0)->WorldBounds().Centre());
  EXPECT_EQ(GorbPanelHandler::curMode, PanelMode::ClaimLoot);
}

TEST_F(VillageScreenTest, ThePictureAndWhatHangsAtTheEdgesFollowAResizedWindow) {
  engine->SetScreen({{960, 1280}});
  RunFrames();
  EXPECT_EQ(village->mainProjector.quad->texture->width, 960);
  // A window of 960 by 1280 at 40 units high is 960 / 1280 * 40 = 30 wide, so the edges checked
  // next lie at 15.
  EXPECT_FLOAT_EQ(village->mainProjector.quad->GetNode().Scale().x, 30);
  EXPECT_NEAR(village->ZoneDivider->WorldBounds().min.x, 15, 0.01f);
  EXPECT_NEAR(Notifications(EventType::DailyRewardReady).at(0)->slotBg->WorldBounds().max.x, 15, 0.01f);
  EXPECT_GT(village->currencyPosSetter->GemsGroup->Position().x, 11);
  // A taller screen keeps the picture 1280 pixels high, and narrower.
  engine->SetScreen({{1080, 2340}});
  RunFrames();
  // 1280 * 1080 / 2340 = 590.8, rounded to 591.
  EXPECT_EQ(village->mainProjector.quad->texture->width, 591);
  EXPECT_EQ(village->mainProjector.quad->texture->height, 1280);
}

TEST_F(VillageScreenTest, TheCountersWaitForTheIntroOutsideAWindowWiderThanTheFrame) {
  engine->SetScreen({{1266, 585}});
  RunFrames();
  TopCurrencyPosSetter& bar = *village->currencyPosSetter;
  bar.SetHidePos();
  const float edge = Camera::View().Size().x / 2;
  // Without this the test would prove nothing: in a view no wider than the frame, a place outside
  // the frame is out of sight anyway.
  ASSERT_GT(edge, Camera::FrameSize().x / 2);
  for (const Node* group : {bar.GemsGroup, bar.GoldGroup}) {
    const Rect shown = group->Child(0).Get<SpriteRenderer>()->WorldBounds();
    // Either side will do, as long as the whole picture lies beyond the edge of the view and not
    // just that of the frame.
    EXPECT_TRUE(shown.min.x > edge || shown.max.x < -edge) << group->Name();
  }
  bar.AnimInPos();
  RunSeconds(1);
  // After the animation the gems stand exactly at the border position that the bar works out for
  // this window.
  EXPECT_FLOAT_EQ(bar.GemsGroup->Position().x, bar.GetBorderPosX());
}

}  // namespace
}  // namespace brinewick
