/*
 * Installs the built game under a temporary prefix for each test and runs it as a child process,
 * judging it from outside by its output, its exit code and the files it leaves. Launch puts the
 * command together. A game meant to run then goes through AwaitStartUp, which reads up to the
 * start-up line, and ExpectCleanQuit, which signals it and reads the rest; one meant to fail goes
 * to ExpectRefusal. Tests that guard the saves play once first and compare SavedFiles before and
 * after.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/host_test.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

constexpr const char* kUnseen = "SDL_VIDEODRIVER=offscreen";

/// The game as `cmake --install` leaves it under a prefix of its own, with a data directory.
class InstalledGame : public testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test starts a game that was
  // only half installed.
  void SetUp() override {
    ChildProcess install({"cmake", "--install", _build, "--prefix", prefix.Path()});
    install.ReadAllLines();
    ASSERT_EQ(install.Finish(), 0);
  }

  // `env` first drops both display variables and then applies `environment`, so a game finds a
  // display only where a test names one. Whatever follows the assignments is the command to run,
  // which is why `environment` may end in a wrapper such as "timeout 60" that then starts the
  // game.
  ChildProcess Launch(const Words& environment, const Words& options) const {
    Words words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_DATA_HOME=" + home.Path().string()};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(prefix.Path() / "bin/brinewick");
    words.insert(words.end(), options.begin(), options.end());
    return ChildProcess(words, ChildProcess::Errors::WithOutput);
  }

  // Leaves the lines after the start-up message unread, for ExpectCleanQuit to look through. If
  // the output ends without that message, the test fails with the exit code.
  static void AwaitStartUp(ChildProcess& verboseGame) {
    while (const std::optional<std::string> line = verboseGame.ReadLine()) {
      if (line->ends_with("Game manager initialized.")) return;
    }
    FAIL() << "The game ended with code " << verboseGame.Finish();
  }

  // Only a line that begins with "error" or "exception" counts as a complaint; the same word
  // further along a line passes.
  static void ExpectCleanQuit(ChildProcess& game, int signal = SIGTERM) {
    game.Signal(signal);
    EXPECT_THAT(game.ReadAllLines(), testing::Each(testing::Not(testing::ContainsRegex("^(error|exception)"))));
    EXPECT_EQ(game.Finish(), 0);
  }

  void PlayOnce() const {
    ChildProcess game = Launch({kUnseen}, {"--verbose"});
    AwaitStartUp(game);
    ExpectCleanQuit(game);
  }

  // Maps each file name to its whole content, so that comparing two results shows a file added,
  // removed or altered. The folder must exist, or the iterator throws: call it after PlayOnce.
  std::map<std::string, std::optional<std::string>> SavedFiles() const {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& file : fs::directory_iterator(home.Path() / "brinewick")) {
      files[file.path().filename()] = ReadWholeFile(file);
    }
    return files;
  }

  // ElementsAre with a single matcher asks for exactly one line of output, so an extra warning
  // fails too. A game that `timeout` had to end gives 124 rather than 1.
  void ExpectRefusal(Words environment, const Words& options, const std::string& words) const {
    // A game that starts after all would run for ever.
    environment.insert(environment.end(), {"timeout", "60"});
    ChildProcess game = Launch(environment, options);
    EXPECT_THAT(game.ReadAllLines(), ElementsAre(HasSubstr(words)));
    EXPECT_EQ(game.Finish(), 1) << words;
  }

 private:
  // Two levels up from the program: build/src/brinewick would give build. It has to stay declared
  // above `prefix`, which is initialised from it.
  const fs::path _build = BuiltProgram("brinewick").parent_path().parent_path();

 protected:
  // Beside the build, since a system may refuse to run programs from its temporary folders.
  TemporaryDirectory prefix{_build};
  TemporaryDirectory home;
};

TEST_F(InstalledGame, RunsFromItsPrefixAndSavesInTheUsersDataDirectory) {
  for (const char* file : {"applications/brinewick.desktop", "icons/hicolor/scalable/apps/brinewick.svg",
                           "icons/hicolor/256x256/apps/brinewick.png", "games/brinewick/licences/font.txt",
                           "games/brinewick/licences/instruments.txt", "games/brinewick/audio/music/village.ogg"}) {
    EXPECT_TRUE(fs::exists(prefix.Path() / "share" / file)) << file;
  }
  // Installed under ~/.local, that is the saves' folder, which a player may clear without breaking the game.
  EXPECT_FALSE(fs::exists(prefix.Path() / "share/brinewick"));
  PlayOnce();
  EXPECT_TRUE(SavedFiles().contains("GorbFile.dat"));
}

TEST_F(InstalledGame, AnswersHelpAndVersionWithoutADisplayOrAFile) {
  for (const auto& [option, words] : {std::pair{"--help", "--data-dir"}, {"--version", "Brinewick 1."}}) {
    ChildProcess game = Launch({}, {option});
    EXPECT_THAT(game.ReadAllLines(), testing::Contains(HasSubstr(words)));
    EXPECT_EQ(game.Finish(), 0);
  }
  // Not even an empty folder may be left behind.
  EXPECT_TRUE(fs::is_empty(home.Path()));
}

TEST_F(InstalledGame, SaysInOneLineWhyItCannotStart) {
  PlayOnce();
  const auto before = SavedFiles();
  // The driver is asked for by name, but Launch has removed DISPLAY, so it has no server to
  // connect to.
  ExpectRefusal({"SDL_VIDEODRIVER=x11"}, {}, "no display");
  // An empty vendor file leaves EGL with no driver to load, while the offscreen video driver
  // itself needs no display.
  ExpectRefusal({kUnseen, "__EGL_VENDOR_LIBRARY_FILENAMES=/dev/null"}, {}, "OpenGL");
  // /dev/null is not a directory, so no user, not even root, can create a folder below it.
  ExpectRefusal({kUnseen}, {"--data-dir", "/dev/null/saves"}, "cannot be written");
  ExpectRefusal({kUnseen}, {"--size", "720"}, "WIDTHxHEIGHT");
  ExpectRefusal({kUnseen}, {"--sise"}, "--sise. Try brinewick --help.");
  EXPECT_EQ(SavedFiles(), before);
}

TEST_F(InstalledGame, QuitsAsFromTheWindowWhenItsTerminalHangsUp) {
  ChildProcess game = Launch({kUnseen}, {"--verbose"});
  AwaitStartUp(game);
  ExpectCleanQuit(game, SIGHUP);
}

TEST_F(InstalledGame, RefusesASecondCopyOnTheSameDataDirectory) {
  ChildProcess first = Launch({kUnseen}, {"--verbose"});
  AwaitStartUp(first);
  // Both copies share `home`, and so the data directory. The first must still quit cleanly
  // afterwards, undisturbed by the refused one.
  ExpectRefusal({kUnseen}, {}, "Another copy");
  ExpectCleanQuit(first);
}

/// The window that a game which cannot start shows on `desktop`, by its id; none once it has waited long enough.
std::optional<std::string> AwaitRefusalWindow(const Desktop& desktop) {
  // With a pause of 100 ms after each look, this waits at least a minute, as long as `timeout`
  // lets the refused game live.
  for (int look = 0; look < 600; ++look) {
    ChildProcess windows({"env", desktop.Variable(), "xwininfo", "-root", "-tree"});
    for (const std::string& line : windows.ReadAllLines()) {
      if (line.find("\"Brinewick\"") == std::string::npos) continue;
      // A line holds the indented id, then the quoted title: five spaces and 0x400007 give a start
      // of 5 and a next space at 13, so the 8 characters between are the id.
      const std::size_t id = line.find_first_not_of(' ');
      return line.substr(id, line.find(' ', id) - id);
    }
    windows.Finish();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}

// Started from its icon, a game has no terminal: where there is a display, it says why in a window too.
TEST_F(InstalledGame, ShowsWhyItCannotStartInAWindow) {
  // Runs offscreen and holds the data directory, which gives the second copy its reason to refuse.
  ChildProcess first = Launch({kUnseen}, {"--verbose"});
  AwaitStartUp(first);
  const Desktop desktop(Screen{{960, 240}});
  ChildProcess second = Launch({desktop.Variable(), "timeout", "60"}, {});
  const std::optional<std::string> window = AwaitRefusalWindow(desktop);
  ASSERT_TRUE(window) << "No window says why the game did not start.";
  // Pictures are taken only on request, and a failure to take one does not fail the test.
  if (const char* shots = std::getenv("BRINEWICK_SHOTS")) {
    ChildProcess shot({"sh", "-c",
                       fmt::format("env {} xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > {}/refusal.png",
                                   desktop.Variable(), shots)});
    shot.Finish();
  }
  // The key goes to whichever window has the focus, so `--sync` waits until the focus has really
  // moved before Return is sent.
  ChildProcess close({"env", desktop.Variable(), "xdotool", "windowfocus", "--sync", *window, "key", "Return"});
  EXPECT_EQ(close.Finish(), 0);
  // Read only after the window is closed, because reading all lines lasts until the second game
  // ends.
  EXPECT_THAT(second.ReadAllLines(), ElementsAre(HasSubstr("Another copy")));
  EXPECT_EQ(second.Finish(), 1);
  ExpectCleanQuit(first);
}

TEST_F(InstalledGame, NamesMissingOrBrokenContentAndHarmsNoSave) {
  PlayOnce();
  const auto before = SavedFiles();
  for (const char* name : {"art/atlas.json", "art/page_1.png", "fonts/font.json", "text/EnglishLang.json",
                           "data/AdService.json", "data/ItemDataSheet.csv", "data/MapDataSheet.csv"}) {
    SCOPED_TRACE(name);
    const fs::path file = prefix.Path() / "share/games/brinewick" / name;
    // Kept in memory before the file is touched, since it is the only copy the test can restore
    // from.
    const std::string whole = ReadWholeFile(file).value();
    fs::remove(file);
    ExpectRefusal({kUnseen}, {}, file.filename());
    // Half the file stands for broken content, as its removal did for missing content; both
    // refusals must name the file.
    WriteWholeFile(file, whole.substr(0, whole.size() / 2));
    ExpectRefusal({kUnseen}, {}, file.filename());
    // Restored before the next round, so that each refusal can only be about the file under test.
    WriteWholeFile(file, whole);
    EXPECT_EQ(SavedFiles(), before);
  }
}

}  // namespace
}  // namespace brinewick
