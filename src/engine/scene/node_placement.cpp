/*
 * Keeps each node's placement relative to its parent and derives the world placement only on
 * demand. The setters mark a node and all below it as moved; the next `ToWorld` climbs through the
 * parents, rebuilds the cached transform and depth, and clears the mark.
 */
#include "engine/scene/node.h"

namespace brinewick {

Node& Node::SetPosition(Vec3 position) {
  _position = position;
  MarkMoved();
  return *this;
}

Node& Node::SetScale(Vec3 scale) {
  _scale = scale;
  MarkMoved();
  return *this;
}

Node& Node::SetRotation(float degrees) {
  _rotation = degrees;
  MarkMoved();
  return *this;
}

Node& Node::SetWorldPosition(Vec3 position) {
  if (!_parent) return SetPosition(position);
  // Calling the parent's `ToWorld` also refreshes its `_worldZ`, which the next line reads
  // directly.
  const Vec2 local = _parent->ToWorld().Inverse()(position.XY());
  return SetPosition({local, position.z - _parent->_worldZ});
}

const Affine& Node::ToWorld() const {
  if (!_moved) return _toWorld;
  const Vec2 along = _rotation == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(_rotation)), std::sin(Radians(_rotation))};
  const Affine local{along * _scale.x, Vec2{-along.y, along.x} * _scale.y, _position.XY()};
  // Parents are brought up to date first, so no unmarked node stays below a marked one;
  // `MarkMoved` relies on that to stop early.
  _toWorld = _parent ? _parent->ToWorld() * local : local;
  _worldZ = _position.z + (_parent ? _parent->_worldZ : 0);
  _moved = false;
  return _toWorld;
}

void Node::MarkMoved() {
  // Below a node that is marked, all are.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace brinewick
