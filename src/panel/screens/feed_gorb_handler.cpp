/*
 * Builds a meal for one Gorb as counts per food stack and previews its effect before anything is
 * eaten. The slider and the step buttons both end in ChooseCount, which limits the count and then
 * refreshes the stack bar, the grid, the gauge and the captions. Picking another stack leaves the
 * earlier counts in the meal; hiding the screen empties it. The panel must be set before the
 * screen is shown, and a Gorb must be chosen before food is picked.
 */
#include "panel/screens/feed_gorb_handler.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/sounds.h"
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "text/localization_manager.h"
#include "views/gorb_popup_handler.h"
#include "views/stack_bar_handler.h"

namespace brinewick {
namespace {

constexpr float kFoodScale = 0.39f;

/// Where the meal's parts stand: lower in the house, which needs the room above for its tabs.
struct MealLayout {
  Vec2 food, gemFill, gauge, stackBar, stackNumbers;
};
// The tab layout sets the food, button, gauge and bar about 0.8 lower; the stack numbers hardly
// move.
constexpr MealLayout kCrewLayout{{-0.753f, 0.41f}, {7.753f, 0.3f}, {3.65f, 2.564f}, {2.69f, -2.13f}, {0.657f, 2.477f}};
constexpr MealLayout kTabLayout{{-0.753f, -0.4f}, {7.753f, -0.467f}, {3.65f, 1.735f}, {2.69f, -2.96f}, {0.69f, 2.49f}};

bool IsFeedingCrew() { return ItemPanelBase::curMode == PanelMode::FeedCrew; }
int EnergyOf(const Food& food) { return Catalogue::foodReference.at(food.SKUcode).energyValue; }

}  // namespace

void FeedGorbHandler::SetValues(GorbPanelHandler& panel) { _panel = &panel; }

// The layout is chosen anew on each showing, so the panel's mode has to be set before the screen
// appears.
void FeedGorbHandler::OnEnable() {
  const MealLayout& layout = IsFeedingCrew() ? kCrewLayout : kTabLayout;
  FoodSelectedIcon->GetNode().SetPosition(layout.food);
  GemFillBtn.GetNode().SetPosition(layout.gemFill);
  gauge.group->SetPosition(layout.gauge);
  Show(*TopGorbFoodbarTxt, IsFeedingCrew());
  LineOrnament->SetActive(IsFeedingCrew());
  _panel->stackBarRef->UpdateBarPosition(layout.stackBar, layout.stackNumbers, 7.1f);
  _panel->stackBarRef->EnableStackBar([this](float val) { OnPlayerChangedStack(val); },
                                      [this](bool add) { OnStackBtnPressed(add); });
  // The screen can be enabled before a Gorb is chosen, and the price needs one.
  if (_panel->curGorbToFeed) UpdateFillWithGemsBtnTxt();
}

void FeedGorbHandler::OnDisable() {
  foodPreview.clear();
  curFood = nullptr;
  Show(*_panel->stackBarRef, false);
}

void FeedGorbHandler::SetFeedGorb(const FoodPtr& food) {
  curFood = food;
  FoodSelectedIcon->Tinted(kWhite).Scaled(kFoodScale).sprite = Art().GetFoodSprite(food->SKUcode);
  Show(*GemFillBtn.face, false);
  UpdateCurStackUI();
}

// The gauge is redrawn from the meal, which still counts the stacks picked earlier.
void FeedGorbHandler::ClearFeedGorb() {
  curFood = nullptr;
  FoodSelectedIcon->Tinted(Art().MediumGrayTxt).Scaled(1).sprite = Art().SmallRombus;
  Show(*GemFillBtn.face, true);
  _panel->stackBarRef->ClearStackBar();
  UpdateGorbEneryBar();
}

// `normVal` is the part of the stack that is wanted: 0.5 of a stack of 8 asks for 4.
void FeedGorbHandler::OnPlayerChangedStack(float normVal) {
  if (curFood) ChooseCount(GorbTools::RoundToInt(static_cast<float>(curFood->stack) * normVal));
}

void FeedGorbHandler::OnStackBtnPressed(bool add) {
  if (curFood) ChooseCount(ChosenCount() + (add ? 1 : -1));
}

// Lowering a count always succeeds; raising it goes unit by unit. With 50 of 100 energy, a food
// worth 20 and 5 wanted, units are added at 50, 70 and 90, and the count stops at 3 with 110. The
// last unit may thus overshoot the belly.
void FeedGorbHandler::ChooseCount(int wanted) {
  wanted = std::clamp(wanted, 0, curFood->stack);
  int count = std::min(wanted, ChosenCount());
  // A unit is accepted while the belly is not yet full without it.
  int energy = CurGorb().curEnergyPoints + GorbTools::FoodStacksListToTotalEnergy(foodPreview);
  for (; count < wanted && energy < MaxEnergy(); ++count) energy += EnergyOf(*curFood);

  if (count == ChosenCount()) return;
  if (count == 0) {
    // Erasing instead of storing 0 keeps each count in the meal at 1 or more.
    foodPreview.erase(*curFood);
  } else {
    foodPreview[*curFood] = count;
  }
  UpdateCurStackUI();
}

void FeedGorbHandler::OnGemFillBtnPressed() {
  const bool filled = GameManager::Instance().TryFillGorbBellyWithGems(CurGorb());
  sounds::ButtonClick(filled).Play();
  if (filled) OnFoodPreviewConsumed();
}

void FeedGorbHandler::OnFoodPreviewConsumed() {
  foodPreview.clear();
  // The popup only dims the screen, so the meal has to leave it either way.
  _panel->SetAsFeedGorbMode(_panel->curGorbToFeed, IsFeedingCrew(), true);
  // A Gorb that is still hungry stays on this screen, ready for another meal.
  if (CurGorb().curEnergyPoints < MaxEnergy()) return;
  _panel->Popup().SetGorbBellyFull(_panel->BehindPopup([this](int) { OnBellyFull(); }));
}

void FeedGorbHandler::OnBellyFull() {
  if (IsFeedingCrew()) {
    _panel->SetAsRaidSelectMode(_panel->curBoatRef->UniqueID);
  } else {
    _panel->SetAsGorbStorage(true);
  }
}

Gorb& FeedGorbHandler::CurGorb() const { return *_panel->curGorbToFeed; }

int FeedGorbHandler::MaxEnergy() const { return CurGorb().MaxEnergy(); }

// Needs a picked stack; the input handlers check `curFood` before they get here.
int FeedGorbHandler::ChosenCount() const { return foodPreview.Get(*curFood); }

void FeedGorbHandler::UpdateCurStackUI() {
  _panel->stackBarRef->SetStackFill(ChosenCount(), EnergyOf(*curFood), curFood->stack);
  _panel->OnBottomStackValChanged(curFood->UniqueID, ChosenCount());
  UpdateGorbEneryBar();
}

// The gauge gets the present energy and the meal apart, while the button's caption names the meal
// alone.
void FeedGorbHandler::UpdateGorbEneryBar() {
  const int energy = CurGorb().curEnergyPoints;
  const int meal = GorbTools::FoodStacksListToTotalEnergy(foodPreview);
  gauge.SetEnergy(energy, MaxEnergy(), meal);
  _panel->SetBottomBtnCaption(FeedCaption(meal), meal > 0);
  UpdateFillWithGemsBtnTxt();
}

void FeedGorbHandler::UpdateFillWithGemsBtnTxt() {
  // The price covers the gap before the meal: at 70 of 100 it is for 30 points, even with a meal
  // of 20 laid out.
  const int price = GorbTools::GetGemsToFillBelly(MaxEnergy() - CurGorb().curEnergyPoints);
  GemFillBtn.caption->SetText(fmt::format("<size=29><sprite=2></size><size=47>{}</size>\n{}", price,
                                          UiText("Raid", "Feed", "FeedPanelFillBtn")));
}

std::string FeedCaption(int energy) {
  const std::string_view dimmed = energy > 0 ? "" : "<color=#3c8372>";
  return fmt::format("{}{} {} {}", dimmed, UiText("Generic", "FeedBtn"), GorbTools::InlineSprite1_At36, energy);
}

}  // namespace brinewick
