#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// Puts the active nodes of a tree in order from back to front, for drawing and for finding what a finger is on.
/// It keeps its lists between calls, so it allocates only while they grow; and it tries the last call's order first,
/// which a frame where little has changed finds still right, before it sorts.
class DrawOrder {
 public:
  struct Item {
    Node* node;
    /// Of all the groups around the node together.
    float opacity;
  };

  /// The nodes with an enabled renderer. The result lasts until the next call.
  std::span<const Item> Renderers(Node& root) { return Sort(root, Wanted::Renderers); }
  /// The nodes with an enabled collider, each in the place of its renderer, shown or not, if it has one.
  std::span<const Item> Colliders(Node& root) { return Sort(root, Wanted::Colliders); }

 private:
  enum class Wanted { Renderers, Colliders };
  struct Entry {
    int group;
    Sorting sorting;
    float depth;
    int sequence;
    /// The group that this entry stands for; 0, the whole tree's, for an item.
    int opens;
    Item item;
  };
  struct Group {
    int parent;
    SortingLayer layer;
    std::size_t firstEntry;
  };

  std::span<const Item> Sort(Node& root, Wanted wanted);
  static bool Before(const Entry& a, const Entry& b);
  /// Puts the entries in the last call's order, when that is in order still.
  bool TakeLastOrder();
  void Collect(Node& node, Wanted wanted, int group, float opacity);
  int GroupThatHolds(Sorting sorting, int innermost) const;
  void AddEntry(int group, Sorting sorting, int opens, Item item);
  void Emit(int group);

  std::vector<Entry> _entries;
  std::vector<Group> _groups;
  std::vector<Item> _items;
  /// By sequence, as the last call sorted them.
  std::vector<int> _lastOrder;
  std::vector<Entry> _reordered;
};

}  // namespace brinewick
