#include <algorithm>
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
  /// Each sprite drawn in the first seconds that lies beyond the first pages, or on the foot of the last of them that
  /// comes later, with its page.
  std::set<std::string> DrawnBeyondFirstPages() {
    const Json atlas = Json::parse(ReadWholeFile(InstalledContentDirectory() / "art/atlas.json").value());
    const int firstPages = atlas.at("firstPages");
    const auto onLateRows = [&](const Json& sprite) {
      const int page = sprite.at("page");
      const int bottom = sprite.at("pixels")[1].get<int>() + sprite.at("pixels")[3].get<int>();
      return page >= firstPages || std::ranges::any_of(atlas.at("feet"), [&](const Json& foot) {
               return foot[1] == page && bottom > foot[2].get<int>();
             });
    };
    std::set<std::string> beyond;
    for (int look = 0; look < 20; ++look) {
      for (const Json& shown : Send("sprites").at("sprites")) {
        const std::string name = shown;
        const Json& sprite = atlas.at("sprites").at(name);
        if (onLateRows(sprite)) beyond.insert(name + " on page " + sprite.at("page").dump());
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
