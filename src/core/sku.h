/*
 * Numbers everything in the catalogue and lets code count along those numbers. Each family starts
 * at a number of its own, with a gap before the next, and only its first name is given a value;
 * the rest count on from it. A new name therefore belongs at the end of its run: put in the
 * middle, it would shift those after it and change what saved games mean. The operators do not
 * check their result: World_4 + 1 is 300006, which has no name, so a caller must look the code up
 * before relying on it.
 */
#pragma once

#include "core/named_enum.h"
#include "text/food_families.h"

namespace brinewick {

// clang-format off
/// The code of everything in the catalogue. Saved games hold these numbers, so they never change.
BRINEWICK_NAMED_ENUM(SKU,
  None = -1,
  Gorb_0 = 0, Gorb_1, Gorb_2, Gorb_3, Gorb_4, Gorb_5, Gorb_6, Gorb_7, Gorb_8, Gorb_9, Gorb_10, Gorb_11, Gorb_12,
  Gorb_13, Gorb_14, Gorb_15, Gorb_16, Gorb_17, Gorb_18, Gorb_19, Gorb_20, Gorb_21, Gorb_22, Gorb_23, Gorb_24,
  Gorb_25, Gorb_26,
  Trash_0 = 2000, Trash_1, Trash_2, Trash_3, Trash_4, Trash_5, Trash_6, Trash_7, Trash_8, Trash_9, Trash_10,
  Trash_11, Trash_12, Trash_13, Trash_14,
  Green_0 = 4000, Green_1, Green_2, Green_3, Green_4, Green_5, Green_6, Green_7, Green_8, Green_9, Green_10,
  Green_11, Green_12, Green_13, Green_14,
  Meat_0 = 6000, Meat_1, Meat_2, Meat_3, Meat_4, Meat_5, Meat_6, Meat_7, Meat_8, Meat_9, Meat_10, Meat_11, Meat_12,
  Meat_13, Meat_14,
  Seafood_0 = 8000, Seafood_1, Seafood_2, Seafood_3, Seafood_4, Seafood_5, Seafood_6, Seafood_7, Seafood_8,
  Seafood_9, Seafood_10, Seafood_11, Seafood_12, Seafood_13, Seafood_14,
  Cosmetic_Head_0 = 200000, Cosmetic_Head_1, Cosmetic_Head_2, Cosmetic_Head_3, Cosmetic_Head_4, Cosmetic_Head_5,
  Cosmetic_Head_6, Cosmetic_Head_7, Cosmetic_Head_8, Cosmetic_Head_9, Cosmetic_Head_10, Cosmetic_Head_11,
  Cosmetic_Head_12, Cosmetic_Head_13, Cosmetic_Head_14, Cosmetic_Head_15, Cosmetic_Head_16, Cosmetic_Head_17,
  Cosmetic_Head_18, Cosmetic_Head_19, Cosmetic_Head_20,
  Cosmetic_Body_0 = 205000, Cosmetic_Body_1, Cosmetic_Body_2, Cosmetic_Body_3, Cosmetic_Body_4, Cosmetic_Body_5,
  Cosmetic_Body_6, Cosmetic_Body_7, Cosmetic_Body_8, Cosmetic_Body_9, Cosmetic_Body_10, Cosmetic_Body_11,
  Cosmetic_Body_12, Cosmetic_Body_13, Cosmetic_Body_14,
  Cosmetic_Legs_0 = 210000, Cosmetic_Legs_1, Cosmetic_Legs_2, Cosmetic_Legs_3, Cosmetic_Legs_4, Cosmetic_Legs_5,
  Cosmetic_Legs_6, Cosmetic_Legs_7, Cosmetic_Legs_8, Cosmetic_Legs_9, Cosmetic_Legs_10, Cosmetic_Legs_11,
  Cosmetic_Legs_12, Cosmetic_Legs_13, Cosmetic_Legs_14, Cosmetic_Legs_15,
  Cosmetic_Misc_0 = 215000, Cosmetic_Misc_1, Cosmetic_Misc_2, Cosmetic_Misc_3, Cosmetic_Misc_4, Cosmetic_Misc_5,
  Cosmetic_Misc_6, Cosmetic_Misc_7, Cosmetic_Misc_8, Cosmetic_Misc_9, Cosmetic_Misc_10, Cosmetic_Misc_11,
  Cosmetic_Misc_12, Cosmetic_Misc_13, Cosmetic_Misc_14,
  Cosmetic_Sail_0 = 220000, Cosmetic_Sail_1, Cosmetic_Sail_2, Cosmetic_Sail_3, Cosmetic_Sail_4, Cosmetic_Sail_5,
  Cosmetic_Sail_6, Cosmetic_Sail_7, Cosmetic_Sail_8, Cosmetic_Sail_9, Cosmetic_Sail_10, Cosmetic_Sail_11,
  Cosmetic_Sail_12, Cosmetic_Sail_13, Cosmetic_Sail_14, Cosmetic_Sail_15,
  Cosmetic_Boat_0 = 225000, Cosmetic_Boat_1, Cosmetic_Boat_2, Cosmetic_Boat_3, Cosmetic_Boat_4, Cosmetic_Boat_5,
  Cosmetic_Boat_6, Cosmetic_Boat_7, Cosmetic_Boat_8,
  World_Village = 300000, World_0, World_1, World_2, World_3, World_4,
  World_Special_Gold_0 = 302000, World_Special_Gems_0 = 303000, World_Special_Gorb_0 = 304000,
  World_Special_Cosmetic_0 = 305000, World_Special_Tutorial = 306000)
// clang-format on

/// The code `steps` after `code`: `SKU::Trash_0 + 7` is `SKU::Trash_7`.
constexpr SKU operator+(SKU code, int steps) { return static_cast<SKU>(static_cast<int>(code) + steps); }

/// How many codes lie from `first` to `code`.
constexpr int operator-(SKU code, SKU first) { return static_cast<int>(code) - static_cast<int>(first); }

// The difference counts the steps between two codes, hence the 1 added: 2014 - 2000 is 14 steps
// but 15 foods. As the codes of a family follow each other without a gap, comparing its two ends
// is enough to count them all. The names of the last foods are written out here, so a family that
// grows needs a new last name in this check together with the new kFoodsInFamily, or the build
// stops.
static_assert(SKU::Trash_14 - SKU::Trash_0 + 1 == kFoodsInFamily &&
                  SKU::Green_14 - SKU::Green_0 + 1 == kFoodsInFamily &&
                  SKU::Meat_14 - SKU::Meat_0 + 1 == kFoodsInFamily &&
                  SKU::Seafood_14 - SKU::Seafood_0 + 1 == kFoodsInFamily,
              "Each family of food has a code for each of its foods");

}  // namespace brinewick
