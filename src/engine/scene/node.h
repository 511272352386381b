#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace brinewick {

class Renderer;
class SortingGroup;
class BoxCollider;

/// An object of the scene: a place relative to its parent, with the components and children that it owns.
class Node : public Tracked {
 public:
  Node(const Node&) = delete;

  const std::string& Name() const { return _name; }
  /// The names from the scene's root down, joined by "/".
  std::string Path() const;

  // The tree.
  Node* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  Node& Child(std::size_t index) const { return *_children.at(index); }
  Node& AddChild(std::string name, Vec3 position = {});
  /// Adds a child and runs the template `build` on it, returning what that returns. Nothing in it is created before
  /// `build` is done, nor afterwards while `build` has left it hidden with `SetActive(false)`.
  template <typename Template>
  decltype(auto) Instantiate(std::string name, Template&& build) {
    const Construction construction(AddChild(std::move(name)));
    return build(construction.node);
  }
  /// Copies this node and its children under `parent`, with the components that know how to copy themselves.
  Node& Clone(Node& parent) const;
  void SetParent(Node& parent, bool keepWorldPlacement = true);
  bool IsWithin(const Node& ancestor) const;
  /// Deactivates the node at once and destroys it at the end of the frame.
  void Destroy();
  /// Moves the node out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Components. On an active node a new one is created and enabled at once; inside a template, when that is done.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  /// The first component that is a `T`, or none.
  template <typename T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Every `T` on this node and below it, active or not, in tree order.
  template <typename T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Visit([&all](const Node& node) {
      for (const auto& component : node._components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  template <typename T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (T* found = child->template GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->template GetInParents<T>();
  }
  /// A node has at most one of each of these.
  Renderer* GetRenderer() const { return _renderer; }
  SortingGroup* GetSortingGroup() const { return _sortingGroup; }
  BoxCollider* GetCollider() const { return _collider; }

  // Placement relative to the parent. Rotation is in degrees, anticlockwise.
  Vec3 Position() const { return _position; }
  Vec3 Scale() const { return _scale; }
  float Rotation() const { return _rotation; }
  Node& SetPosition(Vec3 position);
  Node& SetX(float x) { return SetPosition({x, _position.y, _position.z}); }
  Node& SetY(float y) { return SetPosition({_position.x, y, _position.z}); }
  Node& SetScale(Vec3 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale, scale}); }
  Node& SetRotation(float degrees);

  // Placement in the world. Depths add up; they are not scaled.
  const Affine& ToWorld() const;
  Vec3 WorldPosition() const { return {ToWorld().origin, _worldZ}; }
  Node& SetWorldPosition(Vec3 position);

 private:
  friend class Component;
  friend class Engine;
  friend class Lifecycle;

  /// Holds a node's life cycle back while it is being built.
  struct Construction {
    explicit Construction(Node& node);
    ~Construction();
    Node& node;
  };

  Node(std::string name, Node* parent);

  template <typename Visitor>
  void Visit(const Visitor& visit) const {
    visit(*this);
    for (const auto& child : _children) child->Visit(visit);
  }
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();

  std::string _name;
  Node* _parent;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  Renderer* _renderer = nullptr;
  SortingGroup* _sortingGroup = nullptr;
  BoxCollider* _collider = nullptr;

  Vec3 _position;
  Vec3 _scale{1, 1, 1};
  float _rotation = 0;
  mutable Affine _toWorld;
  mutable float _worldZ = 0;
  mutable bool _moved = true;

  bool _active = true;
  bool _activeInHierarchy;
  bool _underConstruction = false;
  bool _doomed = false;
};

}  // namespace brinewick
