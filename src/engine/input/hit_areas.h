#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"

namespace brinewick {

/// The least width and height that a control's hit area reaches where its neighbours leave the room: 44 CSS pixels,
/// the smallest that a fingertip hits surely, on a phone 360 pixels wide, whose frame is 22.5 units across.
inline constexpr float kSmallestHitSide = 22.5F * 44 / 360;

/// A collider as the hit areas see it: what it covers as drawn, and whether it is a control whose area may grow.
struct HitTarget {
  Rect drawn;
  bool grows = false;
};

/// The hit areas of the colliders that take presses, from back to front. A control smaller than `kSmallestHitSide`
/// grows invisibly about its middle, but never into a neighbour's area: two controls that lie apart share the room
/// between them, each taking what it needs while the other does not, and one that a neighbour hems in at one side
/// grows the further at the other, and leaves the room there to a neighbour that is hemmed in itself. What another
/// collider above it covers wholly (a panel over the village, say) is out of reach, and so neither grows nor keeps a
/// neighbour small. Colliders that overlap as drawn are no neighbours: the one in front takes the press.
class HitAreas {
 public:
  explicit HitAreas(std::span<const HitTarget> targets)
      : _targets(targets), _covered(targets.size()), _rooms(targets.size()), _needs(targets.size()) {}

  /// Where a press reaches the target.
  Rect Of(std::size_t index) const;
  /// The target that a press at the point reaches, given the one it falls on as drawn, the frontmost that holds it (or
  /// -1 for none): that one, unless a control in front of it has grown over the point.
  std::ptrdiff_t Reach(Vec2 point, std::ptrdiff_t hit) const;

 private:
  bool IsCovered(std::size_t index) const;
  /// As far as it may reach, with no neighbour near: the whole of what it lacks at either side.
  Rect Grown(std::size_t index) const;
  /// The room that its neighbours leave it when each asks for as far as it may reach.
  Rect Room(std::size_t index) const;
  /// Whether that room is too little on that axis.
  bool IsHemmedIn(std::size_t index, bool across) const;
  /// What it asks for, of that room: as much at either side as keeps it about its middle, unless a neighbour hemmed
  /// in at one side needs the room there.
  Rect Needed(std::size_t index) const;
  /// Its reach, kept out of its neighbours' as each reaches as far as `reachOf` says.
  Rect Cut(std::size_t index, Rect (HitAreas::*reachOf)(std::size_t) const) const;

  std::span<const HitTarget> _targets;
  // Worked out when first asked for.
  mutable std::vector<std::optional<bool>> _covered;
  mutable std::vector<std::optional<Rect>> _rooms;
  mutable std::vector<std::optional<Rect>> _needs;
};

}  // namespace brinewick
