#include "tutorial/cur_sorted_elements.h"

namespace brinewick {

void CurSortedElements::Lift(Node& node) {
  if (!node.GetSortingGroup()) {
    const Renderer* renderer = node.GetRenderer();
    node.Add<SortingGroup>(renderer ? renderer->sorting : Sorting{}).SetEnabled(false);
  }
  SortingGroup& group = *node.GetSortingGroup();
  _components.push_back({group, group.sorting, group.IsEnabled()});
  group.sorting = {TutoOverlayLayerId, group.sorting.order + kLift};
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
