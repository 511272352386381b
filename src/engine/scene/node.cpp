/*
 * Owns the tree of nodes and their components, and carries changes of activity down through it.
 * Whatever can change activity sets its flag or parent first and then calls RefreshActivity, which
 * collects the components of the nodes that switched and runs their callbacks. A node is active
 * only if it is switched on, finished, not doomed and under an active parent. Parents own their
 * children, so moving a node hands its ownership over.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/scene/renderer.h"

namespace brinewick {
namespace {

template <typename T>
void RememberIfIs(Component& component, T*& slot) {
  T* const found = dynamic_cast<T*>(&component);
  if (found && slot) throw std::logic_error(component.GetNode().Path() + " has a second renderer, group or collider.");
  if (found) slot = found;
}

}  // namespace

Node::Node(std::string name, Node* parent)
    : _name(std::move(name)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

Node::Construction::Construction(Node& node) : node(node) {
  node._underConstruction = true;
  // Children and components added from now on start out inactive, so their callbacks wait until
  // the construction ends.
  node._activeInHierarchy = false;
}

Node::Construction::~Construction() {
  node._underConstruction = false;
  node.RefreshActivity();
}

// The root is left out: Title under Menu under the root gives "Menu/Title", while the root alone
// gives its own name.
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name; }

Node& Node::AddChild(std::string name, Vec3 position) {
  return _children.emplace_back(new Node(std::move(name), this))->SetPosition(position);
}

Node& Node::Clone(Node& parent) const {
  return parent.Instantiate(_name, [this](Node& copy) -> Node& {
    copy.SetPosition(_position).SetScale(_scale).SetRotation(_rotation).SetActive(_active);
    for (const auto& component : _components) component->CopyTo(copy);
    for (const auto& child : _children) {
      // A node cloned into itself has the copy among its children, and cloning that too would
      // never end.
      if (child.get() != &copy) child->Clone(copy);
    }
    return copy;
  });
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Node& parent, bool keepWorldPlacement) {
  if (&parent == _parent) return;
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself.");
  if (keepWorldPlacement) {
    const Affine local = parent.ToWorld().Inverse() * ToWorld();
    // A mirror is put down to the x axis.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    // Depth is a plain sum down the tree: a node at world depth 5 under a parent at 2 gets 3.
    _position = {local.origin, _worldZ - parent._worldZ};
    _scale = {Length(local.xAxis) * mirror, Length(local.yAxis), _scale.z};
    // Taken from the y axis, because the mirror above flips only x.
    _rotation = Degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
  }
  // Detach looks in the old parent's list, so it has to run before _parent changes.
  parent._children.push_back(Detach());
  _parent = &parent;
  MarkMoved();
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::Destroy() {
  if (std::exchange(_doomed, true)) return;
  Engine::Get().lifecycle.Doom(*this);
  // The node goes inactive and its components are disabled now, while OnDestroy and the freeing
  // wait for DestroyDoomed.
  RefreshActivity();
}

void Node::KeepAcrossScenes() { SetParent(Engine::Get().PersistentRoot()); }

void Node::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // One list serves every call, those made from within the callbacks too, so that a switch allocates nothing.
  static std::vector<Component*> affected;
  // Each call works on its own stretch at the end of the list. If an outer call holds entries 0 to
  // 2, a nested one starts at 3 and cuts the list back to 3. Indices are used because the list may
  // move as it grows.
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  const std::size_t end = affected.size();
  for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
  for (std::size_t i = first; i < end; ++i) affected[i]->EnableOrDisableIfDue();
  affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _active && !_underConstruction && !_doomed && (!_parent || _parent->_activeInHierarchy);
  // A node that does not change cannot change those below it, so the walk stops here.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Set first, because the callbacks below and the error text in RememberIfIs need the node. On an
  // active node, OnCreate and OnEnable run before Attach returns.
  component->_node = this;
  Component& added = *_components.emplace_back(std::move(component));
  RememberIfIs(added, _renderer);
  RememberIfIs(added, _sortingGroup);
  RememberIfIs(added, _collider);
  added.CreateIfDue();
  added.EnableOrDisableIfDue();
}

}  // namespace brinewick
