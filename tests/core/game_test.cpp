/*
 * Runs a whole game inside a test. The constructor loads the game and opens a mock village. The
 * helpers then stock it, send raids, move the clock or restart it from disk, and the destructor
 * checks that no logged error was left untaken.
 */
#include "core/game_test.h"

namespace brinewick {

GameTest::GameTest() {
  // Set before Load, so that the mock already hears what loading reports.
  GameManager::analytics = &analytics;
  GameManager::Load();
  OpenVillage();
}

GameTest::~GameTest() {
  // The engine goes first, while the game still exists. The errors are checked last, so those
  // logged during the teardown count too.
  engine.reset();
  GameManager::DestroyInstance();
  GameManager::analytics = nullptr;
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

std::vector<int> GameTest::StackSizes() {
  std::vector<int> sizes;
  for (const auto& [id, food] : Data().foodInventory) sizes.push_back(food->stack);
  return sizes;
}

Food GameTest::Give(SKU food, int units) {
  Game().AddToStackOrCreateFood(Food({}, food, units), true);
  Data().AddToFoodSighted(food);
  return *Data().foodInventory.at(Game().GetFoodForQuestProgression(food));
}

void GameTest::FillTheHouse() {
  while (!Game().IsGorbStorageFull()) Game().TryCreateNewGorbRef(SKU::Gorb_1, false, GorbState::OnStorage);
}

void GameTest::Raid(SKU world, int crew) {
  Boat& boat = FirstBoat();
  boat.seats = crew;
  // A crew left from an earlier raid is kept, and just the missing members are created.
  if (boat.gorbsAboard.empty()) boat.gorbsAboard.push_back(FirstGorb().UniqueID);
  while (std::ssize(boat.gorbsAboard) < crew) {
    const Guid id = Game().TryCreateNewGorbRef(SKU::Gorb_0, false, GorbState::OnBoat);
    Data().AddGorbSighted(*Data().gorbInventory.at(id), false);
    boat.gorbsAboard.push_back(id);
  }
  Game().TryStartNewRaid(boat.UniqueID, world);
}

void GameTest::OpenVillage() {
  _village = &Scene().AddChild("Village").Add<testing::NiceMock<MockVillage>>();
  Game().SetMenuManager(*_village);
}

void GameTest::CloseVillage() {
  if (_village) _village->GetNode().Destroy();
  RunFrames();
}

void GameTest::Restart() {
  CloseVillage();
  GameManager::DestroyInstance();
  // Reads the file again, so settings that were changed but not saved are gone.
  host->settings = Settings(directory.Path() / "settings.json");
  GameManager::Load();
  OpenVillage();
}

void GameTest::Wait(int seconds) {
  host->PassTime(seconds);
  RunFrames(2 * GorbTools::defMaxSystemSlots + 2);
}

void GameTest::Away(int seconds) {
  // No frame runs between pausing and resuming, so the game meets the whole span at once when it
  // resumes.
  engine->SetPaused(true);
  host->AdvanceClock(seconds);
  engine->SetPaused(false);
}

void GameTest::SetUtc(std::int64_t stamp) { host->clock.SetManually(UtcTime(std::chrono::seconds(stamp))); }

std::int64_t GameTest::UtcOf(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  // The date counts days since 1970, so 2 January 1970 gives 86400.
  return std::int64_t{date.time_since_epoch().count()} * kDay;
}

}  // namespace brinewick
