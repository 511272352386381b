#include "tutorial/elder_speech.h"
#include "tutorial/hand_pointer.h"
#include "tutorial/tutorial_manager.h"

namespace brinewick {
namespace {

constexpr SortingLayer kLayer = CurSortedElements::TutoOverlayLayerId;
// Lifted controls come between the elder and the hand.
constexpr int kBackPanel = 0, kSpeech = 10, kHand = 1000;

void AddBubble(ElderSpeech& speech, TutorialManager& tutorial) {
  Node& group = *(speech.TxtBubbleGroup = &speech.GetNode().AddChild("Bubble", {0, 4.4f}));
  speech.TxtBubbleBg = &AddSliced(group, "TxtBubble", GetSprite("tutorial_bubble"), {}, {1, 1}, 0);
  Node& paper = speech.TxtBubbleBg->GetNode();
  AddCollider(paper, {}, 0);
  paper.Add<GameButton>().OverrideCallback([&tutorial] { tutorial.OnTxtBubblePressed(); });
  speech.TxtBubbleArrow = &AddSprite(group, "Arrow", GetSprite("tutorial_bubble_arrow"), {}, 1).GetNode();
  speech.TxtBubbleTxt = &AddLabel(group, "Words", "", {}, {}, 5);

  Node& ornaments = *(speech.BubbleOrnamentsGroup = &group.AddChild("Ornaments"));
  AddSprite(ornaments, "Knot", GetSprite("tutorial_knot"), {0, -1.7f}, 1);
  for (const float x : {-9.7f, 9.7f}) AddSprite(ornaments, "Shield", GetSprite("tutorial_shield"), {x, 2.15f}, 2);
}

/// Small enough to leave room for what the bubble speaks of.
constexpr float kElderScale = 0.8f;

void AddElder(ElderSpeech& speech) {
  Node& elder = *(speech.EldestSpriteGroup = &speech.GetNode().AddChild("Elder"));
  Node& figure = *(speech.EldestFigure = &elder.AddChild("Figure").SetScale(kElderScale));
  speech.EldestBodyGroup = &AddSprite(figure, "Body", GetSprite("elder_body"), {}, 3).GetNode();
  speech.EldestHeadGroup = &AddSprite(figure, "Head", GetSprite("elder_head"), {}, 4).GetNode();
}

constexpr float kRingScale = 0.7f;

HandPointer& AddHand(Node& parent) {
  Node& hand = AddSortedGroup(parent, "Hand", {}, kHand, kLayer);
  // A ring round the fingertip marks the place to tap; the hand's own loop is the only motion.
  AddSprite(hand, "Ripple", GetSprite("tutorial_ripple"), {0, HandPointer::kReach}, 0).Scaled(kRingScale);
  AddSprite(hand, "Paw", GetSprite("tutorial_hand"), {}, 1);
  return hand.Add<HandPointer>();
}

TutorialManager& BuildTutorial(Node& root) {
  auto& tutorial = root.Add<TutorialManager>();
  tutorial.BackPanelRenderer = &AddBackdrop(root, "BackPanel", kBackPanel, palette::kInk.WithAlpha(0.55f));
  tutorial.BackPanelRenderer->sorting.layer = kLayer;

  ElderSpeech& speech = AddSortedGroup(root, "Speech", {}, kSpeech, kLayer).Add<ElderSpeech>();
  tutorial.TutoSlotGroup = &speech;
  AddBubble(speech, tutorial);
  AddElder(speech);
  // Its foot takes the fingertip of a hand that points up at it, and stays clear of the trapper's prices below.
  tutorial.ClaimAchievementBtn =
      AddTextButton(speech.GetNode(), "ClaimAchievementBtn", ButtonFace::Green, "", {7.36f, 0.3f}, {5, 2.8f}, 6,
                    Clicking([&tutorial] { tutorial.OnAchievementBtnPressed(); }), fonts::kHeading);

  tutorial.GorbHand = &AddHand(root);
  return tutorial;
}

}  // namespace

TutorialManager& MakeTutorial(Node& parent) { return parent.Instantiate("Tutorial", BuildTutorial); }

}  // namespace brinewick
