/*
 * Dresses a card for its minigame and binds its tap to the list that holds it. The contest and the
 * other game differ in name, icon, face and click sound, all decided once from the type.
 */
#include "panel/screens/minigame_slot_handler.h"

#include "audio/sounds.h"
#include "panel/screens/minigame_select_handler.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr Vec2 kIconAt{0, 0.85f}, kContestIconAt{-0.32f, 0.02f};
constexpr Color kGreyedIcon = Color::Hex(0xB8C4C8, 0.6f);

}  // namespace

void MinigameSlotHandler::SetSlot(MinigameSelectHandler& handler, MinigameType type) {
  myType = type;
  const bool contest = type == MinigameType::DrinkingContest;
  // The key numbers do not follow the enum: DrinkingContest is 0 but takes Game_1_Name.
  Title->SetText(UiText("Minigames", contest ? "Game_1_Name" : "Game_0_Name"));
  Icon->sprite = contest ? Art().DrinkingContestIcon : Art().CheeseRollRaceIcon;
  if (contest) {
    Icon->GetNode().SetPosition(kContestIconAt).SetScale(0.5f);
  } else {
    CentreDrawing(Icon->GetNode(), kIconAt, 1, 5);
  }

  // Only the contest can be played.
  Icon->color = contest ? kWhite : kGreyedIcon;
  gameButton.face->sprite = FaceSprite(contest ? ButtonFace::Blue : ButtonFace::Gray);
  // Keeps a reference to the handler, which must therefore live as long as the button can be
  // tapped.
  gameButton.button->OverrideCallback([this, &handler, contest] {
    sounds::ButtonClick(contest).Play();
    handler.ShowPopupFor(myType);
  });
}

}  // namespace brinewick
