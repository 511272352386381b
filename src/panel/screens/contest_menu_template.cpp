/*
 * Builds the drinking contest's menu: a sheet of paper over a dimmed hall, two animated
 * how-to-play steps, the best score and the buttons. MakeContestMenu creates the menu first, since
 * the helpers all add to its panel. The pictures loop by themselves, the score is written whenever
 * the panel shows, and the buttons either request the contest scene or dismiss the menu.
 */
#include "panel/screens/contest_menu_template.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "foundation/bridges/scenes.h"
#include "foundation/screen_load/screen_load_components.h"
#include "text/localization_manager.h"
#include "views/buttons.h"
#include "views/contest_words.h"
#include "views/mead_hall.h"
#include "views/panel_title_handler.h"

namespace brinewick {
namespace {

/// Over everything else on the item panel.
constexpr int kMenuOrder = 45;
constexpr Vec2 kPaperSize{18, 24.4f};

// Later names draw over earlier ones within the menu.
enum Order { kBackdrop, kPaper, kPlate, kPicture, kText, kButton = 6 };

void AddPaper(Node& node) {
  // The hall that the game is played in, dimmed, so that the paper stands out.
  Node& hall = AddSortedGroup(node, "Hall", {}, kBackdrop);
  // Orders inside the Hall group count only there, so the dimming at 2 covers the hall and still
  // lies under the paper at 1.
  AddMeadHall(hall, 0, 1);
  AddBackdrop(hall, "Backdrop", 2, palette::kNight.WithAlpha(0.42f));
  AddSliced(node, "Shadow", Art().GorbPopupBgBigShadow, {-0.1f, -0.3f}, kPaperSize, kPaper);
  AddSliced(node, "Paper", Art().GorbPopupBgBig, {}, kPaperSize, kPaper);
  PanelTitleHandler& title = MakePanelTitle(node);
  title.SetSortOrder(kText);
  // Half the paper's height puts the title at its top edge, at 12.2.
  title.SetMenuTitle(UiText("Minigames", "Game_1_Name"), kPaperSize.y / 2);

  Node& glow = AddSprite(node, "Glow", GetSprite("Sunburst"), {0, 6}, kPlate).Scaled(1.3f).GetNode();
  Animate(glow, AnimationClip(24).Looping().Rotate(glow, {{0, 0}, {24, -360, Ease::Linear}}));
  CentreDrawing(AddSprite(node, "Mugs", Art().DrinkingContestIcon, {}, kPicture).GetNode(), {0, 6}, 1, 7);
}

/// A small likeness of the power meter, whose marker sweeps over a prize.
void AddMeterPicture(Node& step) {
  AddPill(step, "Meter", {0, -0.35f}, {3.4f, 1}, kPicture, palette::kSlate);
  AddPill(step, "Prize", {0.45f, -0.35f}, {1.3f, 0.7f}, kPicture, palette::kGold);
  Node& marker = AddPill(step, "Marker", {0, -0.35f}, {0.3f, 1.7f}, kText, palette::kRed).GetNode();
  // The marker crosses the meter and returns by 1.8 seconds, then rests from 2.5 to 2.9 at 0.45,
  // the middle of the prize. Moving the prize means changing those two keys as well.
  Animate(marker, AnimationClip(3.2f).Looping().MoveX(
                      marker, {{0, -1.3f}, {0.9f, 1.3f}, {1.8f, -1.3f}, {2.5f, 0.45f}, {2.9f, 0.45f}, {3.2f, -1.3f}}));
  CentreDrawing(AddSprite(step, "Gold", Art().GoldIcon, {}, kPicture).GetNode(), {0.45f, 0.75f}, 1, 1);
}

void AddClockPicture(Node& step) {
  AddPill(step, "Crown", {0, 1.1f}, {0.9f, 0.4f}, kPicture, palette::kSlate);
  Node& dial = AddSprite(step, "Dial", GetSprite("RoundButtonBlue"), {0, -0.1f}, kPicture).GetNode();
  // The hand sits 0.3 above this pivot, so turning the pivot swings it round like a clock hand;
  // turned itself, it would spin about its own middle. It reaches 0.75 above the pivot and 0.15
  // below.
  Node& pivot = dial.AddChild("Pivot", {0, 0.04f});
  AddPill(pivot, "Hand", {0, 0.3f}, {0.26f, 0.9f}, kText, kWhite);
  Animate(pivot, AnimationClip(4).Looping().Rotate(pivot, {{0, 0}, {4, -360, Ease::Linear}}));
}

/// Gives the place for the step's picture.
Node& AddStep(Node& node, const char* name, const char* words, float y) {
  Node& card = AddPlate(node, name, {0, y}, {15.6f, 3}, kPlate, kWhite).GetNode();
  // The words span -3.2 to 7.2 on the card. The picture's place at -5.5 therefore has room for the
  // meter, which is 3.4 wide and ends at -3.8.
  AddLabel(card, "Txt", words, {2, 0}, {10.4f, 2.4f}, kText, {.size = 40, .align = Align::Left});
  return card.AddChild("Picture", {-5.5f, 0});
}

void AddHowToPlay(Node& node) {
  AddLabel(node, "TutoTitle", contest_words::kHowToPlay, {0, 1.6f}, {12, 1.2f}, kText,
           {.size = fonts::kHeading, .color = palette::kMoss});
  // The cards are 3 high and 3.3 apart, which leaves a gap of 0.3 between them.
  AddMeterPicture(AddStep(node, "Game_1_Tuto1", contest_words::kStopTheMarker, -0.8f));
  AddClockPicture(AddStep(node, "Game_1_Tuto2", contest_words::kBeatTheClock, -4.1f));
}

void AddBestScore(MinigameMenu& menu) {
  Node& bar = AddPill(menu.Panel(), "Best", {0, -7}, {7, 1.5f}, kPlate, palette::kSlate).GetNode();
  AddSprite(bar, "Star", GetSprite("Star"), {-3, 0.05f}, kPicture).Scaled(1.8f);
  Text& best = AddLabel(bar, "BestTxt", "", {0.5f, 0}, {5, 1.3f}, kText, Caption(fonts::kHeading));
  // Read at each showing, as the score can change after the menu is built.
  menu.OnShowPanel.Add([&best] {
    best.SetText(fmt::format("{} {}", contest_words::kBest, GameManager::Instance().gameData.drinkingContestHighScore));
  });
}

void AddButtons(MinigameMenu& menu) {
  Node& node = menu.Panel();
  // The request is a component of the panel's node, so the button's callback can hold it by
  // reference.
  auto& request = node.Add<ScreenLoadRequest>(SceneScreen{kContestScene});
  AddTextButton(node, "PlayBtn", ButtonFace::Green, UiText("Village", "PlayBtn"), {0, -9.9f}, {7.6f, 2.8f}, kButton,
                Clicking(MinigameMenuInteractionFilter(menu, [&request] { request.RequestLoad(); })), 58);
  // The cross sits just inside the paper's upper right corner: half of 18 by 24.4, less the inset,
  // gives 8.9 and 12.
  AddRoundButton(node, "CloseBtn", Glyph::Cross, kPaperSize / 2 - Vec2{0.1f, 0.2f}, kButton,
                 Clicking(MinigameMenuInteractionFilter(menu, [&menu] { menu.Dismiss(); })));
}

}  // namespace

MinigameMenu& MakeContestMenu(Node& parent) {
  MinigameMenu& menu = MakeMinigameMenu(parent, "ContestMenu", {.order = kMenuOrder});
  AddPaper(menu.Panel());
  AddHowToPlay(menu.Panel());
  AddBestScore(menu);
  AddButtons(menu);
  return menu;
}

}  // namespace brinewick
