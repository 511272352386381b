/*
 * Fills the store's sprite tables by building names and looking them up, then hands out the one
 * store through Art. The constructor does all the work, so the tables are complete before a view
 * can read them. Positions matter: the look-ups turn a code's offset straight into an index.
 */
#include "graphics/graphics_reference.h"

#include <fmt/core.h>

#include "engine/render/artwork.h"

namespace brinewick {
namespace {

constexpr int kInlineSprites = 14;

/// Entry n is the sprite whose name `pattern` makes of `first + n`, or null.
template <std::size_t N>
void FillNumbered(std::array<const Sprite*, N>& table, std::string_view pattern, std::size_t first = 0) {
  for (std::size_t n = 0; n < N; ++n) table[n] = FindSprite(fmt::format(fmt::runtime(pattern), first + n));
}

template <std::size_t N>
void FillNamed(std::array<const Sprite*, N>& table, std::string_view pattern, const std::array<const char*, N>& names) {
  for (std::size_t n = 0; n < N; ++n) table[n] = FindSprite(fmt::format(fmt::runtime(pattern), names[n]));
}

}  // namespace

GraphicsReference::GraphicsReference() { AssignAtlasRefs(); }

void GraphicsReference::AssignAtlasRefs() {
  LoadGorbSprites();
  FillNumbered(_boatTails, "Boat_{:04}_Rear");
  FillNumbered(_boatMids, "Boat_{:04}_Body");
  FillNumbered(_boatFronts, "Boat_{:04}_Front");
  FillNumbered(_boatOrnaments, "Boat_{:04}_Shield");
  // Hull 2 shares the ornament of hull 1, and hull 3 that of hull 0. The copies must follow the
  // fill, which would overwrite them.
  _boatOrnaments[2] = _boatOrnaments[1];
  _boatOrnaments[3] = _boatOrnaments[0];
  FillNumbered(_verticalMasts, "V_Mast_{:04}");
  FillNumbered(_horizontalMasts, "H_Mast_{:04}");
  FillNumbered(_sails, "Sail{:02}");

  FillNumbered(_hats, "Cosmetics_Head_{:04}");
  FillNumbered(_torsos, "Cosmetics_Body_{:04}_Torax");
  FillNumbered(_rightArms, "Cosmetics_Body_{:04}_Arm_R");
  FillNumbered(_leftArms, "Cosmetics_Body_{:04}_Arm_L");
  FillNumbered(_torsoLegs, "Cosmetics_Legs_{:04}_Torax");
  FillNumbered(_rightLegs, "Cosmetics_Legs_{:04}_Leg_R");
  FillNumbered(_leftLegs, "Cosmetics_Legs_{:04}_Leg_L");
  _rightLegs[1] = _rightLegs[0];
  _leftLegs[1] = _leftLegs[0];
  // One picture serves both legs, as the view mirrors its right-leg layers.
  _rightLegs[15] = _leftLegs[15];
  // The names do not follow a plain count: 12 is missing and 14 comes twice, so entry 11 is
  // `13_Face` and entry 13 is `14_Arm_L`.
  FillNamed(_miscs, "Cosmetics_Misc_00{}",
            {"01", "02_Tail", "03_Tail", "04_Arm", "05_Arm", "06_Arm", "07_Arm", "08_Arm", "09_Face", "10_Face",
             "11_Face", "13_Face", "14_Face", "14_Arm_L", "15_Arm_L"});
  FillNamed(_cosmeticIcons, "{}_spr",
            {"Gorb_Tab_Head", "Gorb_Tab_Body", "Gorb_Tab_Legs", "Gorb_Tab_Extras", "Boat_Tab_Body", "Boat_Tab_Sail"});

  constexpr std::array kFamilies{"Trash", "Green", "Animal", "Seafood"};
  constexpr std::array kFoods{"Trash-{:02}", "Greens-{:02}", "Meats_{:02}", "Seafood-{:02}"};
  FillNamed(_foodIcons, "Type_Recipe_{}_spr", kFamilies);
  FillNamed(_foodTabsOn, "Food_Tab_{}_spr", kFamilies);
  FillNamed(_foodTabsOff, "OFF_Food_Tab_{}_spr", kFamilies);
  for (std::size_t family = 0; family < kFoods.size(); ++family) FillNumbered(_foods[family], kFoods[family], 1);

  std::array<const Sprite*, kInlineSprites> inlineSprites{};
  FillNumbered(inlineSprites, "Inline_{}");
  // Making the store also replaces the shared list of inline sprites with `Inline_0` to
  // `Inline_13`.
  Artwork::Get().inlineSprites.assign(inlineSprites.begin(), inlineSprites.end());
}

const GraphicsReference& Art() {
  // A function's static is made once, on the first call, even when several threads arrive
  // together.
  static const GraphicsReference store;
  return store;
}

}  // namespace brinewick
