#include "journeys/journey.h"

namespace brinewick {
namespace {

class WaitingClaims : public Journey {
 protected:
  /// The first boat leaves for five minutes, with the first Gorb of the list.
  void SendRaid() {
    Press("BoatSlot0/RaidBtn");
    Press("World_0/SelectBtn");
    Press("Grid/Slot0/SlotBtn");
    Press("PanelButton");
    ASSERT_EQ(State().at("boatInventory").at(0).at("systemState"), "Started");
  }
  /// Those that hang at the left edge, which lead to what waits to be claimed.
  int ClaimNotifications() const {
    return static_cast<int>(std::ranges::count_if(Look().at("buttons"), [](const Json& button) {
      return button.at("path").get<std::string>().find("/Notifications/Notification") != std::string::npos;
    }));
  }
};

// A notification arises when a raid or a trapping ends, so a claim left from an earlier run raises none.
TEST_F(WaitingClaims, AClaimLeftFromAnEarlierRunRaisesNoNotification) {
  Start();
  SendRaid();
  Skip(400);
  Wait(9);
  ASSERT_EQ(ClaimNotifications(), 1);
  Restart(60);
  EXPECT_EQ(ClaimNotifications(), 0);
  EXPECT_EQ(State().at("boatInventory").at(0).at("systemState"), "Completed");

  Press("BoatSlot0/RaidBtn");
  EXPECT_EQ(Panel(), "ClaimLoot") << "the boat itself still leads to its claim";
}

TEST_F(WaitingClaims, ATrapThatCaughtAGorbInAnEarlierRunRaisesNoNotification) {
  Prepare([](GameManager& game) {
    Trap& trap = *game.gameData.trapInventory.begin()->second;
    trap.gorbOnTrap = game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnTrap);
    trap.Complete();
  });
  Start();
  EXPECT_EQ(ClaimNotifications(), 0);
}

}  // namespace
}  // namespace brinewick
