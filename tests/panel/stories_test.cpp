/*
 * Compares the story texts of the claim card, the Gorb catalogue and the food catalogue with their
 * exact markup, tags included. The fixture builds a village with swipes and a popup, then the
 * panel on top of it, and one test walks through the three screens in turn. A sighting recorded
 * midway is what turns the Gorb catalogue from the untold line to the real story.
 */
#include <fmt/core.h>

#include "panel/quiet_village.h"
#include "panel/screens/claim_gorb_handler.h"
#include "panel/screens/food_storage_handler.h"
#include "panel/screens/gorb_storage_handler.h"

namespace brinewick {
namespace {

class StoriesTest : public EngineTest {
 protected:
  StoriesTest() {
    Scene().AddChild("Swipes").Add<SwipeManager>(village);
    village.popup = &MakePopup(Scene());
    panel.Init();
    RunFrames();
  }
  ~StoriesTest() override {
    // The engine goes first and takes the scene with it, so that nothing in the scene outlives the
    // game manager.
    engine.reset();
    GameManager::DestroyInstance();
  }

  GameManager& game = GameManager::Load();
  QuietVillage village;
  GorbPanelHandler& panel = MakeGorbPanel(Scene(), village);
};

constexpr std::string_view kStripel = "First to the boat, first to the bins, first to deny it.";
constexpr std::string_view kUntold = "Whatever you have found has a story. Tap it to hear it.";

// The markup sets the story apart from its heading, by a whole blank line and a smaller type.
TEST_F(StoriesTest, TheCardAndTheCataloguesTellTheirStoriesInTheirOwnMarkup) {
  const GorbPtr caught = std::make_shared<Gorb>(Guid::New(), SKU::Gorb_0, "Caught", GorbVariant::A, GorbState::OnTrap);
  panel.claimGorbHandler->SetGorbToClaim(caught);
  EXPECT_EQ(panel.claimGorbHandler->BottomTxt->GetText(),
            fmt::format("Home: <color=#4685B7>Rubbish Reef</color>\n\n<color=#94B0AD><size=28>{}", kStripel));

  panel.SetAsGorbCatalog(false);
  // With no Gorb chosen yet, the heading and the untold line carry no tags at all.
  EXPECT_EQ(panel.gorbStorageHandler->CatalogModeTxt->GetText(), fmt::format("Home:\n\n{}", kUntold));
  // Must come before `ShowGorb`, which tells the story of a Gorb that has been sighted.
  game.gameData.AddGorbSighted(*caught, false);
  panel.gorbStorageHandler->ShowGorb(Catalogue::gorbRaceVarants.at(GorbRace::Stripel_I).at(GorbVariant::A));
  EXPECT_EQ(panel.gorbStorageHandler->CatalogModeTxt->GetText(),
            fmt::format("<color=#1E3252>Home:</color> <color=#4685B7>Rubbish Reef</color>\n\n<size=28>{}", kStripel));

  panel.SetAsFoodCatalog();
  EXPECT_EQ(panel.foodStorageHandler->catalogTxt->GetText(), fmt::format("Home\n\n<size=28>{}", kUntold));
}

}  // namespace
}  // namespace brinewick
