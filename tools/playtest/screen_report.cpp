/*
 * Describes as JSON what is on screen now, read from the scene, the host and the game's static
 * state. DescribeScreen sets the plain facts, lets two helpers add the tutorial and the meter, and
 * then lists the reachable buttons and shown texts. What is not showing keeps its key, with null,
 * false, a None mode or an empty list, so a reader can count on the same keys each time.
 */
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/ad_service.h"
#include "minigame/meter/power_meter.h"
#include "playtest/sight.h"
#include "tutorial/tutorial_manager.h"
#include "views/gorb_popup_handler.h"
#include "views/item_panel_base.h"
#include "village/map/map_panel_handler.h"
#include "village/menu_manager.h"

namespace brinewick {
namespace {

using nlohmann::json;

// Keeps two decimals: 1.237 becomes 123.7, then 124, then 1.24.
double Rounded(double units) { return std::round(units * 100) / 100; }

// For a text the point is the middle of its bounds, for a button the place to tap. The size is the
// full width and height, not half.
json Placed(json thing, Vec2 point, Vec2 size) {
  thing.update({{"x", Rounded(point.x)}, {"y", Rounded(point.y)}, {"w", Rounded(size.x)}, {"h", Rounded(size.y)}});
  return thing;
}

/// The scene's component of that kind while it is shown, or none.
template <class T>
const T* Shown() {
  const T* found = Engine::Get().SceneRoot().GetInChildren<T>();
  return found && found->GetNode().IsActiveInHierarchy() ? found : nullptr;
}

void DescribeTutorial(json& screen) {
  // Set first, so that the early return below still leaves both keys in place.
  screen["tutorial"] = screen["hand"] = nullptr;
  const auto* tutorial = Shown<TutorialManager>();
  if (!tutorial || !VillageScreen::isTutorialMode) return;
  const TutorialState& state = tutorial->tutorialState;
  screen["tutorial"] = {NameOf(state.tutorialType), state.tutoTypeLoop, state.tutoTypeStep};
  if (const std::optional<Vec2> fingertip = tutorial->Fingertip()) {
    // Taking off the view's centre turns a place in the scene into screen units, like a button's x
    // and y. With the view at (20, 5), a fingertip at (21, 3) gives (1, -2).
    const Vec2 point = *fingertip - Engine::Get().ViewCentre();
    screen["hand"] = {Rounded(point.x), Rounded(point.y)};
  }
}

/// The contest's meter while it shows: where the middle of its selector is, how wide that is, whether it moves, and the
/// prize zones, the one that pays a point first.
void DescribeMeter(json& screen) {
  screen["meter"] = nullptr;
  const auto* meter = Shown<PowerMeter>();
  if (!meter) return;
  // Starts as an array so that a meter without zones gives [] and not null.
  json zones = json::array();
  for (const PrizeZone& zone : meter->PrizeZones()) zones.push_back({zone.range.MinValue(), zone.range.MaxValue()});
  screen["meter"] = {{"power", meter->CurrentPower()},
                     {"width", meter->PowerSelectorWidth()},
                     {"moving", !meter->IsPowerSelectorStopped()},
                     {"zones", zones}};
}

}  // namespace

json DescribeScreen() {
  const auto* village = Shown<MenuManager>();
  const auto* popup = Shown<GorbPopupHandler>();
  // The panel's mode is a static and is read without asking whether a panel shows, while view and
  // popup fall back to None when theirs is not shown.
  json screen = {{"scene", Engine::Get().ScenePath()},
                 {"view", NameOf(village ? village->CurVillageMode() : VillageMode::None)},
                 {"panel", NameOf(ItemPanelBase::curMode)},
                 {"popup", NameOf(popup ? popup->curMode : PopupMode::None)},
                 {"map", Shown<MapPanelHandler>() != nullptr},
                 {"ad", Host::Get().Ads().IsShowing()},
                 {"buttons", json::array()},
                 {"texts", json::array()}};
  DescribeTutorial(screen);
  DescribeMeter(screen);
  // The order is left, bottom, right, top.
  const auto corners = [](const Rect& rect) {
    return json::array({Rounded(rect.min.x), Rounded(rect.min.y), Rounded(rect.max.x), Rounded(rect.max.y)});
  };
  // The names bind to SeenButton's fields by position. Swapping two fields of one type there, such
  // as `drawn` and `hit`, would still compile and mix them up here.
  for (const auto& [path, label, point, size, drawn, hit] : ReachableButtons()) {
    screen["buttons"].push_back(
        Placed({{"path", path}, {"label", label}, {"drawn", corners(drawn)}, {"hit", corners(hit)}}, point, size));
  }
  for (const auto& [path, text, bounds, fits] : ShownTexts()) {
    screen["texts"].push_back(Placed({{"path", path}, {"text", text}, {"fits", fits}}, bounds.Centre(), bounds.Size()));
  }
  return screen;
}

}  // namespace brinewick
