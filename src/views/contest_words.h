#pragma once

namespace brinewick::contest_words {

// The drinking contest's panels carry their own words, written on them as they were drawn, not looked up by key.
inline constexpr const char* kPauseTitle = "PAUSED";
inline constexpr const char* kHowToPlay = "HOW TO PLAY";
inline constexpr const char* kRetry = "AGAIN!";
inline constexpr const char* kLeave = "LEAVE";
inline constexpr const char* kLeaveQuestion = "Leave the table and go home?";
inline constexpr const char* kAye = "AYE!";
inline constexpr const char* kBest = "Best";
inline constexpr const char* kGameOver = "LAST DROP!";
inline constexpr const char* kYourScore = "Your score";
inline constexpr const char* kStopTheMarker = "Tap to stop the marker on a prize.";
inline constexpr const char* kBeatTheClock = "Down all you can before time runs out!";

}  // namespace brinewick::contest_words
