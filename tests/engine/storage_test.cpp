/*
 * Checks that saved files survive full disks, kills, links and broken contents. Each test works in
 * the directory of a running host, damages files there or closes and reopens the host, and then
 * looks at what was loaded and what is left on disk. A save goes to a journal, then to the
 * companion file and then to the settings file, and loading decides whether the journal has to
 * finish a save that was cut short.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "engine/storage/files.h"
#include "engine/storage/save_counter.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

using StorageTest = HostTest;

// The limit on file size plays the full disk: 10000 bytes cannot fit in 4096, so the write fails
// midway.
TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesThePreviousFile) {
  const std::filesystem::path file = directory.Path() / "save";
  ASSERT_TRUE(WriteWholeFile(file, "good"));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered, as a process without privileges could not raise the hard one
  // again.
  const rlimit small{4096, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write return an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WriteWholeFile(file, std::string(10000, 'x'));
  // Limit and handler are put back before any check, so that a failing one leaves nothing behind
  // for later tests.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(file), "good");
  EXPECT_EQ(log.Take(LogType::Error).size(), 1U);
}

TEST_F(StorageTest, AWriteNeverFollowsALinkOutOfItsDirectory) {
  const TemporaryDirectory elsewhere;
  const std::filesystem::path outside = elsewhere.Path() / "letter";
  ASSERT_TRUE(WriteWholeFile(outside, "dear sir"));
  const std::filesystem::path file = directory.Path() / "save";
  // The link sits at the temporary name that the write uses. Writing through it would change the
  // letter outside, so it has to be replaced and not followed.
  std::filesystem::create_symlink(outside, file.string() + ".tmp");
  EXPECT_TRUE(WriteWholeFile(file, "village"));
  EXPECT_EQ(ReadWholeFile(outside), "dear sir");
  EXPECT_EQ(ReadWholeFile(file), "village");
}

TEST_F(StorageTest, SettingsAndTheirCompanionAreOneCommit) {
  host->settings.SetInt("claimed", 1);
  host->settings.SetCompanion("village", "gold 10");
  ASSERT_TRUE(host->settings.Save());
  // The journal was written and the village, but not the settings: as after a kill between the two.
  std::filesystem::create_directory(directory.Path() / "settings.json.tmp");
  // The directory made above occupies the temporary name of the settings file, so this save fails
  // after the journal and the village are written.
  host->settings.SetInt("claimed", 2);
  host->settings.SetCompanion("village", "gold 20");
  EXPECT_FALSE(host->settings.Save());
  std::filesystem::remove(directory.Path() / "settings.json.tmp");
  // Split takes off the counter that a save puts with the bytes.
  EXPECT_EQ(save_counter::Split(ReadWholeFile(directory.Path() / "village").value())->bytes, "gold 20");
  // Loading again finds the old settings file beside the newer village, and takes both values from
  // the journal. The next save then brings the settings file up to date.
  host->settings = Settings(directory.Path() / "settings.json");
  EXPECT_EQ(host->settings.GetInt("claimed"), 2);
  EXPECT_EQ(*host->settings.Companion("village"), "gold 20");
  EXPECT_TRUE(host->settings.Save());
  EXPECT_THAT(ReadWholeFile(directory.Path() / "settings.json").value(), testing::HasSubstr("\"claimed\": 2"));
  log.Take(LogType::Error);
  // Files that were all taken away are not brought back.
  for (const char* name : {"settings.json", "village"}) std::filesystem::remove(directory.Path() / name);
  // The journal alone must not bring a save back, or a player who deleted the files would get them
  // again.
  host->settings = Settings(directory.Path() / "settings.json");
  EXPECT_FALSE(host->settings.HasKey("claimed"));
}

/// A save as the game makes it: a setting and the village file that goes with it.
bool SaveGems(Settings& settings, int gems) {
  settings.SetInt("gems", gems);
  settings.SetCompanion("village", fmt::format("gems {}", gems));
  return settings.Save();
}

// Its last save looks as if cut short before it reached these files; but the game was closed since, which no save
// outlives.
TEST_F(StorageTest, ABackupOfJustBeforeTheLastSaveIsKeptOnceTheGameWasClosed) {
  ASSERT_TRUE(SaveGems(host->settings, 10));
  const std::string settings = ReadWholeFile(directory.Path() / "settings.json").value();
  const std::string village = ReadWholeFile(directory.Path() / "village").value();
  ASSERT_TRUE(SaveGems(host->settings, 20));
  const HostOptions options{.dataDirectory = directory.Path(), .seed = 1, .manualTime = kStartTime};
  // Closing the host is what sets this case apart from a kill. The older files are put in place
  // only afterwards, as a player restoring a backup would do.
  host.reset();
  WriteWholeFile(directory.Path() / "settings.json", settings);
  WriteWholeFile(directory.Path() / "village", village);
  host = std::make_unique<Host>(options);
  EXPECT_EQ(host->settings.GetInt("gems"), 10);
  EXPECT_FALSE(host->settings.FromJournal());
}

// Read, this journal would take the village back to a later save than the files hold.
TEST_F(StorageTest, AJournalThatIsNoPlainFileIsNeitherReadNorInTheWay) {
  const std::filesystem::path journal = directory.Path() / "save.journal";
  ASSERT_TRUE(SaveGems(host->settings, 10));
  const std::string settings = ReadWholeFile(directory.Path() / "settings.json").value();
  const std::string village = ReadWholeFile(directory.Path() / "village").value();
  ASSERT_TRUE(SaveGems(host->settings, 20));
  const TemporaryDirectory elsewhere;
  const std::filesystem::path newer = elsewhere.Path() / "journal";
  std::filesystem::copy(journal, newer);
  // Each stray goes with the name it should be moved to. The numbers count up for each name: the
  // link takes 1 and the directory 2, while the temporary name begins at 1 again.
  const std::pair<std::function<void()>, std::filesystem::path> kStrays[] = {
      {[&] { std::filesystem::create_symlink(newer, journal); }, "save.journal.unreadable-1"},
      {[&] { std::filesystem::create_directory(journal); }, "save.journal.unreadable-2"},
      {[&] { std::filesystem::create_directory(journal.string() + ".tmp"); }, "save.journal.tmp.unreadable-1"}};
  for (const auto& [plant, aside] : kStrays) {
    SCOPED_TRACE(aside);
    const HostOptions options{.dataDirectory = directory.Path(), .seed = 1, .manualTime = kStartTime};
    host.reset();
    WriteWholeFile(directory.Path() / "settings.json", settings);
    WriteWholeFile(directory.Path() / "village", village);
    // The last round left a plain journal, which has to go before the next stray can take its
    // place.
    std::filesystem::remove(journal);
    plant();
    host = std::make_unique<Host>(options);
    EXPECT_EQ(host->settings.GetInt("gems"), 10);
    EXPECT_FALSE(host->settings.FromJournal());
    // symlink_status looks at the link itself, so a link that was moved aside counts as present
    // whatever it leads to.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(directory.Path() / aside)));
    // With the stray out of the way, a save must be able to write a plain journal again.
    EXPECT_TRUE(SaveGems(host->settings, 30));
    EXPECT_TRUE(ReadPlainFile(journal));
  }
  EXPECT_EQ(ReadWholeFile(newer), ReadWholeFile(directory.Path() / "save.journal.unreadable-1"));
  log.Take(LogType::Warning);
}

// Files and a journal written before the save counter: the journal still finishes the save that a kill cut short,
// and the files still load without it.
TEST_F(StorageTest, FilesFromBeforeTheCounterStillLoad) {
  const std::filesystem::path journal = directory.Path() / "save.journal";
  const HostOptions options{.dataDirectory = directory.Path(), .seed = 1, .manualTime = kStartTime};
  host.reset();
  WriteWholeFile(directory.Path() / "settings.json", "{\"gems\": 6}\n");
  WriteWholeFile(directory.Path() / "village", "gems 5");
  // Each entry is a name and a length in bytes, then the contents and a line feed. The settings
  // take 12 bytes because their own closing line feed counts; the checksum covers all that comes
  // before the end line.
  const std::string files = "Brinewick journal 1\nsettings.json 12\n{\"gems\": 6}\n\nvillage 6\ngems 6\n";
  WriteWholeFile(journal, fmt::format("{}end {:016x}\n", files, ChecksumOf(files)));
  host = std::make_unique<Host>(options);
  // The village file still says 5 and the journal 6, so the journal has to supply the newer one.
  EXPECT_TRUE(host->settings.FromJournal());
  EXPECT_EQ(host->settings.GetInt("gems"), 6);
  EXPECT_EQ(*host->settings.Companion("village"), "gems 6");

  host.reset();
  std::filesystem::remove(journal);
  host = std::make_unique<Host>(options);
  EXPECT_EQ(host->settings.GetInt("gems"), 6);
  EXPECT_TRUE(SaveGems(host->settings, 7));
  // Files without a counter count as before the first, so the first save over them gets 1.
  EXPECT_EQ(save_counter::Split(ReadWholeFile(directory.Path() / "village").value())->counter, 1U);
}

// A link to a place that is missing may work again later. So it is reported as unreadable but not
// moved, which the empty name shows, and saving is refused rather than putting a file in its
// place.
TEST_F(StorageTest, SettingsThatLinkToNothingAreNeitherReadNorReplaced) {
  const std::filesystem::path file = directory.Path() / "settings.json";
  std::filesystem::remove(file);
  std::filesystem::create_symlink(directory.Path() / "unmounted" / "settings.json", file);
  RestartHost();
  ASSERT_TRUE(host->settings.Unreadable());
  EXPECT_TRUE(host->settings.Unreadable()->aside.empty());
  host->settings.SetInt("a", 1);
  EXPECT_FALSE(host->settings.Save());
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  log.Take(LogType::Warning);
}

TEST_F(StorageTest, OnlyAWholePathIsTakenForHome) {
  // The values are copied, since the calls to setenv below may make the pointers from getenv
  // invalid. An unset variable is kept as nullopt, so that it can be unset again at the end.
  const auto keep = [](const char* name) {
    return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  };
  const std::optional<std::string> home = keep("HOME"), data = keep("XDG_DATA_HOME");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "relative/home", 1);
  EXPECT_THROW(UserDataDirectory("brinewick"), std::runtime_error);
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("HOME", "/home/sigrid", 1);
  // The relative data path is passed over, and the path is built from HOME, which is now absolute.
  EXPECT_EQ(UserDataDirectory("brinewick"), "/home/sigrid/.local/share/brinewick");
  for (const auto& [name, value] : {std::pair("HOME", home), std::pair("XDG_DATA_HOME", data)}) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
}

// Nothing calls Save here, so closing the host has to write the values. A text asked for as a
// number gives the default.
TEST_F(StorageTest, SettingsAreFlushedAtExit) {
  host->settings.SetInt("number", -7);
  host->settings.SetString("text", "Åse \"the Bold\"");
  RestartHost();
  EXPECT_EQ(host->settings.GetInt("number"), -7);
  EXPECT_EQ(host->settings.GetString("text"), "Åse \"the Bold\"");
  EXPECT_EQ(host->settings.GetInt("text", 3), 3);
}

TEST_F(StorageTest, UnreadableSettingsAreSetAsideAndNeverOverwritten) {
  // In turn: nothing at all, an object cut short, a list in place of an object, a fraction, and a
  // whole number too large for 32 bits.
  const std::vector<std::string> broken{"", "{\"a\": 1", "[1]", "{\"a\": 1.5}", "{\"a\": 99999999999}"};
  for (std::size_t i = 0; i < broken.size(); ++i) {
    WriteWholeFile(directory.Path() / "settings.json", broken[i]);
    RestartHost();
    EXPECT_FALSE(host->settings.HasKey("a"));
    // The game names the file to the player.
    ASSERT_TRUE(host->settings.Unreadable());
    EXPECT_EQ(host->settings.Unreadable()->aside.filename(), fmt::format("settings.json.unreadable-{}", i + 1));
    host->settings.SetInt("b", 1);
    // A change left unsaved would be flushed by the next restart, over the broken text that the
    // next round writes.
    EXPECT_TRUE(host->settings.Save());
  }
  RestartHost();
  EXPECT_FALSE(host->settings.Unreadable());
  for (std::size_t i = 0; i < broken.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(directory.Path() / fmt::format("settings.json.unreadable-{}", i + 1)), broken[i]);
  }
}

TEST_F(StorageTest, ADataDirectoryInUseOrOutOfReachIsRefused) {
  // The fixture is already using this directory, so a second lock on it must fail.
  EXPECT_THROW(DataDirectoryLock{directory.Path()}, std::runtime_error);
  WriteWholeFile(directory.Path() / "file", "");
  // A plain file cannot have a directory below it.
  EXPECT_THROW(DataDirectoryLock{directory.Path() / "file" / "below"}, std::runtime_error);
}

}  // namespace
}  // namespace brinewick
