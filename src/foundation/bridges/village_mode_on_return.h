#pragma once

#include "core/enums.h"
#include "foundation/screen_load/screen_load_components.h"

namespace brinewick {

using ExtraValueToVillageModeMapper = std::map<std::string, VillageMode, std::less<>>;

/// Opens the village on the view named in the extras of the load that brought it up.
class VillageModeOnReturn final : public ScreenLoadListenerComponent {
 public:
  static constexpr const char* kVillageModeExtraKey = "villageMode";
  /// The value of that extra with which the contest asks for the view of the games on its way back.
  static constexpr const char* kMinigamesView = "Minigames";

  explicit VillageModeOnReturn(ExtraValueToVillageModeMapper mapper, std::string extraKey = kVillageModeExtraKey)
      : _extraValueToVillageModeMapper(std::move(mapper)), _villageModeExtraKey(std::move(extraKey)) {}

  void OnSceneLoadStart() override {}
  void OnSceneLoadCompleted(const Extras& extras) override;

 private:
  void OnDisable() override;

  ExtraValueToVillageModeMapper _extraValueToVillageModeMapper;
  std::string _villageModeExtraKey;
};

}  // namespace brinewick
