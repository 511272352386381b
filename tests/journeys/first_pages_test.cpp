#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/data_directory.h"
#include "engine/storage/files.h"
#include "journeys/journey.h"

namespace brinewick {
namespace {

/// Who starts, and on what screen.
struct Player {
  const char* name;
  bool newPlayer;
  const char* size;
};

constexpr Player kPlayers[] = {{"NewUpright", true, "390x844"},
                               {"NewSideways", true, "844x390"},
                               {"ReturningUpright", false, "390x844"},
                               {"ReturningWide", false, "1280x720"}};

/// A phone's first visit starts on the pages of the atlas that hold what the load screen and the docks draw, and
/// waits for the rest behind play: nothing else may be drawn there.
class FirstPages : public Journey, public testing::WithParamInterface<Player> {
 protected:
  /// Each sprite drawn in the first seconds that lies beyond the first pages, with its page.
  std::set<std::string> DrawnBeyondFirstPages() {
    const Json atlas = Json::parse(ReadWholeFile(InstalledContentDirectory() / "art/atlas.json").value());
    const int firstPages = atlas.at("firstPages");
    std::set<std::string> beyond;
    for (int look = 0; look < 20; ++look) {
      for (const Json& shown : Send("sprites").at("sprites")) {
        const std::string name = shown;
        const int page = atlas.at("sprites").at(name).at("page");
        if (page >= firstPages) beyond.insert(name + " on page " + std::to_string(page));
      }
      Wait(0.5F);
    }
    return beyond;
  }
};

TEST_P(FirstPages, HoldEverythingTheLoadScreenAndTheDocksDraw) {
  if (GetParam().newPlayer) settings.clear();
  size = GetParam().size;
  Start(0);
  EXPECT_EQ(DrawnBeyondFirstPages(), std::set<std::string>{})
      << "list them in content/art/first_drawn.txt, or draw them later";
}

INSTANTIATE_TEST_SUITE_P(Journey, FirstPages, testing::ValuesIn(kPlayers),
                         [](const testing::TestParamInfo<Player>& player) { return player.param.name; });

}  // namespace
}  // namespace brinewick
