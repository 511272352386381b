/*
 * Moves nodes into the overlay layer through their sorting groups and later puts them back. Each
 * lifted node gets one entry in `_components`, written before its group is changed, so that the
 * revert can restore both the sorting and the enabled state.
 */
#include "tutorial/cur_sorted_elements.h"

#include <algorithm>

#include "engine/log.h"

namespace brinewick {

void CurSortedElements::CacheComponentInfoAndSort(Node& node, int sortOrder) {
  if (!node.GetSortingGroup()) {
    const Renderer* renderer = node.GetRenderer();
    // Added switched off, so that the state recorded below is off and the revert leaves the new
    // group without effect.
    node.Add<SortingGroup>(renderer ? renderer->sorting : Sorting{}).SetEnabled(false);
  }
  SortingGroup& group = *node.GetSortingGroup();
  const auto recorded = [&group](const LayerInfo& info) { return info.group.Get() == &group; };
  if (std::any_of(_components.begin(), _components.end(), recorded)) {
    return Log::Error("{} is lifted already", node.Name());
  }
  _components.push_back({group, group.sorting, group.IsEnabled()});
  group.sorting = {TutoOverlayLayerId, sortOrder >= kLift ? sortOrder : group.sorting.order + kLift};
  group.SetEnabled(true);
}

void CurSortedElements::RevertAllComponentSortings() {
  for (const auto& [group, sorting, wasEnabled] : _components) {
    if (!group) continue;
    group->sorting = sorting;
    group->SetEnabled(wasEnabled);
  }
  _components.clear();
}

}  // namespace brinewick
