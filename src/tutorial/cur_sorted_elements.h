#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// Lifts controls above the tutorial's back panel, where they are bright and take taps, and puts them back.
class CurSortedElements {
 public:
  static constexpr SortingLayer TutoOverlayLayerId = SortingLayer::Overlay;
  /// What a lifted control's order grows by.
  static constexpr int kLift = 100;

  /// Records the node's sorting and lifts it, with all that is below it, as one sorting group, so that it can go on
  /// redrawing itself meanwhile. Its order becomes `sortOrder` when that is `kLift` or more, else its own plus `kLift`.
  /// A node already lifted is an error and stays as it is.
  void CacheComponentInfoAndSort(Node& node, int sortOrder = -1);
  void RevertAllComponentSortings();

 private:
  struct LayerInfo {
    Handle<SortingGroup> group;
    Sorting sorting;
    bool wasEnabled;
  };

  std::vector<LayerInfo> _components;
};

}  // namespace brinewick
