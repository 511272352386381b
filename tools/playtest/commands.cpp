#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_manager.h"
#include "playtest/frame_cost.h"
#include "playtest/headless_game.h"
#include "playtest/monkey.h"
#include "playtest/state/state_dump.h"

namespace brinewick {
namespace {

using nlohmann::json;

/// A command being carried out: what follows its name, what it works on, and its answer.
struct Call {
  template <class T>
  T Next() {
    T number{};
    if (!(arguments >> number)) throw std::runtime_error("A number is missing.");
    return number;
  }
  Vec2 Point() { return {Next<float>(), Next<float>()}; }
  std::string Rest() {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
  }

  std::istringstream arguments;
  HeadlessGame& game;
  Monkey& monkey;
  json answer = json::object();
};

void Drag(Call& call) {
  const Vec2 from = call.Point();
  call.game.Drag(from, call.Point());
}

void Shot(Call& call) { WritePng(call.Rest(), call.game.GetDisplay().Capture(call.game.GetEngine())); }

void PlayAtRandom(Call& call) {
  call.monkey.Play(call.Next<long>());
  call.answer = {{"visits", call.monkey.Visits()}, {"unfit", call.monkey.Unfit()}};
}

void Bench(Call& call) {
  const FrameCost cost = MeasureFrames(call.game.GetEngine(), call.game.GetDisplay(), call.Next<long>());
  call.answer = {{"update_ms", cost.updateMs},
                 {"frame_ms", cost.frameMs},
                 {"draw_calls", std::lround(cost.drawCalls)},
                 {"allocations", std::lround(cost.allocations)}};
}

constexpr std::pair<std::string_view, void (*)(Call&)> kCommands[] = {
    {"wait", [](Call& call) { call.game.Wait(call.Next<double>()); }},
    {"skip", [](Call& call) { call.game.Skip(call.Next<double>()); }},
    {"away", [](Call& call) { call.game.Away(call.Next<double>()); }},
    {"tap", [](Call& call) { call.game.Tap(call.Point()); }},
    {"drag", Drag},
    {"press", [](Call& call) { call.game.Tap(FindButton(call.Rest()).point); }},
    {"type", [](Call& call) { call.game.Type(call.Rest()); }},
    {"screen", [](Call& call) { call.answer = DescribeScreen(); }},
    {"state", [](Call& call) { call.answer["state"] = DumpState(GameManager::Instance()); }},
    {"shot", Shot},
    {"monkey", PlayAtRandom},
    {"bench", Bench},
};

}  // namespace

json RunCommand(const std::string& line, HeadlessGame& game, Monkey& monkey) {
  Call call{std::istringstream(line), game, monkey};
  std::string name;
  call.arguments >> name;
  for (const auto& [known, run] : kCommands) {
    if (known != name) continue;
    run(call);
    return std::move(call.answer);
  }
  throw std::runtime_error("There is no command " + name + ".");
}

}  // namespace brinewick
