#include "graphics/gorb_idle.h"

#include <cmath>
#include <numbers>

#include "engine/host.h"
#include "engine/time/time.h"

namespace brinewick {
namespace {

float Wave(double time, double period) { return static_cast<float>(std::sin(2 * std::numbers::pi * time / period)); }

/// Rises to 1 and falls again within `length`, once in every `period`.
float Twitch(double time, double period, double length) {
  const double since = std::fmod(time, period);
  return since < length ? Wave(since, 2 * length) : 0;
}

}  // namespace

// Each starts at a moment of its own, so that a crew never blinks as one. The dice of the rules are left alone.
GorbIdle::GorbIdle(const GorbSpriteHandler& view, Node& body, Node& tail)
    : _view(view), _body(body), _tail(tail), _time(Host::Get().guidSource.Range(0.0f, 60.0f)) {}

void GorbIdle::Update() {
  using enum GorbPart;
  if (!_view.Part(Head).sprite) {
    _body.SetScale(1);
    return;
  }
  _time += Time::Delta();
  const float breath = Wave(_time, 2.6);
  _body.SetScale({1 - 0.006f * breath, 1 + 0.012f * breath, 1});
  _tail.SetRotation(4 * Wave(_time, 1.9));

  const Vec3 eyes{1, 1 - 0.9f * Twitch(_time, 4.3, 0.18), 1};
  _view.Part(RightEye).GetNode().SetScale(eyes);
  _view.Part(LeftEye).GetNode().SetScale(eyes);
  _view.Part(RightEar).GetNode().SetRotation(-9 * Twitch(_time, 7.1, 0.3));
  _view.Part(LeftEar).GetNode().SetRotation(9 * Twitch(_time, 9.7, 0.3));
}

}  // namespace brinewick
