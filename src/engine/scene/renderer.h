#pragma once

#include <compare>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace brinewick {

class Painter;

/// From back to front. Whatever is on `Overlay` or above leaves the sorting groups that are on lower layers.
enum class SortingLayer { Background, Default, Foreground, Hud, Panel, Overlay, Curtain, Service };

struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  friend constexpr auto operator<=>(const Sorting&, const Sorting&) = default;
};

/// A component with a place in the draw order. Ties go to the greater depth first, then to the order of the tree.
class Sorted : public Component {
 public:
  Sorting sorting;
};

/// Something that is drawn while it is active and enabled.
class Renderer : public Sorted {
 public:
  virtual void Draw(Painter& /*painter*/) const {}

  Color color;
  /// Hides whatever lies outside every `SpriteMask`.
  bool onlyInsideMask = false;
};

/// Sorts everything on and below its node among itself, and puts the whole in one place of the order around it.
class SortingGroup : public Sorted {
 public:
  explicit SortingGroup(Sorting place = {}) { sorting = place; }

  float opacity = 1;

 private:
  void CopyTo(Node& node) const override;
};

}  // namespace brinewick
