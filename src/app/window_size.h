#pragma once

#include <string>

#include "engine/render/image.h"

namespace brinewick {

/// Reads a size such as "720x1280". Throws a line for the player when it is not one that a window can have.
IVec2 ParseWindowSize(const std::string& text);

}  // namespace brinewick
