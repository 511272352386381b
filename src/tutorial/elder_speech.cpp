#include "tutorial/elder_speech.h"

#include "foundation/bridges/village_carousel.h"

namespace brinewick {
namespace {

struct BubbleLook {
  Vec2 size, textAt, textBox;
  float scale, textSize, arrowScale;
  bool hasOrnaments;
};
constexpr BubbleLook kWide{{20.4f, 5.2f}, {0, 0.45f}, {18, 3.3f}, 1, 54, 1.5f, true};
constexpr BubbleLook kNarrow{{8.8f, 2.34f}, {0, 0.1f}, {7.9f, 1.7f}, 1, 26, 1, false};

struct PoseLook {
  Vec2 elderAt;
  float rotation, headScale;
  bool hasBody;
  const BubbleLook& bubble;
  Vec2 arrowAt;
  /// Where the figure stands in the group.
  Vec2 figureAt;
};
/// In the order of `ElderPose`. Standing, he keeps above the docks' buttons; as a big head he leans in from the edge,
/// between the markers of the map and below the titles of the panels.
constexpr PoseLook kPoses[] = {
    {{-6.368f, -3.91f}, 0, 0.75f, true, kWide, {-6, -2.87f}, {0, 1.2f}},
    {{-7.4f, -1.83f}, 17, 1, false, kWide, {-3.7f, -2.87f}, {-0.5f, -0.45f}},
    {{0, -0.9f}, 0, 0.75f, true, kNarrow, {0, -1.265f}, {}},
};

void PoseElder(const ElderSpeech& speech, const PoseLook& look) {
  speech.EldestSpriteGroup->SetPosition(look.elderAt).SetRotation(look.rotation);
  speech.EldestFigure->SetPosition(look.figureAt);
  speech.EldestHeadGroup->SetScale(look.headScale);
  speech.EldestBodyGroup->SetActive(look.hasBody);
}

}  // namespace

void ElderSpeech::Say(std::string_view words, float y, ElderPose pose) {
  const PoseLook& look = kPoses[static_cast<std::size_t>(pose)];
  GetNode().SetY(y).SetActive(true);
  if (pose == ElderPose::Aside) {
    PoseElder(*this, look);
  } else {
    SetElderBigHead(pose == ElderPose::BigHead);
  }

  TxtBubbleGroup->SetScale(look.bubble.scale);
  TxtBubbleBg->size = look.bubble.size;
  TxtBubbleArrow->SetPosition(look.arrowAt).SetScale(look.bubble.arrowScale);
  BubbleOrnamentsGroup->SetActive(look.bubble.hasOrnaments);
  Place(*TxtBubbleTxt, look.bubble.textAt);
  TxtBubbleTxt->style.size = look.bubble.textSize;
  TxtBubbleTxt->style.box = look.bubble.textBox;
  TxtBubbleTxt->SetText(words);
}

void ElderSpeech::SetElderBigHead(bool set) {
  PoseElder(*this, kPoses[static_cast<std::size_t>(set ? ElderPose::BigHead : ElderPose::Standing)]);
}

void ElderSpeech::ListenEverywhere(bool everywhere) {
  // Thrice the screen covers it from wherever the bubble is.
  TxtBubbleBg->GetNode().GetCollider()->size = everywhere ? IVillageCarousel::camWorldSize * 3 : TxtBubbleBg->size;
}

}  // namespace brinewick
