/*
 * Builds clips out of tracks and timed events, and plays them back for a given moment. Each
 * builder method wraps a setter in a closure and stores it with a handle to its target. Sample
 * then poses the targets, and RaiseEvents fires what lies between two moments. Neither keeps a
 * play position, so the caller must pass on the time it reached before.
 */
#include "engine/animation/animation_clip.h"

namespace brinewick {

// A clip of length 0 stays unlooped, as the remainder by 0 in Sample would be no number.
AnimationClip& AnimationClip::Looping() {
  _loops = _length > 0;
  return *this;
}

// The closures made by the callers hold plain references to the target. That works because Sample
// skips a track once its handle has gone stale, so `target` must be the very object that `apply`
// touches.
AnimationClip& AnimationClip::Drive(const Tracked& target, Curve curve, std::function<void(float)> apply) {
  _tracks.push_back(
      {target, [curve = std::move(curve), apply = std::move(apply)](float time) { apply(curve.Evaluate(time)); }});
  return *this;
}

AnimationClip& AnimationClip::MoveX(Node& node, Curve x) {
  return Drive(node, std::move(x), [&node](float value) { node.SetX(value); });
}

AnimationClip& AnimationClip::MoveY(Node& node, Curve y) {
  return Drive(node, std::move(y), [&node](float value) { node.SetY(value); });
}

AnimationClip& AnimationClip::Rotate(Node& node, Curve degrees) {
  return Drive(node, std::move(degrees), [&node](float value) { node.SetRotation(value); });
}

AnimationClip& AnimationClip::Scale(Node& node, Curve scale) {
  return Drive(node, std::move(scale), [&node](float value) { node.SetScale(value); });
}

AnimationClip& AnimationClip::ScaleX(Node& node, Curve scale) {
  // Reads y afresh at each sample, so ScaleX and ScaleY can drive the same node together.
  return Drive(node, std::move(scale), [&node](float value) { node.SetScale({value, node.Scale().y, 1}); });
}

AnimationClip& AnimationClip::ScaleY(Node& node, Curve scale) {
  return Drive(node, std::move(scale), [&node](float value) { node.SetScale({node.Scale().x, value, 1}); });
}

AnimationClip& AnimationClip::Fade(Renderer& renderer, Curve alpha) {
  return Drive(renderer, std::move(alpha), [&renderer](float value) { renderer.color.a = value; });
}

AnimationClip& AnimationClip::Fade(SortingGroup& group, Curve opacity) {
  return Drive(group, std::move(opacity), [&group](float value) { group.opacity = value; });
}

AnimationClip& AnimationClip::Tint(Renderer& renderer, Color from, Color to, Curve blend) {
  return Drive(renderer, std::move(blend), [&renderer, from, to](float t) { renderer.color = Lerp(from, to, t); });
}

AnimationClip& AnimationClip::Active(Node& node, std::vector<std::pair<float, bool>> keys) {
  return Switch(node, std::move(keys), [&node](bool active) { node.SetActive(active); });
}

AnimationClip& AnimationClip::At(float time, std::function<void()> event) {
  _events.emplace_back(time, std::move(event));
  return *this;
}

void AnimationClip::Sample(double time) const {
  // At 1.5 s a looping clip of 0.6 s is posed as at 0.3 s, and one that does not loop holds its
  // pose at 0.6 s.
  const auto local = static_cast<float>(_loops ? std::fmod(time, _length) : std::min<double>(time, _length));
  for (const Track& track : _tracks) {
    if (track.target) track.sample(local);
  }
}

void AnimationClip::RaiseEvents(double from, double to) const {
  for (const auto& [time, event] : _events) {
    // The last moment up to `to` at which the event fell due. For a loop of 0.6 s, an event at 0.2
    // s and a step from 1.3 to 1.5, that is 1.5 - 0.1 = 1.4, so it fires. A step that spans
    // several rounds still fires it once.
    const double latest = _loops && to >= time ? to - std::fmod(to - time, _length) : time;
    if (from < latest && latest <= to) event();
  }
}

}  // namespace brinewick
