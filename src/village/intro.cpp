/*
 * Plays the opening of the village and then starts the tutorial if it has not been finished. The
 * bars are put away and swipes are blocked, a black sheet fades, the camera rises from the sea to
 * the village, and only then do the controls come back. The mark in the settings links the two
 * ends of the tutorial: the check after the intro reads it, and finishing writes it.
 */
#include "ads/analytics_manager.h"
#include "core/tutorial_mark.h"
#include "engine/animation/animator.h"
#include "engine/host.h"
#include "foundation/gestures/swipe_manager.h"
#include "panel/gorb_panel_handler.h"
#include "views/currency_bar.h"
#include "village/boat_slot_handler.h"
#include "village/menu_manager.h"
#include "village/scenery/scenery.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kPanSeconds = 1.8f;

}  // namespace

void MenuManager::StartVillageIntro() {
  currencyPosSetter->SetHidePos();
  villageMenuBarHandler->ShowBar(false, true, 0);
  ShowEventNotifSlots(false, true);
  // EndVillageIntro lifts this block, so the chain of tweens below has to reach its end for swipes
  // to work again.
  SwipeManager::blockedTouches = true;

  // The sea lies one screen height below the village, and the camera starts one view height below
  // its resting place at 0.
  Node& sea = BuildIntroSea(GetNode(), {SortingLayer::Foreground, 1}).SetY(-Screen::kHeightInUnits);
  mainCamera->SetY(-camWorldSize.y);

  // The titles hang from the camera, so they stay in view while it rises.
  Node& titles = AddSortedGroup(*mainCamera, "Intro", {}, 0, SortingLayer::Curtain);
  const Animator& logo = BuildIntroLogo(titles, {});
  // The black sheet keeps every press from the village, also once it has faded.
  SpriteRenderer& blackBg = AddBackdrop(titles, "blackBg", 1, kBlack);
  // The callbacks hold references to these nodes, which is why the sea and the titles are
  // destroyed only in the last one.
  TweenFade(blackBg, 0, kFadeSeconds).OnComplete([this, &blackBg, &logo, &sea, &titles] {
    blackBg.SetEnabled(false);
    // The camera waits for the logo to play the part that it has begun.
    TweenMoveY(*mainCamera, 0, kPanSeconds)
        .WithEase(Ease::InOutCubic)
        .WithDelay(logo.CurrentStateLength())
        .OnComplete([this, &sea, &titles] {
          sea.Destroy();
          titles.Destroy();
          EndVillageIntro();
        });
  });
}

void MenuManager::EndVillageIntro() {
  SwipeManager::blockedTouches = false;
  currencyPosSetter->AnimInPos();
  villageMenuBarHandler->ShowBar(true, false, 0.3f);
  ShowEventNotifSlots(true, false);
  CheckIfPlayerCompletedTheTutorial();
}

void MenuManager::CheckIfPlayerCompletedTheTutorial() {
  if (TutorialMark::Read() < TutorialMark::kFinished) DebugStartNewTutorial();
}

void MenuManager::DebugStartNewTutorial() {
  // Without a factory for the tutorial there is nothing to start.
  if (!_makeTutorial) return;
  if (IsPanelOpen()) gorbPanelInstance->ForceClosePanel();
  AutoCycleMenu(VillageMode::Docks);
  // The manager is made once, then hidden and shown again by later runs.
  if (!tutorialManagerInstance) tutorialManagerInstance = &_makeTutorial(GetNode());
  Show(*tutorialManagerInstance, true);
  tutorialManagerInstance->BeginIntroTutorial();
  EldestOnDocks->SetActive(false);
  // Set last, so that on a first start nothing done above can advance a step through
  // CheckTutorialStep.
  isTutorialMode = true;
}

void MenuManager::FinishedCurTutorial() {
  isTutorialMode = false;
  Show(*tutorialManagerInstance, false);
  EldestOnDocks->SetActive(true);
  Host::Get().settings.SetInt(TutorialMark::kKey, TutorialMark::kFinished);
  // Saved at once, so that the intro does not start the tutorial over next time.
  Host::Get().settings.Save();
  AnalyticsManager::LogTutorialComplete();
}

void MenuManager::CheckTutorialStep() {
  if (isTutorialMode && tutorialManagerInstance) tutorialManagerInstance->CheckStepForward();
}

}  // namespace brinewick
