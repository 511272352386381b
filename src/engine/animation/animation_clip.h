#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/tween/curve.h"

namespace brinewick {

/// Keyframed changes to nodes and renderers, with events along the way. A track ends with its target.
///   AnimationClip(0.6F).Looping().MoveY(crab, {{0, 0}, {0.3F, 2, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}})
class AnimationClip {
 public:
  explicit AnimationClip(float length = 0) : _length(length) {}

  AnimationClip& Looping();
  AnimationClip& MoveX(Node& node, Curve x);
  AnimationClip& MoveY(Node& node, Curve y);
  AnimationClip& Rotate(Node& node, Curve degrees);
  AnimationClip& Scale(Node& node, Curve scale);
  AnimationClip& ScaleX(Node& node, Curve scale);
  AnimationClip& ScaleY(Node& node, Curve scale);
  AnimationClip& Fade(Renderer& renderer, Curve alpha);
  AnimationClip& Fade(SortingGroup& group, Curve opacity);
  AnimationClip& Tint(Renderer& renderer, Color from, Color to, Curve blend);
  /// Pairs of a time and the flag from then on.
  AnimationClip& Active(Node& node, std::vector<std::pair<float, bool>> keys);
  /// Pairs of a time and the value that is handed to `apply` from then on: a sprite, say.
  template <typename Value>
  AnimationClip& Switch(const Tracked& target, std::vector<std::pair<float, Value>> keys, auto apply) {
    _tracks.push_back({target, [keys = std::move(keys), apply](float time) {
                         const auto last = std::find_if(keys.rbegin(), keys.rend(),
                                                        [time](const auto& key) { return key.first <= time; });
                         if (last != keys.rend()) apply(last->second);
                       }});
    return *this;
  }
  AnimationClip& Drive(const Tracked& target, Curve curve, std::function<void(float)> apply);
  /// Called each time the clip passes that moment.
  AnimationClip& At(float time, std::function<void()> event);

  float Length() const { return _length; }
  /// Poses the targets for a time since the clip began.
  void Sample(double time) const;
  /// Calls the events after `from`, up to and including `to`. A `from` below 0 takes in the very start.
  void RaiseEvents(double from, double to) const;

 private:
  struct Track {
    Handle<const Tracked> target;
    std::function<void(float)> sample;
  };

  float _length;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<std::pair<float, std::function<void()>>> _events;
};

}  // namespace brinewick
