/*
 * Plays on a disk that is full, read-only or holds unreadable files, and checks what the player is
 * told and what is left on the disk. SetUp mounts a small tmpfs over the data directory, so a test
 * can fill it or remount it without touching the real disk. Tests compare the saved file before
 * and after the trouble and restart the game to see which purchases survived. Each one makes the
 * disk writable or settles its trouble before it quits.
 */
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/files.h"
#include "journeys/journey.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDiskFull = "The disk is full";
constexpr const char* kCannotWrite = "its folder cannot be written to";
constexpr const char* kSavingAgain = "being saved again";

/// The data directory on a small disk of its own, which a test can fill or make read-only.
class SavingTrouble : public Journey {
 protected:
  void SetUp() override {
    // 512 KiB make 128 pages of 4096 bytes, few enough to fill quickly. Without the right to
    // mount, the skip keeps the test's body from running.
    if (mount("tmpfs", directory.Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
      GTEST_SKIP() << "A small disk needs the right to mount one: " << std::strerror(errno);
    }
    _mounted = true;
  }
  // Each test quits the game first, so that its last save goes to this disk.
  void TearDown() override {
    // TearDown runs after a skipped SetUp too, hence the flag. MNT_DETACH lets the disk go even if
    // a file on it is still open.
    if (_mounted) umount2(directory.Path().c_str(), MNT_DETACH);
  }

  /// Fills the disk to the last byte.
  void FillTheDisk() const {
    // The disk counts in pages, so whole pages fill it.
    const std::string page(4096, 'x');
    // The number moves on only after a successful write, so the loop ends at the first page that
    // finds no room.
    for (int part = 0; WriteWholeFile(Filler(part), page);) ++part;
    ASSERT_EQ(fs::space(directory.Path()).available, 0U);
  }
  void FreeTheDisk() const {
    // remove() returns false for a file that does not exist, which ends the loop after the last
    // filler; the numbers must therefore run from 0 without a gap.
    for (int part = 0; fs::remove(Filler(part)); ++part) {
    }
  }
  void MakeReadOnly(bool readOnly) const {
    // Remounting changes the flags and keeps the files.
    ASSERT_EQ(mount(nullptr, directory.Path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr), 0)
        << std::strerror(errno);
  }

  /// Ten gems from the shop, which saves. Leaves the shop.
  void BuyGems() {
    Press("SHOP");
    Press("GemSlot01Btn");
    Press("ConfirmBtn");
    Press("PanelBack");
  }
  void DismissNotice() { Tap({0, 16.6F}, 1); }
  // A missing file reads as empty, so a comparison fails instead of throwing.
  std::string SavedVillage() const { return ReadWholeFile(directory.Path() / "GorbFile.dat").value_or(""); }

 private:
  fs::path Filler(int part) const { return directory.Path() / fmt::format("filler-{}", part); }

  bool _mounted = false;
};

TEST_F(SavingTrouble, AFullDiskIsToldOnceAndTheVillageSavesAgainWhenThereIsRoom) {
  Start();
  BuyGems();
  const std::string lastGood = SavedVillage();
  FillTheDisk();

  BuyGems();
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No space left on device")));
  EXPECT_TRUE(Shows(kDiskFull));
  // The failed save must leave the earlier file whole.
  EXPECT_EQ(SavedVillage(), lastGood);
  // Every later failure of the same spell keeps quiet.
  DismissNotice();
  BuyGems();
  TakeErrors();
  EXPECT_FALSE(Shows(kDiskFull));

  FreeTheDisk();
  BuyGems();
  EXPECT_TRUE(Shows(kSavingAgain));
  Wait(5);
  EXPECT_FALSE(Shows(kSavingAgain));
  // Four purchases of 10 gems each: those made while the disk was full stayed in the running game
  // and went out with the first save that found room.
  EXPECT_EQ(Gems(), 40);
  Restart();
  EXPECT_EQ(Gems(), 40);
  EXPECT_FALSE(Shows(kDiskFull));
  Quit();
}

TEST_F(SavingTrouble, AnalyticsGiveUpTheirRoomToTheSave) {
  Start();
  BuyGems();
  // Takes 25 pages of the disk, so deleting it gives the save room even after the fillers have
  // used up the rest.
  const std::string records(100 * 1024, '\n');
  ASSERT_TRUE(WriteWholeFile(directory.Path() / "analytics.jsonl", records));
  FillTheDisk();
  BuyGems();
  // The first try failed; the one after the analytics made room did not.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No space left on device")));
  EXPECT_FALSE(fs::exists(directory.Path() / "analytics.jsonl"));
  EXPECT_FALSE(Shows(kDiskFull));
  Restart();
  // Both purchases survive although the fillers are still there.
  EXPECT_EQ(Gems(), 20);
  FreeTheDisk();
  Quit();
}

TEST_F(SavingTrouble, AReadOnlyDirectoryIsPlayedFromAndKeptAsItWas) {
  Prepare([](GameManager& game) { game.AddGems(5); });
  const std::string lastGood = SavedVillage();
  MakeReadOnly(true);
  Start();
  EXPECT_EQ(Gems(), 5);
  BuyGems();
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Read-only file system")));
  EXPECT_TRUE(Shows(kCannotWrite));
  Restart();
  TakeErrors();
  // The 10 gems bought could not be written, so the restart goes back to the 5 that were saved
  // before.
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(SavedVillage(), lastGood);
  MakeReadOnly(false);
  Quit();
}

TEST_F(SavingTrouble, UnreadableFilesAreSetAsideAndNamed) {
  Prepare([](GameManager& game) { game.AddGems(5); });
  const std::string village = SavedVillage();
  ASSERT_TRUE(WriteWholeFile(directory.Path() / "GorbFile.dat", village.substr(0, village.size() / 2)));
  ASSERT_TRUE(WriteWholeFile(directory.Path() / "settings.json", "{\"TutoState\": 2, \"Last"));
  settings = {};
  Start();
  EXPECT_TRUE(Shows("GorbFile.dat.unreadable-1"));
  // The notices come one at a time; the one about the settings shows once this one is gone.
  DismissNotice();
  EXPECT_TRUE(Shows("settings.json.unreadable-1"));
  // The file is set aside with its content unchanged, so nothing that could still be rescued from
  // it is lost.
  EXPECT_EQ(ReadWholeFile(directory.Path() / "GorbFile.dat.unreadable-1"), village.substr(0, village.size() / 2));
  EXPECT_TRUE(fs::exists(directory.Path() / "settings.json.unreadable-1"));
  Quit();
}

TEST_F(SavingTrouble, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
  Prepare([](GameManager& game) { game.AddGems(5); });
  // Has to be written before the disk turns read-only, which then keeps the game from moving the
  // file aside.
  ASSERT_TRUE(WriteWholeFile(directory.Path() / "GorbFile.dat", "a shopping list"));
  MakeReadOnly(true);
  Start();
  TakeErrors();
  EXPECT_TRUE(Shows("could not be read or moved aside"));
  DismissNotice();
  EXPECT_TRUE(Shows(kCannotWrite));
  BuyGems();
  TakeErrors();
  // The disk can be written to again when the game quits, so the file's survival now depends on
  // the game leaving it alone.
  MakeReadOnly(false);
  Quit();
  EXPECT_EQ(SavedVillage(), "a shopping list");
}

}  // namespace
}  // namespace brinewick
