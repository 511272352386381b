/*
 * Builds the menus of the contest: pause, instructions, a question before leaving, and the result
 * with its bonus. Buttons hold small actions that show or dismiss a menu, ask the game for a
 * retry, or request the village scene. Showing and dismissing raise events, and on these hang the
 * pausing of the game and the quiet menu music. The result menu opens by itself at game over,
 * while the pause menu opens from its button or when the application goes to the background.
 */
#include "audio/scene_audio_template.h"
#include "audio/sounds.h"
#include "foundation/bridges/gameplay_pause.h"
#include "foundation/bridges/scenes.h"
#include "foundation/bridges/village_mode_on_return.h"
#include "foundation/variables/variable_observers.h"
#include "graphics/graphics_reference.h"
#include "minigame/application_watcher.h"
#include "minigame/scene/scene_parts.h"
#include "text/localization_manager.h"
#include "views/buttons.h"
#include "views/contest_words.h"
#include "views/minigame_menu.h"
#include "views/panel_title_handler.h"

namespace brinewick::contest {
namespace {

constexpr float kPaperWidth = 17;
constexpr Vec2 kWideButton{11, 2.9f};
constexpr Vec2 kHalfButton{6.8f, 2.8f};
/// Menus lie under the popup, and a question lies over the menu that asked it.
constexpr int kMenuOrder = 10, kQuestionOrder = 20;

// Drawing order inside one menu, from back to front. It is separate from the orders above, which
// rank whole menus against each other.
enum MenuOrder { kBackdrop, kPaper, kPlate, kPicture, kText, kButton = 6 };

MinigameMenu& AddMenu(Node& parent, std::string name, int order, const std::string& heading, float height) {
  MinigameMenu& menu = MakeMinigameMenu(parent, std::move(name), {SortingLayer::Panel, order});
  Node& node = menu.Panel();
  AddBackdrop(node, "Backdrop", kBackdrop, palette::kInk.WithAlpha(0.72f));
  AddSliced(node, "Paper", Art().GorbPopupBgBig, {}, {kPaperWidth, height}, kPaper);
  PanelTitleHandler& title = MakePanelTitle(node);
  title.SetSortOrder(kText);
  // Half the height is the top edge of the paper, which is centred on the panel: a height of 19
  // puts the title at 9.5.
  title.SetMenuTitle(heading, height / 2);
  return menu;
}

Button AddChoice(MinigameMenu& menu, std::string name, ButtonFace face, const std::string& caption, Vec2 at, Vec2 size,
                 ButtonAction action) {
  // The action passes through the filter of the menu that the button sits on. The round button of
  // the quit question does not come through here and so adds the filter itself.
  return AddTextButton(menu.Panel(), std::move(name), face, caption, at, size, kButton,
                       MinigameMenuInteractionFilter(menu, Clicking(std::move(action))), 58);
}

void AddPicture(Node& parent, const Sprite* sprite, Vec2 at, float size) {
  CentreDrawing(AddSprite(parent, "Picture", sprite, {}, kPicture).GetNode(), at, 2, size);
}

ButtonAction Retrying(MinigameMenu& menu, DrinkingContestGame& game) {
  // The retry is requested before the menu is dismissed, because dismissing the pause menu
  // unpauses the game. The order makes sure that the request is already in when play resumes. Menu
  // and game are held by reference and must outlive the button.
  return [&menu, &game] {
    game.RequestRetry();
    menu.Dismiss();
  };
}

MinigameMenu& AddHowToPlay(Node& parent) {
  MinigameMenu& menu = AddMenu(parent, "HowToPlay", kQuestionOrder, contest_words::kHowToPlay, 19);
  // Lays out one card with its words on the right and returns an empty node on the left, which the
  // caller fills with a picture.
  const auto addStep = [&menu](const char* name, const char* words, float y) -> Node& {
    Node& card = AddPlate(menu.Panel(), name, {0, y}, {14.6f, 4.8f}, kPlate, kWhite).GetNode();
    AddLabel(card, "Txt", words, {2.4f, 0}, {8.6f, 4}, kText, {.size = 48, .align = Align::Left});
    return card.AddChild("Picture", {-4.7f, 0});
  };
  Node& meter = addStep("Game_1_Tuto1", contest_words::kStopTheMarker, 4.2f);
  AddSliced(meter, "Bar", GetSprite("RoundedBand"), {0, -0.6f}, {4, 1.6f}, kPicture, palette::kInk);
  AddSliced(meter, "Zone", GetSprite("contest_zone"), {0.3f, -0.6f}, {1.8f, 1.6f}, kPicture, palette::kGrass);
  // The pointer has the same X as the zone, 0.3, so the picture shows a marker stopped in the
  // right place.
  AddSprite(meter, "Pointer", GetSprite("contest_pointer"), {0.3f, 0.1f}, kPicture, palette::kSand);
  AddPicture(addStep("Game_1_Tuto2", contest_words::kBeatTheClock, -1.2f), Art().DrinkingContestIcon, {}, 4);
  AddChoice(menu, "UnderstoodBtn", ButtonFace::Green, contest_words::kAye, {0, -6.4f}, kHalfButton,
            [&menu] { menu.Dismiss(); });
  return menu;
}

MinigameMenu& AddQuitQuestion(Node& parent, const ButtonAction& leave) {
  MinigameMenu& menu = AddMenu(parent, "QuitQuestion", kQuestionOrder, contest_words::kLeave, 19);
  AddPicture(menu.Panel(), GetSprite("gorb_house"), {0, 3.7f}, 7);
  AddLabel(menu.Panel(), "Question", contest_words::kLeaveQuestion, {0, -1.5f}, {13, 3.4f}, kText, {.size = 58});
  AddRoundButton(menu.Panel(), "StayBtn", Glyph::Back, {-4.4f, -6.3f}, kButton,
                 MinigameMenuInteractionFilter(menu, Clicking([&menu] { menu.Dismiss(); })));
  // Confirming does not dismiss the question, as leaving loads another scene.
  AddChoice(menu, "ConfirmQuitBtn", ButtonFace::Green, contest_words::kAye, {2, -6.4f}, kHalfButton, leave);
  return menu;
}

MinigameMenu& AddPauseMenu(Node& parent, DrinkingContestGame& game, const ButtonAction& leave) {
  MinigameMenu& menu = AddMenu(parent, "PauseMenu", kMenuOrder, contest_words::kPauseTitle, 19);
  // Help and question are siblings of the pause menu and open over it while it stays shown.
  // Dismissing either one therefore leads back to it.
  MinigameMenu& help = AddHowToPlay(parent);
  MinigameMenu& question = AddQuitQuestion(parent, leave);
  AddChoice(menu, "ResumeBtn", ButtonFace::Green, UiText("Village", "PlayBtn"), {0, 4.8f}, kWideButton,
            [&menu] { menu.Dismiss(); });
  AddChoice(menu, "RetryBtn", ButtonFace::Orange, contest_words::kRetry, {0, 1.2f}, kWideButton, Retrying(menu, game));
  AddChoice(menu, "HowToPlayBtn", ButtonFace::Blue, contest_words::kHowToPlay, {0, -2.4f}, kWideButton,
            [&help] { help.Show(); });
  AddChoice(menu, "QuitBtn", ButtonFace::Red, contest_words::kLeave, {0, -6}, kWideButton,
            [&question] { question.Show(); });

  auto& pause = parent.Add<GameplayPause>();
  // Only the pause menu itself drives the pause. Closing the help or the question raises no event
  // here, so the game stays paused underneath.
  menu.OnShowPanel.Add(pause, &GameplayPause::Pause);
  menu.OnDismissPanel.Add(pause, &GameplayPause::Unpause);
  return menu;
}

/// A game that is over has nothing left to pause.
void AddWaysToPause(Node& parent, MinigameMenu& menu, DrinkingContestGame& game) {
  // The application can go to the background at any time, also when the button is hidden, so the
  // check belongs in the shared action and not in the button alone.
  const auto pause = [&menu, &game] {
    if (!game.IsOver()) menu.Show();
  };
  parent.Add<ApplicationWatcher>().OnBackground.Add(pause);
  Node& button =
      AddIconButton(parent, "PauseBtn", GetSprite("RoundButtonBlue"), {9.2f, 15.7f}, kHud, Clicking(pause)).GetNode();
  AddSprite(button, "Glyph", GetSprite("contest_pause"), {0, 0.04f}, kHud + 1);
  // The button comes back with the start delay of the next game, after being hidden when the last
  // one ended.
  game.OnStartDelayStarted.Add([&button] { button.SetActive(true); });
  game.OnGameOverDelayStarted.Add([&button] { button.SetActive(false); });
}

void AddFigure(Node& parent, std::string name, ObservableSharedIntVariable& figure, std::string format, Vec2 at,
               Vec2 box, LabelStyle style) {
  Text& text = AddLabel(parent, std::move(name), "", at, box, kText, style);
  // The observer sits on the text it fills, so the label keeps up with the figure without further
  // calls.
  text.GetNode().Add<UpdateTextOnSharedIntChange>(&figure, &text, IntFormatter(std::move(format)));
}

void AddResult(Node& node, ContestFigures& figures) {
  AddLabel(node, "YourScoreTxt", contest_words::kYourScore, {0, 8}, {12, 1.5f}, kText,
           {.size = 54, .color = palette::kMoss});
  AddSprite(node, "Medal", GetSprite("contest_medal_gold"), {-3, 4.7f}, kPlate).Scaled(1.55f);
  Node& mug = AddSprite(node, "Mug", GetSprite("contest_mug"), {-3.1f, 4.4f}, kPicture).Scaled(0.76f).GetNode();
  // As a child of the mug, the foam takes on its tilt of 8 degrees and its scale of 0.76.
  AddSprite(mug.SetRotation(8), "Foam", GetSprite("contest_foam"), {0, 1.3f}, kPicture);
  AddFigure(node, "ScoreTxt", figures.score, "", {2.6f, 4.8f}, {6, 5}, {.size = 200, .wrap = false});
  Node& best = AddPill(node, "Best", {0, 1.1f}, {7, 1.5f}, kPlate, palette::kSlate).GetNode();
  AddSprite(best, "Star", GetSprite("Star"), {-3, 0.05f}, kPicture).Scaled(1.8f);
  // Doubled braces come out of this first formatting as {0}, a place that the IntFormatter fills
  // with the high score at each change.
  AddFigure(best, "BestTxt", figures.highScore, fmt::format("{}  {{0}}", contest_words::kBest), {0.5f, 0}, {5, 1.3f},
            Caption(fonts::kHeading));
}

void AddBonus(MinigameMenu& menu, DrinkingContestGame& game) {
  constexpr float kY = -3;
  Node& node = menu.Panel();
  AddPlate(node, "BonusPlate", {0, kY}, {14.6f, 4.4f}, kPlate, kWhite);
  AddPicture(node, GetSprite("GoldIconBig"), {-5.6f, kY}, 2.2f);
  Text& bonus = AddLabel(node, "BonusTxt", "", {-2.3f, kY}, {4, 2.6f}, kText, {.size = 90, .wrap = false});
  // Reads the bonus at the moment of the event and does not watch it, so the figure must be set
  // before OnGameOver is raised. A bonus of 50 shows as +50, then as +100 once doubled. The
  // handlers below take copies of this lambda, so it may end with the function.
  const auto showBonus = [&bonus, &game](int times) {
    bonus.SetText(fmt::format("+{}", times * game.figures.gameOverBonus.Value()));
    PopIn(bonus.GetNode());
  };
  game.OnGameOver.Add([showBonus] { showBonus(1); });
  game.OnBonusDoubled.Add([showBonus] { showBonus(2); });

  const std::string caption = "<sprite=3> " + UiText("Generic", "DuplicateBtn");
  const Button button = AddChoice(menu, "DuplicateBtn", ButtonFace::Yellow, caption, {3.4f, kY - 0.1f}, kHalfButton,
                                  [&game] { game.OnDuplicateScoreAdBtnPressed(); });
  button.button->OnRefusedPress.Add([] { sounds::kButtonRefused.Play(); });
  // A gray face of the same size lies over the button and starts hidden. Showing it makes the
  // button look disabled without changing the button's own face.
  Node& gray =
      AddSliced(button.GetNode(), "GrayTint", FaceSprite(ButtonFace::Gray), {}, kHalfButton, kButton).GetNode();
  gray.SetActive(false);
  // The game keeps plain pointers to the button and its tint, so both must exist for as long as it
  // uses them.
  game.DuplicateBtn = button.button;
  game.DuplicateBtnGrayTint = &gray;
  node.Add<DuplicateBonusBtnScript>(*button.button, gray);
}

MinigameMenu& AddGameOverMenu(Node& parent, DrinkingContestGame& game, const ButtonAction& leave) {
  MinigameMenu& menu = AddMenu(parent, "GameOverMenu", kMenuOrder, contest_words::kGameOver, 22);
  AddResult(menu.Panel(), game.figures);
  AddBonus(menu, game);
  AddChoice(menu, "GoHomeBtn", ButtonFace::Red, contest_words::kLeave, {-3.8f, -7.9f}, kHalfButton, leave);
  AddChoice(menu, "PlayAgainBtn", ButtonFace::Green, contest_words::kRetry, {3.8f, -7.9f}, kHalfButton,
            Retrying(menu, game));
  // The menu waits for OnGameOver, while the pause button already goes when the delay before it
  // starts.
  game.OnGameOver.Add(menu, &MinigameMenu::Show);
  return menu;
}

}  // namespace

void AddMenus(Node& root, DrinkingContestGame& game) {
  Node& node = root.AddChild("Menus");
  // The extra travels with the request and tells the village to open on its minigames view.
  auto& request = node.Add<ScreenLoadRequest>(
      SceneScreen{kVillageScene},
      ScreenLoadSettings{.Extras = {{VillageModeOnReturn::kVillageModeExtraKey, VillageModeOnReturn::kMinigamesView}}});
  // Copies of this action end up in two menus. They refer to the component on the node, not to a
  // local object, so they work after this function returns.
  const ButtonAction leave = [&request] { request.RequestLoad(); };
  MinigameMenu& pauseMenu = AddPauseMenu(node, game, leave);
  AddWaysToPause(node, pauseMenu, game);

  Node& quietMusic = node.AddChild("MenuMusic");
  // Switched off before the music is added, so that nothing plays until a menu opens.
  quietMusic.SetActive(false);
  AddContestMenuMusic(quietMusic);
  // The game over menu is built right here in the list. Both menus flip one plain switch, which
  // suffices because the pause menu does not open once the game is over. Help and question are
  // left out, so closing them does not stop the music of the menu beneath.
  for (MinigameMenu* menu : {&pauseMenu, &AddGameOverMenu(node, game, leave)}) {
    menu->OnShowPanel.Add([&quietMusic] { quietMusic.SetActive(true); });
    menu->OnDismissPanel.Add([&quietMusic] { quietMusic.SetActive(false); });
  }
}

}  // namespace brinewick::contest
