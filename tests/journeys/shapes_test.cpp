#include <cctype>
#include <cstdlib>

#include "core/gorb_tools.h"
#include "journeys/journey.h"
#include "journeys/layout_check.h"

namespace brinewick {
namespace {

/// The shapes of screen that players have, from the smallest to a tablet, the tall phones, a tall and a wide desktop
/// window, and a phone held sideways. One tall phone has a notch and a home bar, and the sideways phone its notch at
/// one side, the same inset at the other, and its home bar.
const std::vector<std::string> kShapes{
    "540x960",  "360x640",  "960x1280",           "1080x2340", "1080x2400+0,0,130,60",
    "600x1400", "1280x800", "1266x585+70,70,0,32"};

/// Walks every screen in one shape. Besides the texts that every journey checks, each screen must be laid out soundly.
/// Where the window is taller or wider than the frame, the backdrops must fill the rest. With BRINEWICK_SHOTS naming a
/// folder, it also keeps a picture of each screen there, to look at.
class Shapes : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  Shapes() : screen(ScreenOf(GetParam())) {
    const std::string& shape = GetParam();
    const std::size_t plus = shape.find('+');
    size = shape.substr(0, plus);
    if (plus != std::string::npos) safeArea = shape.substr(plus + 1);
  }

  /// A village with some of everything, so that no panel is empty, and the longest names and amounts.
  void StartRich() {
    Prepare([](GameManager& game) {
      GameData& data = game.gameData;
      data.gold = data.gems = GorbTools::maxCurrencyVal;
      data.boatInventory.begin()->second->seats = 2;
      while (data.gorbInventory.Count() < 4) game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnStorage);
      for (const auto& [id, gorb] : data.gorbInventory) data.AddGorbSighted(*gorb, false);
      // The widest names there may be.
      data.gorbInventory.begin()->second->itemName = std::string(GorbTools::kMaxNameLength, 'W');
      data.boatInventory.begin()->second->itemName = std::string(GorbTools::kMaxNameLength, 'W');
      for (const SKU food : {SKU::Trash_0, SKU::Green_0, SKU::Meat_0, SKU::Seafood_0}) {
        game.AddToStackOrCreateFood(Food(Guid::New(), food, 20), true);
      }
      game.AddCosmeticToInventory(CosmeticType::Gorb_Head, SKU::Cosmetic_Head_1);
      game.AddCosmeticToInventory(CosmeticType::Boat_Body, SKU::Cosmetic_Boat_1);
    });
    Start();
  }

  /// Checks the screen once it has come to rest, under a name for its picture.
  void See(const std::string& name) {
    Wait(kSettle);
    ExpectLaidOut(Look(), screen.SizeInUnits() / 2.F, name);
    ExpectFingerSized(Look(), name);
    const char* folder = std::getenv("BRINEWICK_SHOTS");
    const bool tall = screen.Frame().Size().y < screen.pixelSize.y;
    const bool wide = screen.Frame().Size().x < screen.pixelSize.x;
    if (!folder && !tall && !wide) return;
    const std::string file =
        folder ? fmt::format("{}/{}_{}.png", folder, size, name) : (directory.Path() / "shot.png").string();
    Shot(file);
    if (tall || wide) ExpectNoBlackBands(ReadPng(file), screen, name);
  }

  /// The window of this shape, and the frame in it.
  const Screen screen;
};

TEST_P(Shapes, TheVillageTheMapAndTheMenus) {
  StartRich();
  for (const char* view : {"Docks", "Minigames", "Market", "Storage", "trapper"}) {
    GoTo(view);
    See(view);
  }
  GoTo("Docks");
  Press("MAP");
  See("map");
  Press("World_1/SelectBtn");
  See("map_unlocked");
  Press("MapPanel/BackBtn");
  Press("SHOP");
  See("shop");
  Press("PanelBack");
  Press("CATALOG");
  See("catalogue");
  Press("Grid/Slot0/SlotBtn");
  See("catalogue_gorb");
  Press("FOOD");
  See("catalogue_foods");
  Press("Grid/Slot0/SlotBtn");
  See("catalogue_food");
  Press("PanelBack");
  GoTo("Minigames");
  Press("QUESTS");
  See("quests");
  Press("DEEDS");
  See("deeds");
  Press("PanelBack");
  Press("PLAY");
  See("games");
  Press("MinigameSlot0/Card");
  See("contest_menu");
  Press("ContestMenu/Panel/PlayBtn", 5);
  for (int tap = 0; tap < 3; ++tap) Tap({0, -5}, 3.3F);
  See("contest_play");
  Press("PauseBtn");
  See("contest_pause");
  Press("HowToPlayBtn");
  See("contest_how_to_play");
  Press("UnderstoodBtn");
  Press("ResumeBtn");
  for (int second = 0; second < 130 && !CanPress("PlayAgainBtn"); second += 5) Wait(5);
  See("contest_over");
}

TEST_P(Shapes, TheHouseTheLarderTheMarketAndTheTrapper) {
  StartRich();
  GoTo("Storage");
  Press("HOUSE");
  See("house");
  Press("Grid/Slot0/SlotBtn");
  See("house_gorb");
  Press("SellBtn");
  See("sale_popup");
  Press("DismissBtn");
  Press("AreaTab2");
  See("dressing");
  Press("Swap");
  Press("GridTab2");
  Press("Grid/Slot0/SlotBtn");
  Press("PanelButton");
  See("purchase_popup");
  Press("ConfirmBtn");
  Press("AreaTab3");
  See("feeding");
  Press("ON DUTY");
  See("house_on_duty");
  Press("PanelBack");
  Press("FOOD");
  Press("Grid/Slot0/SlotBtn");
  See("larder");
  Press("PanelBack");
  GoTo("Market");
  Press("MARKET");
  Press("Grid/Slot1/SlotBtn");
  See("market");
  Press("OUTFITS");
  Press("Grid/Slot0/SlotBtn");
  See("market_outfits");
  Press("GridTab2");
  See("market_tops");
  Press("GridTab3");
  See("market_legs");
  Press("BOATS");
  Press("Grid/Slot0/SlotBtn");
  See("market_boats");
  Press("PanelBack");
  GoTo("trapper");
  Press("TrapSlot0/TrapBtn");
  See("trapper_panel");
  Press("Grid/Slot0/SlotBtn");
  See("trapper_bait");
  Press("MANAGE");
  See("trapper_manage");
  Press("PanelBack");
  Press("AUTOFILL");
  Press("PanelButton");
  See("trap_popup");
  Press("ConfirmBtn");
  Skip(kDay);
  Press("TrapSlot0/TrapBtn");
  See("trapped_claim");
}

TEST_P(Shapes, TheDocksARaidAndTheRewards) {
  StartRich();
  Press("BoatSlot1/SorcererBtn");
  See("boat_popup");
  Press("ConfirmBtn");
  Press("BoatSlot0/EditBtn");
  See("boat_wardrobe");
  Press("PanelBack");
  Press("BoatSlot0/RaidBtn");
  Press("World_0/SelectBtn");
  See("crew");
  Press("Grid/Slot0/SlotBtn");
  Press("Seat0/FeedItems/FeedBtn");
  See("crew_feeding");
  Press("PanelBack");
  Press("Grid/Slot1/SlotBtn");
  Press("PanelButton");
  See("raiding");
  Press("BoatSlot0/SorcererBtn");
  Press("BoatSlot0/RaidBtn");
  See("loot");
  Press("ChestTop", 1.5F);
  See("loot_open");
  Press("PanelButton");
  Press("DailyRewardBtn");
  See("daily_reward");
  Tap({4, -0.6F});
  See("premium_chest");
}

TEST_P(Shapes, TheNoticesOfAPoorPlayerWithNoVideos) {
  adsFill = false;
  Prepare(SendAGorbRaiding);
  Start();
  Away(200);
  Press("BoatSlot0/SorcererBtn");
  See("sorcerer");
  Press("ConfirmBtn");
  Press("AdReadyBtn");
  See("no_video");
  Press("ConfirmBtn");
  Restart(kHour);
  Press("Notification0Btn");
  See("notification");
}

/// The storage-full questions: a raid's food with no room in the storeroom, a trapped Gorb with no bed, and an offer of
/// the market that fits neither.
TEST_P(Shapes, TheQuestionsOfAFullVillage) {
  Prepare([](GameManager& game) {
    GameData& data = game.gameData;
    data.gold = 5000;
    data.gems = 500;
    game.TryTrapNewGorb(data.trapInventory.begin()->first, SKU::Gorb_0, {});
    data.foodInventory.clear();
    for (int stack = 0; stack < data.foodInventorySize; ++stack) {
      game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0 + stack, GorbTools::maxStackVal), true);
    }
    Boat& boat = *data.boatInventory.begin()->second;
    Gorb& sailor = *data.gorbInventory.begin()->second;
    sailor.curGorbState = GorbState::OnBoat;
    boat.gorbsAboard = {sailor.UniqueID};
    boat.LastMapSelected = SKU::World_0;
    boat.Complete();
    // The sailor takes its bed again when it lands.
    while (!game.IsGorbStorageFull()) game.TryCreateNewGorbRef(SKU::Gorb_2, true, GorbState::OnStorage);
    boat.foodAboard = {std::make_shared<Food>(Guid::New(), SKU::Trash_0, 10),
                       std::make_shared<Food>(Guid::New(), SKU::Meat_0, 4),
                       std::make_shared<Food>(Guid::New(), SKU::Green_0, 7)};
  });
  now += std::chrono::seconds(kHour);
  Start();
  Press("RaidBtn");
  Press("ChestTop", 1.2F);
  Press("CLAIM");
  See("raid_food_full");
  Press("DismissBtn");
  Press("PanelBack");
  GoTo("trapper");
  Press("TrapSlot0/TrapBtn");
  Press("CLAIM");
  See("house_full");
  Press("DismissBtn");
  Press("PanelBack");
  GoTo("Market");
  Press("MARKET");
  for (int slot = 0; slot < 6 && Popup() == "None"; ++slot) {
    Press(fmt::format("Grid/Slot{}/SlotBtn", slot));
    Press("PanelButton");
    Press("ConfirmBtn");
  }
  See("market_full");
}

/// The notices of the house, the crew and the trapper, and the week of daily rewards.
TEST_P(Shapes, TheNoticesOfTheHouseAndTheWeek) {
  Prepare([](GameManager& game) {
    game.gameData.gold = 7;
    game.gameData.gems = 3;
    game.gameData.gorbInventory.begin()->second->curEnergyPoints = 50;
    game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_0, 3), true);
    game.AddToStackOrCreateFood(Food(Guid::New(), SKU::Trash_14, 10), true);
  });
  Start();
  GoTo("Storage");
  Press("HOUSE");
  Press("Grid/Slot0/SlotBtn");
  Press("SellBtn");
  See("last_gorb");
  Press("ConfirmBtn");
  Press("AreaTab3");
  Press("Grid/Slot1/SlotBtn");
  for (int unit = 0; unit < 4; ++unit) Press("AddBtn", 0.1F);
  Press("PanelButton");
  See("belly_full");
  Press("ConfirmBtn");
  Press("PanelBack");
  GoTo("trapper");
  Press("TrapSlot0/TrapBtn");
  Press("Grid/Slot0/SlotBtn");
  Press("MANAGE");
  See("recipe_incomplete");
  Press("ConfirmBtn");
  Press("PanelBack");
  GoTo("Docks");
  Press("DailyRewardBtn");
  Tap({-4, -0.6F});
  See("daily_claimed");
  Press("DismissBtn");
  Press("DailyRewardBtn");
  See("daily_week");
}

/// A test's name holds only letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<std::string>& shape) {
  std::string name = "Shape" + shape.param;
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Journey, Shapes, testing::ValuesIn(kShapes), NameOf);

}  // namespace
}  // namespace brinewick
