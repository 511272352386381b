#include "village/scenery/props.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace brinewick {
namespace {

/// A chimney's puffs follow one another through the 4.5 seconds of `PropMotion::Smoke`.
constexpr int kPuffs = 3;
constexpr double kSecondsBetweenPuffs = 1.5;

/// Keeps a prop in motion, in real time so that it goes on during a load or a pause.
class PropMover final : public Component {
 public:
  PropMover(const Prop& prop, double headStart) : _prop(prop), _headStart(headStart) {}

 private:
  void OnEnable() override { Update(); }

  void Update() override {
    const PropPose pose = PoseAt(_prop.motion, Time::RealNow() + _headStart);
    GetNode()
        .SetPosition(_prop.position + Vec2{pose.x, pose.y} * _prop.scale)
        .SetRotation(pose.degrees)
        .SetScale(Vec3{pose.scaleX, pose.scaleY, 1} * _prop.scale);
    GetNode().GetRenderer()->color.a = pose.alpha;
  }

  Prop _prop;
  double _headStart;
};

/// Like things in different places do not move in step.
double HeadStartOf(const Prop& prop) { return Length(prop.position - Vec2{-31, 47}) * 7.3; }

SpriteRenderer& AddMoving(Node& parent, const Prop& prop, int order, double headStart) {
  SpriteRenderer& sprite = AddSprite(parent, prop.sprite, prop.position, {.order = order});
  sprite.Tinted(prop.tint).Scaled(prop.scale);
  if (prop.motion != PropMotion::Still) sprite.GetNode().Add<PropMover>(prop, headStart);
  return sprite;
}

}  // namespace

SpriteRenderer& AddProp(Node& parent, const Prop& prop, int order) {
  const double headStart = HeadStartOf(prop);
  if (prop.motion == PropMotion::Smoke) {
    for (int puff = 1; puff < kPuffs; ++puff) AddMoving(parent, prop, order, headStart + puff * kSecondsBetweenPuffs);
  }
  return AddMoving(parent, prop, order, headStart);
}

void AddProps(Node& parent, std::span<const Prop> props, int firstOrder) {
  for (const Prop& prop : props) AddProp(parent, prop, firstOrder++);
}

}  // namespace brinewick
