#include "playtest/page/page_commands.h"

#include "core/game_manager.h"
#include "playtest/call.h"
#include "playtest/frame_cost.h"
#include "playtest/measuring/heap.h"
#include "playtest/measuring/timing.h"
#include "playtest/page/page_game.h"
#include "playtest/sight.h"
#include "playtest/state/state_dump.h"

namespace brinewick {
namespace {

using nlohmann::json;

/// A command of the table below, and what it works on.
struct Call : CommandLine {
  PageGame& game;
};

json InWindow(PageGame& game, Vec2 units) {
  const Vec2 fraction = game.InWindow(units);
  return {fraction.x, fraction.y};
}

Vec2 PointOf(const json& thing) { return {thing["x"].get<float>(), thing["y"].get<float>()}; }

/// The playtest's answer, with where each button, text and the tutorial's hand lie in the window. A text also gives
/// its lower left and upper right corners there.
void Screen(Call& call) {
  call.answer = DescribeScreen();
  for (json& button : call.answer["buttons"]) button["window"] = InWindow(call.game, PointOf(button));
  for (json& text : call.answer["texts"]) {
    const Vec2 half = Vec2{text["w"].get<float>(), text["h"].get<float>()} / 2;
    text["window"] = InWindow(call.game, PointOf(text));
    text["window_box"] = {InWindow(call.game, PointOf(text) - half), InWindow(call.game, PointOf(text) + half)};
  }
  if (const json& hand = call.answer["hand"]; !hand.is_null()) {
    call.answer["hand_window"] = InWindow(call.game, {hand[0].get<float>(), hand[1].get<float>()});
  }
}

void Find(Call& call) {
  const SeenButton button = FindButton(call.Rest());
  call.answer = {{"path", button.path},
                 {"label", button.label},
                 {"x", button.point.x},
                 {"y", button.point.y},
                 {"window", InWindow(call.game, button.point)}};
}

void Bench(Call& call) {
  const long frames = std::max(call.Next<long>(), 1L);
  Engine& engine = call.game.GetEngine();
  Display& display = call.game.GetDisplay();
  const FrameCost cost = MeasureFrames(engine, display, frames);
  // A browser's clock counts in tenths of a millisecond, which is coarser than one frame's update: the mean over them
  // all is not.
  const double updating = Milliseconds([&] {
    for (long frame = 0; frame < frames; ++frame) {
      engine.RunFrame(PageGame::kFrameSeconds);
      display.Prepare(engine);
    }
  });
  call.answer = Describe(cost);
  call.answer["update_mean_ms"] = updating / static_cast<double>(frames);
}

constexpr Command<Call> kCommands[] = {
    {"wait", [](Call& call) { call.game.Wait(call.Next<double>()); }},
    {"skip", [](Call& call) { call.game.Skip(call.Next<double>()); }},
    {"away", [](Call& call) { call.game.Away(call.Next<double>()); }},
    {"screen", Screen},
    {"find", Find},
    {"where", [](Call& call) { call.answer["window"] = InWindow(call.game, call.Point()); }},
    {"state", [](Call& call) { call.answer["state"] = DumpState(GameManager::Instance()); }},
    {"bench", Bench},
    {"heap", [](Call& call) { call.answer["in_use_bytes"] = HeapInUse(); }},
    {"art",
     [](Call& call) {
       call.answer["waiting"] = call.game.GetDisplay().WaitsForArt();
       call.answer["all_pages"] = call.game.GetDisplay().HasAllPages();
     }},
    {"sprites", [](Call& call) { call.answer["sprites"] = ShownSprites(); }},
};

}  // namespace

json RunPageCommand(const std::string& line, PageGame& game) {
  Call call{{std::istringstream(line)}, game};
  return RunFrom(kCommands, call);
}

}  // namespace brinewick
