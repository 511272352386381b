#pragma once

namespace brinewick {

/// How far a name over a slot may shrink: enough for the longest name in the widest letters.
inline constexpr float kSmallestNameScale = 0.2F;

}  // namespace brinewick
