/*
 * Builds the developer panel: a DEV button and, below it, a sheet of shortcuts that the button
 * folds and unfolds. A table pairs each label with its action, and the builder derives the height
 * of the sheet from the length of that table before it lays the buttons out in rows of three. The
 * actions keep references to the two components on the root node, so those are added first.
 */
#include "core/game_manager.h"
#include "foundation/bridges/scenes.h"
#include "views/buttons.h"
#include "village/developer/debug_functions.h"

namespace brinewick {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCell{6.6f, 2.5f};
constexpr float kSheetTop = 13.2f;

GameManager& Game() { return GameManager::Instance(); }

std::vector<std::pair<std::string, ButtonAction>> Shortcuts(DebugFunctions& debug, DevLoadSceneAsync& contest) {
  std::vector<std::pair<std::string, ButtonAction>> shortcuts{
      {"New Gorb", [] { Game().TryCreateNewGorbRef(SKU::Gorb_0, false, GorbState::OnStorage); }},
      {"50 gems", [] { Game().AddGems(50); }},
      {"1000 gold", [] { Game().AddGold(1000); }},
      {"3 seats", [&debug] { debug.SetAllBoatsTo3Seats(); }},
      {"Big stack", [&debug] { debug.DebugMultistacks(); }},
      {"Sight all", [&debug] { debug.ShightAllGorbs(); }},
      {"New promos", [] { Game().RerollPromos(); }},
      {"New dailies", [] { Game().DebugResetDailies(); }},
      {"New quests", [] { Game().DebugRollQuests(); }},
      {"New specials", [] { Game().RestartSpecialMapsSequence(); }},
      {"Reset feats", [] { Game().ResetAchievementProgression(); }},
      {"Reset game", [&debug] { debug.ResetGorbData(); }},
      {"Save", [] { Game().SaveGameFile(true); }},
      {"Options sheet", [&debug] { debug.OpenOptions(); }},
      {"Contest", [&contest] { contest.LoadAsync(); }},
  };
  using enum RenderTextureFormat;
  for (const auto& format :
       {std::pair{ARGB32, "ARGB32"}, {ARGB4444, "ARGB4444"}, {ARGBHalf, "ARGBHalf"}, {RGB565, "RGB565"}}) {
    // Takes the pair by value, because the list it comes from is gone by the time a button is
    // pressed.
    shortcuts.emplace_back(format.second, [&debug, format] { debug.SetRenderTexFormat(format.first, format.second); });
  }
  return shortcuts;
}

}  // namespace

DebugFunctions& MakeDeveloperPanel(Node& parent, MenuManager& village) {
  return parent.Instantiate("Developer", [&village](Node& root) -> DebugFunctions& {
    root.Add<SortingGroup>(Sorting{SortingLayer::Hud, 1});
    auto& debug = root.Add<DebugFunctions>(village);
    // Straight to the table, past the village's menus and the load screen.
    auto& contest = root.Add<DevLoadSceneAsync>(kContestScene);
    AddTextButton(
        root, "Toggle", ButtonFace::Gray, "DEV", {0, 18.6f}, {3, 1.8f}, 0, [&debug] { debug.ToggleButtonsGroup(); },
        fonts::kSmall);

    // The sheet hangs from under the counters and grows downwards with its shortcuts.
    auto shortcuts = Shortcuts(debug, contest);
    // Rounds up so that a partly filled last row still counts: 15 fixed shortcuts and 4 formats
    // make 19, and (19 + 2) / 3 gives 7 rows.
    const int rows = (static_cast<int>(shortcuts.size()) + kColumns - 1) / kColumns;
    // The extra 3.4 leaves room for the status line and the margins: 7 rows of 2.5 give a height
    // of 20.9.
    const Vec2 size{21, kCell.y * static_cast<float>(rows) + 3.4f};
    // Placing the centre half a height below kSheetTop keeps the top edge fixed however many rows
    // there are. With a height of 20.9 the centre lies at 2.75.
    Node& sheet = AddPlate(root, "Shortcuts", {0, kSheetTop - size.y / 2}, size, 0, palette::kInk).GetNode();
    AddCollider(sheet, size, 0);
    // Starts folded, so the first press of DEV unfolds it.
    sheet.SetActive(false);
    debug.buttonsGroup = &sheet;
    const float top = size.y / 2;
    debug.WaitBtnUpTxt = &AddLabel(sheet, "Status", "", {0, top - 1.4f}, {19, 1.4f}, 1, Caption());
    int index = 0;
    for (auto& [name, action] : shortcuts) {
      // The row is read before index moves on, so index 4 gives row 1, column 1.
      const int row = index / kColumns, column = index++ % kColumns;
      // Subtracting 1 centres the three columns on x = -6.6, 0 and 6.6. This holds for kColumns =
      // 3 only.
      const Vec2 at{kCell.x * static_cast<float>(column - 1), top - 3.8f - kCell.y * static_cast<float>(row)};
      AddTextButton(sheet, name, ButtonFace::Blue, name, at, kCell * 0.93f, 1, Clicking(std::move(action)),
                    fonts::kBody);
    }
    return debug;
  });
}

}  // namespace brinewick
