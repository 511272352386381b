/*
 * Maps the text commands of a playtest to calls on the game and the monkey. RunCommand wraps the
 * line in a Call, and RunFrom reads the first word, finds it in the table and runs its function.
 * That function takes its arguments from the same stream and may fill in the answer.
 */
#include "playtest/commands.h"

#include "core/game_manager.h"
#include "playtest/call.h"
#include "playtest/frame_cost.h"
#include "playtest/headless_game.h"
#include "playtest/monkey.h"
#include "playtest/state/state_dump.h"

namespace brinewick {
namespace {

using nlohmann::json;

/// A command of the table below, and what it works on.
struct Call : CommandLine {
  HeadlessGame& game;
  Monkey& monkey;
};

void Drag(Call& call) {
  // Read in a statement of its own, because the order in which arguments are evaluated is
  // unspecified and the points could be swapped.
  const Vec2 from = call.Point();
  call.game.Drag(from, call.Point());
}

// The path is the whole rest of the line, so it may contain spaces.
void Shot(Call& call) { WritePng(call.Rest(), call.game.GetDisplay().Capture(call.game.GetEngine())); }

void PlayAtRandom(Call& call) {
  call.monkey.Play(call.Next<long>());
  call.answer = {{"visits", call.monkey.Visits()}, {"unfit", call.monkey.Unfit()}};
}

void Bench(Call& call) {
  call.answer = Describe(MeasureFrames(call.game.GetEngine(), call.game.GetDisplay(), call.Next<long>()));
}

// The table holds plain function pointers, so its lambdas cannot capture; whatever a command needs
// must come through the Call.
constexpr Command<Call> kCommands[] = {
    {"wait", [](Call& call) { call.game.Wait(call.Next<double>()); }},
    {"skip", [](Call& call) { call.game.Skip(call.Next<double>()); }},
    {"away", [](Call& call) { call.game.Away(call.Next<double>()); }},
    {"tap", [](Call& call) { call.game.Tap(call.Point()); }},
    {"drag", Drag},
    {"press", [](Call& call) { call.game.Tap(FindButton(call.Rest()).point); }},
    {"type", [](Call& call) { call.game.Type(call.Rest()); }},
    {"screen", [](Call& call) { call.answer = DescribeScreen(); }},
    {"sprites", [](Call& call) { call.answer["sprites"] = ShownSprites(); }},
    {"state", [](Call& call) { call.answer["state"] = DumpState(GameManager::Instance()); }},
    {"shot", Shot},
    {"monkey", PlayAtRandom},
    {"bench", Bench},
};

}  // namespace

json RunCommand(const std::string& line, HeadlessGame& game, Monkey& monkey) {
  // The inner braces fill the CommandLine base. The answer starts as an empty object, which is
  // what commands that report nothing return.
  Call call{{std::istringstream(line)}, game, monkey};
  return RunFrom(kCommands, call);
}

}  // namespace brinewick
