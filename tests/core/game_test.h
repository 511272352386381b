#pragma once

#include <gmock/gmock.h>

#include "core/game_analytics.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/village_screen.h"
#include "support/engine_test.h"

namespace brinewick {

/// Hears what the rules ask of the village screen.
class MockVillage : public VillageScreen {
 public:
  MOCK_METHOD(void, UpdateGoldTxt, (), (override));
  MOCK_METHOD(void, UpdateGemsTxt, (), (override));
  MOCK_METHOD(void, ShowRaidStarted, (Guid), (override));
  MOCK_METHOD(void, ShowRaidCompleted, (Guid), (override));
  MOCK_METHOD(void, UpdateBoatSlotCountdown, (Guid, int), (override));
  MOCK_METHOD(void, UpdateBoatSprite, (Guid), (override));
  MOCK_METHOD(void, ShowTrapCompleted, (Guid), (override));
  MOCK_METHOD(void, UpdateTrapSlot, (Guid), (override));
  MOCK_METHOD(void, StartAdAvailableCountdown, (std::int64_t), (override));
  MOCK_METHOD(void, OnMenuAdCountdownFinished, (), (override));
  MOCK_METHOD(void, SetDailyNotifSlot, (int), (override));
  MOCK_METHOD(void, UpdatePermanentNotifsCountdown, (EventType, std::int64_t), (override));
  MOCK_METHOD(void, OfferFinishEarlyAd, (Guid), (override));
};

/// Hears what the rules report.
class MockAnalytics : public IGameAnalytics {
 public:
  MOCK_METHOD(void, Initialize, (), (override));
  MOCK_METHOD(void, LogEvent, (std::string_view, std::string_view, std::string_view), (override));
};

/// A new game on the shipped content, with its village open. The test fails on a logged error that it has not taken.
class GameTest : public EngineTest {
 protected:
  static constexpr int kDay = 86400;

  GameTest();
  ~GameTest() override;

  static GameManager& Game() { return GameManager::Instance(); }
  static GameData& Data() { return Game().gameData; }
  static Gorb& FirstGorb() { return *Data().gorbInventory.begin()->second; }
  static Boat& FirstBoat() { return *Data().boatInventory.begin()->second; }
  static Trap& FirstTrap() { return *Data().trapInventory.begin()->second; }
  static std::vector<int> StackSizes();
  MockVillage& Village() const { return *_village; }
  std::vector<std::string> TakeErrors() { return log.Take(LogType::Error); }
  std::vector<std::string> TakeWarnings() { return log.Take(LogType::Warning); }

  /// Returns a record of the owned stack.
  static Food Give(SKU food, int units);
  static void FillTheHouse();
  /// Sends the first boat, with new Gorbs for the seats that the village cannot fill.
  static void Raid(SKU world, int crew = 1);

  void OpenVillage();
  void CloseVillage();
  /// Starts again from what is on disk, as after a crash.
  void Restart();
  /// Moves the clock on and runs enough frames for every event that came due.
  void Wait(int seconds);
  void Away(int seconds);
  void SetUtc(std::int64_t stamp);
  static std::int64_t UtcOf(int year, unsigned month, unsigned day);

  testing::NiceMock<MockAnalytics> analytics;

 private:
  Handle<MockVillage> _village;
};

}  // namespace brinewick
