#include "views/mead_hall.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "views/widgets.h"

namespace brinewick {
namespace {

/// Where the table's middle lies; its far edge is under the drinker's chin and its foot at the frame's bottom.
constexpr float kTableY = -10.5f;
/// Below the frame, the floor goes on in the colour of the table's foot.
constexpr Color kFloor = Color::Hex(0x3D587A);
/// The hall and its table reach the sides of the widest view.
constexpr float kHallWidth = Screen::kHeightInUnits * Screen::kWidestView + 2;
constexpr Vec2 kFloorSize{kHallWidth, 12};
/// Each half of the hall is half as wide as the widest frame. Beyond them, the hall goes on in their mirror images.
constexpr float kHalfWidth = Screen::kHeightInUnits * Screen::kWidest / 2;
constexpr int kHalvesAside = 3;

}  // namespace

std::array<Node*, 2> AddMeadHall(Node& parent, int wallOrder, int tableOrder) {
  std::array<Node*, 2> halves{};
  for (int side = 0; side < 2; ++side) {
    Node& half = AddSprite(parent, "Wall", GetSprite("contest_hall"), {}, wallOrder).GetNode();
    half.SetScale({side == 0 ? 1.F : -1.F, 1, 1});
    halves[side] = &half;
  }
  for (int pair = 1; pair <= kHalvesAside; ++pair) {
    for (const float side : {-1.F, 1.F}) {
      // The half beside a mirrored one is the right way round again, and the other way.
      const float x = side * 2 * kHalfWidth * static_cast<float>(pair);
      for (const float facing : {1.F, -1.F}) {
        AddSprite(parent, "WallAside", GetSprite("contest_hall"), {x, 0}, wallOrder).GetNode().SetScale({facing, 1, 1});
      }
    }
  }
  const Sprite* table = GetSprite("contest_table");
  const Vec2 length = table->bounds.Size();
  const float lengths = std::ceil(kHallWidth / length.x);
  AddSprite(parent, "Table", table, {0, kTableY}, tableOrder).Tiled({length.x * lengths, length.y});
  const float foot = kTableY - length.y / 2;
  AddSliced(parent, "Floor", Art().SmallWhiteSquareSlicedCenterPivot, {0, foot + 0.05F - kFloorSize.y / 2}, kFloorSize,
            tableOrder, kFloor);
  return halves;
}

}  // namespace brinewick
