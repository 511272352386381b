// Gives each fuzzer something real to start from, in <directory>/<fuzzer>/.

#include "core/serialization.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_game.h"

namespace brinewick {
namespace {

// Takes off the blob encoding and the seal, because the lists fuzzer seals its input itself. A
// seed left sealed would be sealed twice.
template <class Record>
std::string PayloadOf(const std::vector<std::shared_ptr<Record>>& list) {
  return std::string(Unseal(kSealOf<Record>, BlobToBytes(ObjectListToBlob(list))));
}

void WriteSeeds(const std::filesystem::path& directory) {
  GameManager& game = FuzzedGame();
  // Each PlayOn is two visits 13 hours apart, so six of them pass 156 hours and the lists come
  // from a village that has been played.
  for (int day = 0; day < 6; ++day) PlayOn();
  const Host& host = Host::Get();
  // The key is the fuzzer's directory and the seed's file name. A content file that can't be read
  // makes value() throw, so no empty seed is written for it.
  const std::pair<const char*, std::string> seeds[] = {
      {"save_fuzz/village", std::string(Unseal(kSealOf<GameData>, EncodeGameData(game.gameData)))},
      {"lists_fuzz/promos", PayloadOf(game.MarketPromoList)},
      {"lists_fuzz/quests", PayloadOf(game.curQuests)},
      {"lists_fuzz/achievements", PayloadOf(game.achievementList)},
      {"lists_fuzz/dailies", PayloadOf(game.curDailyRewardsRolled)},
      {"settings_fuzz/settings", ReadWholeFile(host.dataDirectory / "settings.json").value()},
      {"sheets_fuzz/items", host.ReadContent("data/ItemDataSheet.csv").value()},
      {"sheets_fuzz/map", host.ReadContent("data/MapDataSheet.csv").value()},
      {"texts_fuzz/english", host.ReadContent("text/EnglishLang.json").value()},
  };
  for (const auto& [name, bytes] : seeds) {
    std::filesystem::create_directories((directory / name).parent_path());
    WriteWholeFile(directory / name, bytes);
  }
  // Ends the game while its host, a static that lasts until exit, still exists.
  GameManager::DestroyInstance();
}

}  // namespace
}  // namespace brinewick

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  brinewick::WriteSeeds(argv[1]);
}
