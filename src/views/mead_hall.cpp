#include "views/mead_hall.h"

#include "views/widgets.h"

namespace brinewick {
namespace {

/// Where the table's middle lies; its far edge is under the drinker's chin and its foot at the frame's bottom.
constexpr float kTableY = -10.5f;
constexpr int kTableLengths = 12;
/// Below the frame, the floor goes on in the colour of the table's foot.
constexpr Color kFloor = Color::Hex(0x3D587A);
constexpr Vec2 kFloorSize{40, 12};

}  // namespace

std::array<Node*, 2> AddMeadHall(Node& parent, int wallOrder, int tableOrder) {
  std::array<Node*, 2> halves{};
  for (int side = 0; side < 2; ++side) {
    Node& half = AddSprite(parent, "Wall", GetSprite("contest_hall"), {}, wallOrder).GetNode();
    half.SetScale({side == 0 ? 1.F : -1.F, 1, 1});
    halves[side] = &half;
  }
  const Sprite* table = GetSprite("contest_table");
  const Vec2 length = table->bounds.Size();
  AddSprite(parent, "Table", table, {0, kTableY}, tableOrder).Tiled({length.x * kTableLengths, length.y});
  const float foot = kTableY - length.y / 2;
  AddSliced(parent, "Floor", Art().SmallWhiteSquareSlicedCenterPivot, {0, foot + 0.05F - kFloorSize.y / 2}, kFloorSize,
            tableOrder, kFloor);
  return halves;
}

}  // namespace brinewick
