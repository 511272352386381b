#pragma once

#include <gmock/gmock.h>

#include "ads/video/video_ad_loader_and_player.h"
#include "core/game_manager.h"
#include "engine/services/stand_in_ad_service.h"
#include "engine/services/stand_in_analytics_service.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace brinewick {

/// An engine on the stand-in services with the shipped configuration.
class AdTest : public EngineTest {
 protected:
  using Units = AdUnitConstants;
  static constexpr Vec2 kCloseButton{8.5F, 11.4F};

  ~AdTest() override { GameManager::DestroyInstance(); }

  StandInAdService& Service() const { return dynamic_cast<StandInAdService&>(host->Ads()); }
  std::filesystem::path AnalyticsFile() const { return host->dataDirectory / StandInAnalyticsService::kFileName; }
  std::string Analytics() const { return ReadWholeFile(AnalyticsFile()).value_or(""); }

  /// Returns once its first load has ended.
  VideoAdLoaderAndPlayer& AddPlayer() {
    auto& player = Scene().Add<VideoAdLoaderAndPlayer>();
    RunSeconds(1);
    return player;
  }

  /// Long enough for the next video to load too.
  void WatchToTheEnd() { RunSeconds(6); }
};

}  // namespace brinewick
