/*
 * Times loading the game and saving it, both on a village filled up through the game's own buying
 * and creating calls. Each benchmark builds the village ahead of its loop, and the library times
 * the loop alone, so the filling does not count. The two share state through the single
 * GameManager instance, which the fixture loads and later destroys.
 */
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "engine/log.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

void FillStorage(GameManager& game) {
  GameData& data = game.gameData;
  while (game.TryBuyMoreStorage(ItemType::Gorb, true)) continue;
  while (game.TryBuyMoreStorage(ItemType::Food, true)) continue;
  while (!game.IsGorbStorageFull()) game.TryCreateNewGorbRef(SKU::Gorb_26, false, GorbState::OnStorage);
  // Hands over the whole amount in one call: 10 slots with stacks of 99 would make 990 units.
  game.AddToStackOrCreateFood(Food({}, SKU::Trash_0, data.foodInventorySize * GorbTools::maxStackVal), false);
  for (const auto& [type, cosmetics] : Catalogue::cosmeticReference) {
    for (const auto& [code, cosmetic] : cosmetics) game.AddCosmeticToInventory(type, code);
  }
}

void FillBoatsAndTraps(GameManager& game) {
  while (!game.TryBuyNewBoatRef(true).IsEmpty()) continue;
  while (!game.TryBuyNewTrapRef(true).IsEmpty()) continue;
  for (const auto& [id, trap] : game.gameData.trapInventory) game.TryTrapNewGorb(id, SKU::Gorb_0, {});
  for (const auto& [id, boat] : game.gameData.boatInventory) {
    while (game.TryBuyBoatSeat(id, true)) continue;
    // The crew is topped up once no more seats can be bought, so newly bought seats are filled
    // too.
    while (std::ssize(boat->gorbsAboard) < boat->seats) {
      boat->gorbsAboard.push_back(game.TryCreateNewGorbRef(SKU::Gorb_0, false, GorbState::OnBoat));
    }
    game.TryStartNewRaid(id, SKU::World_0);
  }
}

/// A saved village that has everything. Its directory is in memory where there is one, so no disk is waited for.
struct FullestVillage {
  FullestVillage() {
    Log::PrintFrom(LogType::Error);
    GameManager& game = GameManager::Load();
    const GameManager::Action action(game);
    game.AddGold(GorbTools::maxCurrencyVal);
    game.DebugAddAllGorbsToSightedList();
    game.DebugAddAllFoodToSightedList();
    FillStorage(game);
    FillBoatsAndTraps(game);
    for (const AchievementPtr& goal : game.achievementList) game.TryRedeemAchievement(goal, true);
    for (const auto& [id, gorb] : game.gameData.gorbInventory) gorb->itemName.assign(GorbTools::kMaxNameLength, 'x');
  }
  ~FullestVillage() { GameManager::DestroyInstance(); }

  TemporaryDirectory directory;
  // Must stay below the directory, whose path it takes, as members are built in the order
  // declared. Both exist before the constructor body loads the game and outlast the destructor
  // body that destroys it.
  Host host{{.dataDirectory = directory.Path(), .seed = 1}};
};

// The budget is 20 ms.
void StartUpTheState(benchmark::State& state) {
  const FullestVillage village;
  for ([[maybe_unused]] auto run : state) {
    // Inside the timed loop, so the figure covers tearing the old instance down as well as loading
    // the next.
    GameManager::DestroyInstance();
    GameManager::Load();
  }
}
BENCHMARK(StartUpTheState)->Unit(benchmark::kMillisecond);

// The budget is 1 ms.
void SaveTheFullestState(benchmark::State& state) {
  const FullestVillage village;
  for ([[maybe_unused]] auto run : state) GameManager::Instance().SaveGameFile();
}
BENCHMARK(SaveTheFullestState)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinewick
