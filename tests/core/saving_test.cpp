/*
 * Checks what reaches the disk and what a start makes of it, mostly by changing the village or its
 * files and calling Restart. The save file holds the village, the settings file holds claims and
 * lists, and a journal beside them lets a start finish or restore a save. Files that cannot be
 * read are copied aside under a numbered suffix and reported in unreadableFiles. Several tests
 * make writes fail, to show that the old state survives. Expected warnings and errors are taken
 * from the log as part of the checks.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game_test.h"
#include "core/serialization.h"
#include "engine/storage/files.h"
#include "engine/text/utf8.h"
#include "playtest/state/state_dump.h"

namespace brinewick {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using SavingTest = GameTest;

// A file that cannot be read counts as empty, so a missing file shows up as a failed comparison
// and not as a crash.
std::string Contents(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(""); }

TEST_F(SavingTest, AFirstStartGivesAGorbABoatAndATrap) {
  const GameData saved = DecodeGameData(Contents(Game().gameFilePath));
  EXPECT_THAT(saved.gorbInventory, SizeIs(1));
  EXPECT_THAT(saved.boatInventory, SizeIs(1));
  EXPECT_THAT(saved.trapInventory, SizeIs(1));
  EXPECT_EQ(FirstGorb().SKUcode, SKU::Gorb_0);
  EXPECT_TRUE(Game().IsGorbSighted(GorbRace::Stripel_I, FirstGorb().gorbVariant));
}

TEST_F(SavingTest, EverythingSurvivesARestart) {
  // Each field gets its own number, 21, 22 and so on, so two fields swapped in the encoding would
  // show.
  int number = 20;
  for (int* field :
       {&Data().gold, &Data().gems, &Data().gorbInventorySize, &Data().boatInventorySize, &Data().foodInventorySize,
        &Data().gorbsTrapped, &Data().cheeseRollPlayCount, &Data().drinkingContestPlayCount, &Data().raidsCompleted,
        &Data().questsCompleted, &Data().adsCompleted, &Data().specialRaidsCompleted,
        &Data().villageSecretsRedeemedCount, &Data().gorbsSold, &Data().foodStacksSold, &Data().highestStackLooted,
        &Data().drinkingContestHighScore, &Data().RollingRaceHighScore}) {
    *field = ++number;
  }
  Give(SKU::Meat_3, 7);
  Game().AddCosmeticToInventory(CosmeticType::Boat_Sail, SKU::Cosmetic_Sail_2);
  Game().TrySetCosmetic(CosmeticType::Boat_Sail, SKU::Cosmetic_Sail_2, FirstBoat().UniqueID, false);
  Game().TrySetCosmetic(CosmeticType::Gorb_Legs, SKU::Cosmetic_Legs_1, FirstGorb().UniqueID, false);
  FirstGorb().AddEnergyPts(9);
  Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {});
  Raid(SKU::World_Special_Gorb_0, 3);
  Game().TryDuplicateLoot(FirstBoat().UniqueID);
  Game().TryRedeemCurDailyReward(true);
  Game().UpdateAchievementsProgression(AchievementType::All);

  // The whole state is compared as JSON, so whatever the dump covers is checked without being
  // named here.
  const nlohmann::json before = DumpState(Game());
  Restart();
  EXPECT_EQ(DumpState(Game()), before);
}

TEST_F(SavingTest, ADamagedSaveIsSetAsideAndNeverRead) {
  Game().AddGold(77);
  const std::string path = Game().gameFilePath;
  const std::string good = Contents(path);
  std::string flipped = good;
  // One flipped bit in the middle leaves the length and the ending intact.
  flipped[good.size() / 2] ^= 1;
  Data().unlockedMaps.push_back(SKU::Gorb_0);
  // Encoded while the list holds a code that is no world. The entry is then removed, so that the
  // case encoded from Data() below has only one fault, a crew member that no Gorb in the village
  // matches.
  const std::string unknownWorld = EncodeGameData(Data());
  Data().unlockedMaps.pop_back();
  FirstBoat().gorbsAboard.push_back(Guid::New());
  const std::pair<std::string, const char*> kCases[] = {
      {flipped, ".unreadable-1"},
      {good.substr(0, good.rfind("\nBrinewick save") - 1), ".unreadable-2"},
      {"a shopping list", ".unreadable-3"},
      {EncodeGameData(Data()), ".unreadable-4"},
      {unknownWorld, ".unreadable-5"}};
  // The journal still holds the last good save, and the village goes on from it.
  for (const auto& [bytes, suffix] : kCases) {
    WriteWholeFile(path, bytes);
    Restart();
    EXPECT_EQ(Data().gold, 77);
    // The rejected bytes are kept unchanged, and the suffix number grows with each file set aside.
    EXPECT_EQ(Contents(path + suffix), bytes);
    EXPECT_THAT(TakeWarnings(), testing::Contains("Failed to deserialize the game data. Creating new data."));
    ASSERT_THAT(Game().unreadableFiles, SizeIs(1));
    EXPECT_TRUE(Game().unreadableFiles[0].restored);
  }
  // Without it there is no good save left, and a new village begins.
  WriteWholeFile(directory.Path() / "save.journal", "Brinewick journal 1\nend 0\n");
  WriteWholeFile(path, flipped);
  Restart();
  EXPECT_EQ(Data().gold, 0);
  EXPECT_EQ(Contents(path + ".unreadable-6"), flipped);
  EXPECT_FALSE(Game().unreadableFiles.at(0).restored);
  TakeWarnings();
}

// The two files are the whole save: put back from a backup, or brought from another machine, they are what the game
// goes on from, whatever the journal beside them held.
TEST_F(SavingTest, FilesPutInPlaceAreKeptWhateverTheJournalHeld) {
  using Files = std::map<std::string, std::string>;
  const auto keep = [&] {
    Files files;
    for (const char* name : {"GorbFile.dat", "settings.json", "save.journal"})
      files[name] = Contents(directory.Path() / name);
    return files;
  };
  Game().AddGems(10);
  const Files ten = keep();
  // Put back after a kill, a backup of just before the last save looks as that save cut short, which the journal
  // finishes; one older than that is a file put back.
  Game().AddGems(5);
  // A second save puts ten two saves behind twenty. With only one between them, the journal would
  // take the old files for an interrupted save and bring them up to date.
  Game().AddGems(5);
  const Files twenty = keep();
  struct Case {
    const char* what;
    const Files& files;
    const Files& journal;
    int gems;
  };
  for (const auto& [what, files, journal, gems] : {Case{"an older journal beside newer files", twenty, ten, 20},
                                                   Case{"a backup put back beside a newer journal", ten, twenty, 10}}) {
    SCOPED_TRACE(what);
    for (const char* name : {"GorbFile.dat", "settings.json"}) WriteWholeFile(directory.Path() / name, files.at(name));
    WriteWholeFile(directory.Path() / "save.journal", journal.at("save.journal"));
    Restart();
    EXPECT_EQ(Data().gems, gems);
    for (const char* name : {"GorbFile.dat", "settings.json"})
      EXPECT_EQ(Contents(directory.Path() / name), files.at(name));
    // A journal that does not belong to the files is gone after the start, so it cannot be applied
    // to them later.
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "save.journal"));
    // One more gem, saved and loaded, shows that journaling works again from the files that were
    // put in place.
    Game().AddGems(1);
    Restart();
    EXPECT_EQ(Data().gems, gems + 1);
  }
}

// Runs the action while no file may grow beyond 64 bytes. Only the soft limit is lowered, since an
// ordinary process could not raise the hard one again.
void OnAFullDisk(auto action) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit fullDisk{64, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error the
  // game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  action();
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SavingTest, AFailedWriteIsMadeUpForWhenTheGameIsLeft) {
  OnAFullDisk([] { Game().AddGold(70); });
  EXPECT_THAT(TakeErrors(), testing::Contains("Failed to save the game data."));
  // Pausing the engine saves again, now with room on the disk, so the 70 gold held in memory is
  // not lost.
  engine->SetPaused(true);
  Restart();
  EXPECT_EQ(Data().gold, 70);
}

TEST_F(SavingTest, AFailedWriteKeepsTheOldSaveAndLeavesTheRewardUnclaimed) {
  const std::string before = Contents(Game().gameFilePath);
  OnAFullDisk([] { Game().TryRedeemCurDailyReward(false); });

  EXPECT_THAT(TakeErrors(), testing::Contains("Failed to save the game data."));
  // The file must match byte for byte: a failed save may not leave a shortened one in its place.
  EXPECT_EQ(Contents(Game().gameFilePath), before);
  Restart();
  EXPECT_FALSE(Game().IsCurDailyRedeemed());
}

// A claim changes the village and the settings. Whichever of the two files could not be written, a start finds both
// as they were before the claim, or both as after it.
TEST_F(SavingTest, AClaimLandsInBothFilesOrInNeither) {
  for (const char* blocked : {"settings.json.tmp", "GorbFile.dat.tmp"}) {
    SCOPED_TRACE(blocked);
    // A day passes in each round so that there is a new reward to claim.
    Wait(kDay);
    const std::filesystem::path block = directory.Path() / blocked;
    // Nothing can be written under the name of a folder.
    std::filesystem::create_directory(block);
    // The claim succeeds in memory even though one of the files cannot be written.
    ASSERT_TRUE(Game().TryRedeemCurDailyReward(false));
    const nlohmann::json claimed = DumpState(Game())["gameData"];
    std::filesystem::remove(block);
    TakeErrors();
    Restart();
    const bool kept = Game().IsCurDailyRedeemed();
    // Either outcome is accepted as long as the files agree. If the settings say claimed, the
    // village must hold the reward and a second claim must fail; if not, the reward must be absent
    // and still claimable.
    EXPECT_EQ(DumpState(Game())["gameData"] == claimed, kept);
    EXPECT_EQ(Game().TryRedeemCurDailyReward(false) != nullptr, !kept);
  }
}

TEST_F(SavingTest, ADamagedSettingsFileReopensNothingThatWasClaimed) {
  Game().TryRedeemAchievement(Game().achievementList.front(), true);
  Game().TryRedeemCurDailyReward(false);
  const std::filesystem::path file = directory.Path() / "settings.json";
  const std::string good = Contents(file.string());
  std::string oneDigit = good;
  // The searched text is 20 characters long, so 40 lands 20 characters into the stored list.
  const std::size_t blob = oneDigit.find("\"AchievementBlob\": \"") + 40;
  // A digit replaces what stood there, so the file still parses as JSON and only a check of its
  // contents can notice the change.
  oneDigit[blob] = oneDigit[blob] == '1' ? '2' : '1';
  const std::string kDamaged[] = {oneDigit, good.substr(0, good.size() / 2)};
  for (std::size_t i = 0; i < std::size(kDamaged); ++i) {
    WriteWholeFile(file, kDamaged[i]);
    Restart();
    EXPECT_TRUE(Game().achievementList.at(0)->redeemed) << i;
    EXPECT_TRUE(Game().IsCurDailyRedeemed()) << i;
    EXPECT_EQ(Contents(fmt::format("{}.unreadable-{}", file.string(), i + 1)), kDamaged[i]);
    ASSERT_THAT(Game().unreadableFiles, SizeIs(1));
    EXPECT_TRUE(Game().unreadableFiles[0].restored);
    TakeWarnings();
    TakeErrors();
  }
}

TEST_F(SavingTest, ASaveThatLinksToNothingIsLeftAlone) {
  const std::filesystem::path path = Game().gameFilePath;
  std::filesystem::remove(path);
  // The link's target lies in a folder that does not exist, as when a drive is not mounted.
  // Replacing the link with a fresh file would cut the player off from the real save.
  std::filesystem::create_symlink(directory.Path() / "unmounted" / "GorbFile.dat", path);
  Restart();
  Game().AddGold(5);
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  ASSERT_THAT(Game().unreadableFiles, SizeIs(1));
  // An empty path tells that nothing was moved aside.
  EXPECT_TRUE(Game().unreadableFiles[0].aside.empty());
  EXPECT_EQ(Game().saveTrouble, GameManager::SaveTrouble::CannotWrite);
  TakeWarnings();
  TakeErrors();
}

TEST_F(SavingTest, AnActionWritesOnce) {
  Game().AddGold(100);
  Give(SKU::Trash_0, 5);
  Give(SKU::Trash_1, 9);
  const auto writesOf = [&](auto action) {
    // Drops the lines logged before the action, so only its own saves are counted.
    log.Take(LogType::Info);
    action();
    return std::ranges::count(log.Take(LogType::Info), "Data saved to disk.");
  };
  const RecipeSelection bait = Game().GetRecipeAutofillPreview(Catalogue::gorbReference.at(SKU::Gorb_0).recipe);
  EXPECT_EQ(writesOf([&] { Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, bait); }), 1);
  Raid(SKU::World_Special_Gorb_0, 3);
  Wait(3600);
  EXPECT_EQ(writesOf([&] { Game().TryClaimAllFood(FirstBoat().UniqueID); }), 1);
  EXPECT_EQ(writesOf([&] { Game().TryRedeemCurDailyReward(false); }), 1);
  // A purchase that does not go through must not write at all.
  EXPECT_EQ(writesOf([&] { Game().TryBuyNewBoatRef(false); }), 0);
}

TEST_F(SavingTest, LoadingRepairsWhatIsMissing) {
  Data().foodInventorySize = 5;
  Data().gorbInventorySize = 25;
  Data().unlockedMaps.clear();
  FirstBoat().seats = 0;
  // The direction controls U+202E and U+2067 and the delete character are removed on loading,
  // while the mark U+200F stays. The boat's name below consists of such characters alone, so it
  // has to be replaced.
  FirstGorb().itemName = "Ulf\u202E\x7F\u2067son\u200F";
  FirstBoat().itemName = "\u202A\a\u2069";
  Game().AddToStackOrCreateFood(Food({}, SKU::Meat_1, 1), false);
  Data().trapInventory.clear();
  Game().SaveGameFile();
  Restart();
  EXPECT_EQ(FirstGorb().itemName, "Ulfson\u200F");
  EXPECT_FALSE(FirstBoat().itemName.empty());
  EXPECT_EQ(FirstBoat().itemName, WithoutUnwritable(FirstBoat().itemName));
  // A size of 5 is raised to 10, while the 25 Gorb places, being in range, are left as stored.
  EXPECT_EQ(Data().foodInventorySize, 10);
  EXPECT_EQ(Data().gorbInventorySize, 25);
  EXPECT_TRUE(Data().IsMapUnlocked(SKU::World_0));
  EXPECT_TRUE(Data().IsFoodSighted(SKU::Meat_1));
}

// The boats' places are held to what a village can have, as the storage places are.
TEST_F(SavingTest, BoatPlacesOutOfBoundsAreRepairedOrRefused) {
  for (const auto& [stored, loaded, refused] :
       {std::tuple{INT32_MAX, 1, true}, {INT32_MIN, 1, false}, {0, 1, false}, {3, 3, false}}) {
    SCOPED_TRACE(stored);
    Data().boatInventorySize = stored;
    Game().SaveGameFile();
    Restart();
    EXPECT_EQ(Data().boatInventorySize, loaded);
    // Zero and negative sizes are repaired to 1 in place, but INT32_MAX makes the start refuse the
    // whole file.
    EXPECT_EQ(Game().unreadableFiles.size(), refused ? 1U : 0U);
    TakeWarnings();
  }
}

TEST_F(SavingTest, AGorbAwayOnATrapIsNeitherSightedNorReplaced) {
  const Guid first = FirstGorb().UniqueID;
  Game().AddGold(50);
  ASSERT_TRUE(Game().TryTrapNewGorb(FirstTrap().UniqueID, SKU::Gorb_0, {}));
  // Leaves the Gorb on the trap as the only one, with no sightings recorded. Loading must neither
  // add a starting Gorb nor mark the trapped kind as seen, which would reveal the catch.
  Data().gorbInventory.erase(first);
  Data().sightedGorbs.clear();
  Game().SaveGameFile();
  Restart();
  ASSERT_THAT(Data().gorbInventory, SizeIs(1));
  EXPECT_EQ(FirstGorb().curGorbState, GorbState::Trapping);
  EXPECT_FALSE(Game().IsGorbSighted(GorbRace::Stripel_I, GorbVariant::None));
}

TEST_F(SavingTest, InsideTheEditorOnlyTheResetWrites) {
  host->withoutSavesOrIntro = true;
  Restart();
  const std::string path = Game().gameFilePath;
  Game().AddGold(40);
  // The 40 gold exist in memory only, so the file still says 0.
  EXPECT_EQ(DecodeGameData(Contents(path)).gold, 0);
  Game().DebugResetGorbData();
  EXPECT_EQ(DecodeGameData(Contents(path)).gorbInventory.begin()->first, FirstGorb().UniqueID);
}

TEST_F(SavingTest, LeavingTheTutorialHalfDoneStartsAfreshAndKeepsTheOldVillage) {
  // State 2 keeps the village and its 5 gold. State 1 begins a new one, after the second gift has
  // brought the old village to 10, the amount found in the copy.
  for (const auto& [tutorialState, gold] : {std::pair(2, 5), std::pair(1, 0)}) {
    host->settings.SetInt("TutoState", tutorialState);
    Game().AddGold(5);
    // Restart reads the settings from disk, so the changed state has to be written first.
    host->settings.Save();
    Restart();
    EXPECT_EQ(Data().gold, gold);
  }
  EXPECT_EQ(DecodeGameData(Contents(Game().gameFilePath + ".before-tutorial-1")).gold, 10);
}

TEST_F(SavingTest, AStoredListIsReadOnlyAsWhatItIs) {
  const std::string quests = ObjectListToBlob(Game().curQuests);
  // Numbers in the list have at most three digits; 300 is refused below, as is any entry that is
  // not a number.
  EXPECT_THAT(quests, testing::MatchesRegex("([0-9]{1,3},)+"));
  // Surplus entries at the end are tolerated, and the five quests still load.
  EXPECT_THAT(BlobToObjectList<QuestItem>(quests + "0,0,"), SizeIs(5));
  EXPECT_THAT(BlobToObjectList<AchievementItem>(quests), IsEmpty());
  for (const std::string& bad : {std::string(), "300," + quests, quests + "x,"})
    EXPECT_THAT(BlobToObjectList<QuestItem>(bad), IsEmpty());
  // One error for the quests read as achievements and one for each of the three bad lists; the
  // tolerated surplus logs none.
  EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(SavingTest, UnreadableAchievementsAndDailyRewardsAreMadeAnew) {
  // This list is well formed but does not describe achievements, whereas the next is not even
  // numeric. Each logs one error and is replaced.
  host->settings.SetString("AchievementBlob", "1,2,3,");
  host->settings.SetString("curDailyRewardsRolled", "x,");
  host->settings.Save();
  Restart();
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  EXPECT_THAT(Game().achievementList, SizeIs(25));
  EXPECT_TRUE(Game().TryRedeemCurDailyReward(false));
}

TEST_F(SavingTest, CurrenciesStayWithinBoundsAndReportTheChangeAsked) {
  std::vector<std::array<int, 3>> spent;
  GameManager::OnGoldSpent.Add(Village(), [&](int change, int from, int to) { spent.push_back({change, from, to}); });
  Game().AddGold(30);
  Game().AddGold(-50);
  // The listener hears the -50 that was asked for, although only 30 could be taken. The earlier
  // gain of 30 is not reported as spending.
  EXPECT_THAT(spent, testing::ElementsAre(std::array{-50, 30, 0}));
  Game().AddGems(5);
  // Added to the 5 gems in plain int this would overflow, so the bound has to hold without
  // computing that sum.
  Game().AddGems(INT32_MAX);
  EXPECT_EQ(Data().gems, 999999);
}

}  // namespace
}  // namespace brinewick
