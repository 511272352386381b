#include <csignal>
#include <thread>

#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "journeys/journey.h"
#include "support/desktop.h"

namespace brinewick {
namespace {

using namespace std::chrono_literals;

constexpr Screen kWindow{{360, 640}};

/// Repeats the attempt until the log has the words, so that a slow machine only makes the test slow.
bool UntilLogged(const std::filesystem::path& log, const char* words, const std::function<void()>& attempt) {
  for (int tries = 0; tries < 200; ++tries) {
    attempt();
    std::this_thread::sleep_for(400ms);
    if (ReadWholeFile(log).value_or("").find(words) != std::string::npos) return true;
  }
  return false;
}

TEST_F(Journey, TheRealProgramAnswersRealClicksAndDrags) {
  const auto pointOf = [this](const char* name) {
    const Json button = Buttons(name).at(0);
    return Vec2{button.at("x"), button.at("y")};
  };
  // A rehearsal tells where the buttons are.
  Prepare([](GameManager& game) { game.AddGems(30); });
  Start();
  const Vec2 options = pointOf("Options");
  SwipeRight();
  const Vec2 trapForSale = pointOf("TrapSlot1/TrapBtn");
  Tap(trapForSale);
  const Vec2 confirm = pointOf("ConfirmBtn");
  Quit();

  const Desktop desktop(kWindow);
  const std::filesystem::path log = directory.Path() / "log.txt";
  ChildProcess game({"sh", "-c", R"(exec "$@" 2>"$0")", log, "env", desktop.Variable(), "ALSOFT_DRIVERS=null",
                     BuiltProgram("brinewick"), "--verbose", "--size=360x640", "--data-dir", directory.Path()});
  // The options button only logs, and does so once the intro is over.
  ASSERT_TRUE(UntilLogged(log, "Options temporarily blocked", [&] { desktop.Click(options); }));
  desktop.Drag({-5, 13}, {7, 13});
  ASSERT_TRUE(UntilLogged(log, "added -25 gems", [&] {
    desktop.Click(trapForSale);
    std::this_thread::sleep_for(600ms);
    desktop.Click(confirm);
  }));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Finish(), 0);

  Start();
  EXPECT_EQ(State().at("trapInventory").size(), 2U);
  EXPECT_EQ(Gems(), 5);
}

}  // namespace
}  // namespace brinewick
