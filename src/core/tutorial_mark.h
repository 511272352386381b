#pragma once

#include <string_view>

#include "engine/host.h"

// The stored setting that says how far the tutorial has come. The rules and the village both read it.
namespace brinewick::TutorialMark {

constexpr std::string_view kKey = "TutoState";
/// Also what a missing setting reads as.
constexpr int kNotStarted = 0;
/// Set as the intro begins; a village left in this state is started afresh.
constexpr int kUnderWay = 1;
constexpr int kFinished = 2;

inline int Read() { return Host::Get().settings.GetInt(kKey, kNotStarted); }

}  // namespace brinewick::TutorialMark
