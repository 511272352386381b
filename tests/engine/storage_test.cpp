#include <sys/resource.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

using StorageTest = HostTest;

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesThePreviousFile) {
  const std::filesystem::path file = directory.Path() / "save";
  ASSERT_TRUE(WriteWholeFile(file, "good"));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{4096, limit.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WriteWholeFile(file, std::string(10000, 'x'));
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(file), "good");
  EXPECT_EQ(log.Take(LogType::Error).size(), 1U);
}

TEST_F(StorageTest, SettingsAreFlushedAtExit) {
  host->settings.SetInt("number", -7);
  host->settings.SetString("text", "Åse \"the Bold\"");
  RestartHost();
  EXPECT_EQ(host->settings.GetInt("number"), -7);
  EXPECT_EQ(host->settings.GetString("text"), "Åse \"the Bold\"");
  EXPECT_EQ(host->settings.GetInt("text", 3), 3);
}

TEST_F(StorageTest, UnreadableSettingsAreSetAsideAndNeverOverwritten) {
  const std::vector<std::string> broken{"", "{\"a\": 1", "[1]", "{\"a\": 1.5}", "{\"a\": 99999999999}"};
  for (std::size_t i = 0; i < broken.size(); ++i) {
    WriteWholeFile(directory.Path() / "settings.json", broken[i]);
    RestartHost();
    EXPECT_FALSE(host->settings.HasKey("a"));
    // The game names the file to the player.
    ASSERT_TRUE(host->settings.Unreadable());
    EXPECT_EQ(host->settings.Unreadable()->aside.filename(), fmt::format("settings.json.unreadable-{}", i + 1));
    host->settings.SetInt("b", 1);
    EXPECT_TRUE(host->settings.Save());
  }
  RestartHost();
  EXPECT_FALSE(host->settings.Unreadable());
  for (std::size_t i = 0; i < broken.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(directory.Path() / fmt::format("settings.json.unreadable-{}", i + 1)), broken[i]);
  }
}

TEST_F(StorageTest, ADataDirectoryInUseOrOutOfReachIsRefused) {
  EXPECT_THROW(DataDirectoryLock{directory.Path()}, std::runtime_error);
  WriteWholeFile(directory.Path() / "file", "");
  EXPECT_THROW(DataDirectoryLock{directory.Path() / "file" / "below"}, std::runtime_error);
}

}  // namespace
}  // namespace brinewick
