#pragma once

namespace brinewick {

// The names under which the game registers its two scenes, and by which every load asks for one.
inline constexpr const char* kVillageScene = "village";
inline constexpr const char* kContestScene = "contest";

}  // namespace brinewick
