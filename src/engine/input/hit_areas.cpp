#include "engine/input/hit_areas.h"

namespace brinewick {
namespace {

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// One axis of a rectangle, as its two ends.
float& Low(Rect& rect, bool across) { return across ? rect.min.x : rect.min.y; }
float& High(Rect& rect, bool across) { return across ? rect.max.x : rect.max.y; }
float Low(const Rect& rect, bool across) { return across ? rect.min.x : rect.min.y; }
float High(const Rect& rect, bool across) { return across ? rect.max.x : rect.max.y; }
float Length(const Rect& rect, bool across) { return High(rect, across) - Low(rect, across); }

bool AtCorner(const Rect& one, const Rect& other) {
  return (other.min.x >= one.max.x || one.min.x >= other.max.x) &&
         (other.min.y >= one.max.y || one.min.y >= other.max.y);
}

/// The axis that parts two rectangles most, and whether the second lies after the first on it.
std::pair<bool, bool> Parting(const Rect& mine, const Rect& theirs) {
  const float apartX = std::max(theirs.min.x - mine.max.x, mine.min.x - theirs.max.x);
  const float apartY = std::max(theirs.min.y - mine.max.y, mine.min.y - theirs.max.y);
  const bool across = apartX >= apartY;
  return {across, Low(theirs, across) >= High(mine, across)};
}

/// Keeps `area`, grown from `mine` as far as `myReach`, out of the room that `theirs` may take as it grows to
/// `theirReach`. The two are cut apart along the axis that parts them most, and each takes the half of the gap between
/// them, or more where the other needs less: the same sum seen from either side, so the two areas never overlap.
void KeepApart(Rect& area, const Rect& mine, const Rect& myReach, const Rect& theirs, const Rect& theirReach) {
  const auto [across, theyAreAfter] = Parting(mine, theirs);
  const float gap =
      std::max(theyAreAfter ? Low(theirs, across) - High(mine, across) : Low(mine, across) - High(theirs, across), 0.F);
  const float myNeed =
      theyAreAfter ? High(myReach, across) - High(mine, across) : Low(mine, across) - Low(myReach, across);
  const float theirNeed =
      theyAreAfter ? Low(theirs, across) - Low(theirReach, across) : High(theirReach, across) - High(theirs, across);
  const float mayTake = std::min(myNeed, std::max(gap / 2, gap - theirNeed));
  if (theyAreAfter) {
    High(area, across) = std::min(High(area, across), High(mine, across) + mayTake);
  } else {
    Low(area, across) = std::max(Low(area, across), Low(mine, across) - mayTake);
  }
}

/// Takes no more of the room left than the smallest side, about the middle of what is drawn where the room allows.
void FitAbout(Rect& area, const Rect& mine, bool across) {
  const float side = std::max(kSmallestHitSide, Length(mine, across));
  if (Length(area, across) <= side) return;
  const float middle = (Low(mine, across) + High(mine, across)) / 2;
  const float low = std::clamp(middle - side / 2, Low(area, across), High(area, across) - side);
  Low(area, across) = low;
  High(area, across) = low + side;
}

}  // namespace

bool HitAreas::IsCovered(std::size_t index) const {
  if (!_covered[index]) {
    _covered[index] = false;
    for (std::size_t above = index + 1; above < _targets.size() && !*_covered[index]; ++above) {
      _covered[index] = Holds(_targets[above].drawn, _targets[index].drawn);
    }
  }
  return *_covered[index];
}

Rect HitAreas::Grown(std::size_t index) const {
  const HitTarget& target = _targets[index];
  const Vec2 size = target.drawn.Size();
  // A collider squeezed flat, as one that is growing into sight, takes nothing.
  if (!target.grows || size.x <= 0 || size.y <= 0) return target.drawn;
  const Vec2 grow{std::max(kSmallestHitSide - size.x, 0.F), std::max(kSmallestHitSide - size.y, 0.F)};
  return {target.drawn.min - grow, target.drawn.max + grow};
}

Rect HitAreas::Room(std::size_t index) const {
  if (!_rooms[index]) _rooms[index] = Cut(index, &HitAreas::Grown);
  return *_rooms[index];
}

bool HitAreas::IsHemmedIn(std::size_t index, bool across) const {
  const Rect& mine = _targets[index].drawn;
  if (Grown(index) == mine || IsCovered(index)) return false;
  return Length(Room(index), across) < std::max(kSmallestHitSide, Length(mine, across));
}

Rect HitAreas::Needed(std::size_t index) const {
  if (_needs[index]) return *_needs[index];
  const Rect& mine = _targets[index].drawn;
  const Rect reach = Grown(index);
  Rect needed = reach;
  if (reach == mine || IsCovered(index)) return *(_needs[index] = mine);
  // Which sides a neighbour that is hemmed in itself stands at.
  bool yields[2][2] = {};
  for (std::size_t other = 0; other < _targets.size(); ++other) {
    const Rect& theirs = _targets[other].drawn;
    if (other == index || mine.Overlaps(theirs) || !reach.Overlaps(Grown(other)) || IsCovered(other)) continue;
    const auto [across, theyAreAfter] = Parting(mine, theirs);
    if (IsHemmedIn(other, across)) yields[across][theyAreAfter] = true;
  }
  const Rect room = Room(index);
  for (const bool across : {true, false}) {
    // Hemmed in, it still asks for all it lacks.
    if (IsHemmedIn(index, across)) continue;
    const float lacking = std::max(kSmallestHitSide - Length(mine, across), 0.F);
    const float below = Low(mine, across) - Low(room, across), above = High(room, across) - High(mine, across);
    float fromBelow = std::clamp(lacking / 2, lacking - above, below);
    if (yields[across][false] != yields[across][true])
      fromBelow = yields[across][false] ? std::max(lacking - above, 0.F) : below;
    Low(needed, across) = Low(mine, across) - fromBelow;
    High(needed, across) = High(mine, across) + (lacking - fromBelow);
  }
  return *(_needs[index] = needed);
}

Rect HitAreas::Cut(std::size_t index, Rect (HitAreas::*reachOf)(std::size_t) const) const {
  const Rect& mine = _targets[index].drawn;
  const Rect reach = (this->*reachOf)(index);
  Rect area = reach;
  if (area == mine || IsCovered(index)) return mine;
  // Neighbours beside, above or below first: a neighbour at a corner is then often clear of the area already.
  for (const bool atCorners : {false, true}) {
    for (std::size_t other = 0; other < _targets.size(); ++other) {
      const Rect& theirs = _targets[other].drawn;
      if (other == index || mine.Overlaps(theirs) || AtCorner(mine, theirs) != atCorners) continue;
      if (!area.Overlaps(Grown(other)) || IsCovered(other)) continue;
      KeepApart(area, mine, reach, theirs, (this->*reachOf)(other));
    }
  }
  return area;
}

Rect HitAreas::Of(std::size_t index) const {
  // Cut once as though each needed all it lacks at both sides, then again with what each needs of the room that the
  // first cut left it, so that a control free at one side leaves the room at its other to a neighbour hemmed in.
  Rect area = Cut(index, &HitAreas::Needed);
  for (const bool across : {true, false}) FitAbout(area, _targets[index].drawn, across);
  return area;
}

std::ptrdiff_t HitAreas::Reach(Vec2 point, std::ptrdiff_t hit) const {
  // Only a control in front of what was hit may have grown over it: what is behind is hidden there.
  for (auto index = static_cast<std::ptrdiff_t>(_targets.size()); --index > hit;) {
    const auto at = static_cast<std::size_t>(index);
    if (Grown(at).Contains(point) && Of(at).Contains(point)) return index;
  }
  return hit;
}

}  // namespace brinewick
