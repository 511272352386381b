/*
 * Walks the tree into a flat list of entries, sorts it, and writes the items out group by group. A
 * sorting group is an entry in the group around it and also opens a group of its own, so what it
 * holds stays together in the result. Collect must finish before the sort, and firstEntry must be
 * set before Emit.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/input/box_collider.h"

namespace brinewick {

void SortingGroup::CopyTo(Node& node) const { node.Add<SortingGroup>(*this); }

std::span<const DrawOrder::Item> DrawOrder::Sort(Node& root, Wanted wanted) {
  _entries.clear();
  _items.clear();
  _groups.assign(1, Group{});
  Collect(root, wanted, 0, 1);
  if (!TakeLastOrder()) std::sort(_entries.begin(), _entries.end(), Before);
  _lastOrder.clear();
  for (const Entry& entry : _entries) _lastOrder.push_back(entry.sequence);
  // Going backwards, the last write for a group is its lowest index. A group without entries keeps
  // 0, where Emit finds another group's entry and stops at once.
  for (std::size_t i = _entries.size(); i-- > 0;) _groups[_entries[i].group].firstEntry = i;
  Emit(0);
  return _items;
}

void DrawOrder::Collect(Node& node, Wanted wanted, int group, float opacity) {
  if (const SortingGroup* own = node.GetSortingGroup(); own && own->IsEnabled()) {
    const int opened = static_cast<int>(_groups.size());
    _groups.push_back({GroupThatHolds(own->sorting, group), own->sorting.layer, 0});
    AddEntry(group, own->sorting, opened, {&node, opacity});
    group = opened;
    opacity *= own->opacity;
  }
  const Renderer* renderer = node.GetRenderer();
  const BoxCollider* collider = node.GetCollider();
  if (wanted == Wanted::Renderers ? renderer && renderer->IsEnabled() : collider && collider->IsEnabled()) {
    AddEntry(group, renderer ? renderer->sorting : collider->sorting, 0, {&node, opacity});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveInHierarchy()) Collect(*child, wanted, group, opacity);
  }
}

bool DrawOrder::Before(const Entry& a, const Entry& b) {
  // Depth is compared the other way round, so z 5 comes before z 2. The sequence settles ties in
  // tree order.
  return std::tie(a.group, a.sorting, b.depth, a.sequence) < std::tie(b.group, b.sorting, a.depth, b.sequence);
}

bool DrawOrder::TakeLastOrder() {
  if (_lastOrder.size() != _entries.size()) return false;
  _reordered.clear();
  // Until they are sorted, entries lie at the index of their sequence, and the equal sizes keep
  // each index in range.
  for (const int sequence : _lastOrder) _reordered.push_back(_entries[sequence]);
  if (!std::is_sorted(_reordered.begin(), _reordered.end(), Before)) return false;
  _entries.swap(_reordered);
  return true;
}

int DrawOrder::GroupThatHolds(Sorting sorting, int innermost) const {
  int group = innermost;
  if (sorting.layer < SortingLayer::Overlay) return group;
  while (group != 0 && _groups[group].layer < sorting.layer) group = _groups[group].parent;
  return group;
}

void DrawOrder::AddEntry(int group, Sorting sorting, int opens, Item item) {
  const int sequence = static_cast<int>(_entries.size());
  _entries.push_back({GroupThatHolds(sorting, group), sorting, item.node->WorldPosition().z, sequence, opens, item});
}

void DrawOrder::Emit(int group) {
  for (std::size_t i = _groups[group].firstEntry; i < _entries.size() && _entries[i].group == group; ++i) {
    _entries[i].opens != 0 ? Emit(_entries[i].opens) : _items.push_back(_entries[i].item);
  }
}

}  // namespace brinewick
