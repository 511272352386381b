#pragma once

#include <string>

#include "core/items.h"
#include "views/buttons.h"

/// What the screens that describe a Gorb or a food have in common.
namespace brinewick::details {

inline constexpr int kOrder = 8;
/// The middle of the room that the top area leaves beside the item on display.
inline constexpr float kColumnX = 3.7f;
inline constexpr float kColumnWidth = 10.6f;
/// The height of the line of icons that gives a recipe, or the facts of a food.
inline constexpr float kFactsY = 2.65f;
/// Where the waves stand while nothing is picked, across.
inline constexpr float kSpiralsX = 5.47f;
inline constexpr LabelStyle kStoryStyle{.size = 38, .color = palette::kMoss};

/// Moves a screen's root to the origin of the panel's top area, and hides it.
void LayOverTopArea(Node& screen);
/// Waves that fill the place of details while nothing is picked.
Node& AddSpirals(Node& parent, float y);
/// A dimmed button still acts when it is pressed.
void Dim(const Button& button, bool dimmed);

inline float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

std::string GorbFlavorText(GorbRace race, GorbVariant variant);
/// A line that names the home world, and the flavour text below it.
std::string Story(std::string_view world, std::string_view flavor);

}  // namespace brinewick::details
