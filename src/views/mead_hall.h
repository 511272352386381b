#pragma once

#include <array>

#include "engine/scene/node.h"

namespace brinewick {

/// The mead hall as the contest shows it, reaching past the frame to the window's edges: its back wall at `wallOrder`
/// and the table before it at `tableOrder`. Gives the wall's two halves, the left one first.
std::array<Node*, 2> AddMeadHall(Node& parent, int wallOrder, int tableOrder);

}  // namespace brinewick
