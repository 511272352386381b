/*
 * Claims loot and trapped Gorbs when the storeroom or the house is full, and checks each way out:
 * waiting, selling, buying room or making it. The `ClaimInto` helpers save such a game, start it
 * and stop at the popup that reports the lack of room, from where each test goes on. `Restart`
 * kills the program between steps, so what is read afterwards, and what can still be claimed,
 * comes from the save.
 */
#include "journeys/stores_journey.h"

namespace brinewick {
namespace {

class FullStorage : public StoresJourney {
 protected:
  static void FillTheHouse(GameManager& game) {
    while (!game.IsGorbStorageFull()) game.TryCreateNewGorbRef(SKU::Gorb_2, false, GorbState::OnStorage);
  }

  /// Brings the first boat home with a crew of one and an empty hold.
  static Boat& ReturnedBoat(GameManager& game) {
    Boat& boat = *game.gameData.boatInventory.begin()->second;
    Gorb& sailor = *game.gameData.gorbInventory.begin()->second;
    sailor.curGorbState = GorbState::OnBoat;
    boat.gorbsAboard = {sailor.UniqueID};
    boat.LastMapSelected = SKU::World_0;
    boat.Complete();
    // Given by reference, so that a test can put loot aboard before `Prepare` saves the game.
    return boat;
  }

  void ClaimLoot() {
    Press("RaidBtn");
    // The chest needs longer than the usual settling time before its loot can be claimed.
    Press("ChestTop", 1.2F);
    Press("CLAIM");
  }

  /// Three of the ten apple cores fit; the other seven sell for a gold each.
  void ClaimIntoAFullStoreroom(int gems) {
    Prepare([gems](GameManager& game) {
      SetPurse(game, 0, gems);
      // Leaves room for 3, so that of 10 cores 7 stay aboard.
      Stock(game, SKU::Trash_0, kRoom - 3);
      ReturnedBoat(game).foodAboard = {std::make_shared<Food>(Guid::New(), SKU::Trash_0, 10)};
    });
    Start();
    ClaimLoot();
    ASSERT_EQ(Popup(), "NoFoodSpaceAtRaidClaim");
  }

  /// The catch sells for 28 gold.
  void ClaimIntoAFullHouse(int gems) {
    Prepare([gems](GameManager& game) {
      SetPurse(game, 20, gems);
      game.TryTrapNewGorb(game.gameData.trapInventory.begin()->first, SKU::Gorb_0, {});
      FillTheHouse(game);
    });
    // Comes after `Prepare`, which set the trap at the earlier time: the game then starts an hour
    // later, with the catch ready.
    now += std::chrono::seconds(kHour);
    Start();
    GoTo("trapper");
    Press("TrapSlot0/TrapBtn");
    Press("CLAIM");
    ASSERT_EQ(Popup(), "NoGorbSpace");
  }

  void SellFirstGorb() {
    ASSERT_EQ(Panel(), "GorbStorage");
    PickSlot(0);
    Press("SellBtn");
    Press("ConfirmBtn");
  }

  // How many pieces of one food fill every slot of a storeroom that has not been enlarged.
  static constexpr int kRoom = GorbTools::defInventorySize * GorbTools::maxStackVal;
};

TEST_F(FullStorage, LeftOverLootCanWaitAndThenBeSold) {
  ClaimIntoAFullStoreroom(0);
  Press("DismissBtn");
  EXPECT_EQ(Panel(), "ClaimLoot");
  EXPECT_EQ(TextAt("LootSlot0/TopStackBg/TopStackTxt"), "7") << "The claim shows what is still aboard.";
  Press("CLAIM");
  Press("BuySlotBtn");
  EXPECT_EQ(Panel(), "IAPShop");

  Restart();
  // The claim can be repeated after the kill, so the 7 cores left aboard were saved with the boat.
  ClaimLoot();
  Press("ConfirmBtn");
  Restart();
  EXPECT_EQ(Gold(), 7);
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", kRoom}}));
  EXPECT_EQ(BoatState(), "ReadyToStart");
}

TEST_F(FullStorage, BoughtSlotsTakeTheLeftOverLoot) {
  ClaimIntoAFullStoreroom(6);
  Press("BuySlotBtn");
  EXPECT_EQ(Panel(), "None");
  Restart();
  // The slots cost 5 of the 6 gems, and all 7 waiting cores move in on top of the full storeroom.
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", kRoom + 7}}));
  EXPECT_EQ(BoatState(), "ReadyToStart");
}

TEST_F(FullStorage, SellingFromTheStoreroomMakesRoomForTheLoot) {
  ClaimIntoAFullStoreroom(0);
  Press("MANAGE");
  ASSERT_EQ(Panel(), "FoodStorage");
  PickSlot(0);
  Press("SellBtn");
  PressTimes("AddBtn", 10);
  Press("ConfirmBtn");
  // The purse began empty and a core sells for one gold, so the gold is also the number of cores
  // sold. At least 7 must go, or the loot would not fit.
  const int sold = Gold();
  ASSERT_GE(sold, 7);
  Press("PanelBack");
  ClaimLoot();
  Restart();
  // Selling 10, for example, leaves `kRoom` - 10, and the 7 from the boat bring it to `kRoom` - 3.
  EXPECT_EQ(Pantry(), (Stacks{{"Trash_0", kRoom + 7 - sold}}));
  EXPECT_EQ(BoatState(), "ReadyToStart");
}

TEST_F(FullStorage, ALootedGorbWaitsAboardUntilThereIsABed) {
  Prepare([](GameManager& game) {
    SetPurse(game, 0, 0);
    ReturnedBoat(game).lootedGorb =
        std::make_shared<Gorb>(Guid::New(), SKU::Gorb_3, "Stowaway", GorbVariant::A, GorbState::OnBoat);
    FillTheHouse(game);
  });
  Start();
  ClaimLoot();
  Press("MANAGE");
  SellFirstGorb();
  Restart();
  ClaimLoot();
  Restart();
  // The newcomer is the last in the inventory, and its name tells it from the Gorbs that filled
  // the house.
  EXPECT_EQ(State().at("gorbInventory").back().at("itemName"), "Stowaway");
  EXPECT_EQ(BoatState(), "ReadyToStart");
}

TEST_F(FullStorage, ACatchCanWaitAndThenBeSold) {
  ClaimIntoAFullHouse(7);
  Press("BuySlotBtn");
  EXPECT_EQ(Panel(), "IAPShop");
  Restart();
  GoTo("trapper");
  Press("TrapSlot0/TrapBtn");
  Press("CLAIM");
  Press("DismissBtn");
  EXPECT_EQ(Panel(), "ClaimTrappedGorb");
  Press("CLAIM");
  Press("ConfirmBtn");
  Restart();
  // The trap used up the 20 gold of the purse, so these 28 are the price of the catch alone.
  EXPECT_EQ(Gold(), 28);
  // A bed costs 8 gems, as the next test shows by going from 9 to 1, so 7 are one too few and stay
  // unspent.
  EXPECT_EQ(Gems(), 7);
  EXPECT_EQ(GorbCount(), 10);
  EXPECT_EQ(TrapState(), "Empty");
}

TEST_F(FullStorage, ABoughtBedTakesTheCatch) {
  ClaimIntoAFullHouse(9);
  Press("BuySlotBtn");
  Restart();
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(GorbCount(), 11);
  EXPECT_EQ(TrapState(), "Empty");
}

TEST_F(FullStorage, BackFromMakingRoomInTheHouseReopensTheCatch) {
  ClaimIntoAFullHouse(0);
  Press("MANAGE");
  SellFirstGorb();
  Press("PanelBack");
  ASSERT_EQ(Panel(), "ClaimTrappedGorb");
  Press("CLAIM");
  Restart();
  // One of ten was sold and the catch took its bed.
  EXPECT_EQ(GorbCount(), 10);
  EXPECT_EQ(TrapState(), "Empty");
}

}  // namespace
}  // namespace brinewick
