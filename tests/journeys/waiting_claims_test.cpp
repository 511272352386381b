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

/// Whether the boat came back while the game ran, before it was quit, or while it was closed.
class BoatBack : public WaitingClaims, public testing::WithParamInterface<bool> {};

TEST_P(BoatBack, ABoatThatCameBackInAnEarlierRunIsAnnouncedOnce) {
  const bool backBeforeQuitting = GetParam();
  Start();
  SendRaid();
  if (backBeforeQuitting) {
    Skip(400);
    Wait(9);
    ASSERT_EQ(ClaimNotifications(), 1);
  }
  Restart(backBeforeQuitting ? 60 : 400);
  EXPECT_EQ(ClaimNotifications(), 1);

  Press("Notification0Btn");
  EXPECT_EQ(Panel(), "ClaimLoot");
}

INSTANTIATE_TEST_SUITE_P(BeforeQuitting, BoatBack, testing::Bool());

TEST_F(WaitingClaims, ATrapThatCaughtAGorbInAnEarlierRunIsAnnounced) {
  Prepare([](GameManager& game) {
    Trap& trap = *game.gameData.trapInventory.begin()->second;
    trap.gorbOnTrap = game.TryCreateNewGorbRef(SKU::Gorb_0, true, GorbState::OnTrap);
    trap.Complete();
  });
  Start();
  EXPECT_EQ(ClaimNotifications(), 1);

  Press("Notification0Btn");
  EXPECT_EQ(Panel(), "ClaimTrappedGorb");
}

}  // namespace
}  // namespace brinewick
