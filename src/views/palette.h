#pragma once

#include "engine/math.h"

/// The colours of the interface. Those that a view picks by rule are in `GraphicsReference`.
namespace brinewick::palette {

inline constexpr Color kInk = Color::Hex(0x1E3252);
inline constexpr Color kNight = Color::Hex(0x3D546B);
inline constexpr Color kSlate = Color::Hex(0x6D7889);
/// For quiet lettering on paper or white.
inline constexpr Color kMoss = Color::Hex(0x668885);
inline constexpr Color kMist = Color::Hex(0xCED9D7);
inline constexpr Color kPaper = Color::Hex(0xEAEFEE);
inline constexpr Color kCream = Color::Hex(0xFFF4E2);
inline constexpr Color kSea = Color::Hex(0x66AEC9);
inline constexpr Color kTeal = Color::Hex(0x31A49F);
inline constexpr Color kGrass = Color::Hex(0x95D773);
inline constexpr Color kSand = Color::Hex(0xF3DDA6);
inline constexpr Color kGold = Color::Hex(0xFCCE66);
inline constexpr Color kOrange = Color::Hex(0xF5A343);
inline constexpr Color kRed = Color::Hex(0xD65151);
inline constexpr Color kWood = Color::Hex(0xB98352);
inline constexpr Color kDarkWood = Color::Hex(0x8A5A3B);

}  // namespace brinewick::palette

/// Type sizes in points. A line of 36 points is about 0.9 units tall.
namespace brinewick::fonts {

inline constexpr float kSmall = 30;
inline constexpr float kBody = 36;
inline constexpr float kHeading = 44;
inline constexpr float kButton = 48;

}  // namespace brinewick::fonts
