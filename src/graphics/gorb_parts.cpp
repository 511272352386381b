/*
 * Fills a table of sprites by race, variant and part, from which lookups are then answered.
 * Loading runs in passes whose order matters: inheritance and the eye table fill the slots, loans
 * overwrite some of them, the left legs are copied to the right, and last come the right legs that
 * differ.
 */
#include "graphics/gorb_parts.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace brinewick {
namespace {

using enum GorbPart;
using enum GorbVariant;
using R = GorbRace;

/// Parts that do not follow the rule of `Inherited`. With no lender they are not drawn.
struct Loan {
  GorbRace race;
  // A loan covers every pairing of these variants with `parts`: three variants and one part fill
  // three slots.
  std::vector<GorbVariant> variants;
  std::vector<GorbPart> parts;
  GorbRace lender = R::None;
  GorbVariant lenderVariant = A;
};

// A row is needed where inheritance would look in the wrong place. Variant C of Hamster_I takes
// its eyebrows from B, while inheritance would try C and then A, never B. The lender's variant
// must have the part drawn for itself, as no fallback applies to it.
std::vector<Loan> Loans() {
  return {
      {R::Stripel_II, {B}, {Nose, LeftEar}, R::Stripel_I, A},
      {R::Stripel_II, {C}, {RightEyebrow, LeftEyebrow, LeftEar}, R::Stripel_I, A},
      {R::Rat_I, {A}, {Torso, LeftLeg, RightArm, LeftArm, RightEyebrow, LeftEyebrow}, R::Mouse_I, C},
      {R::Rat_I, {A, B, C}, {Tail}, R::Mouse_I, A},
      {R::Rat_I, {B, C}, {Nose}},
      {R::Tanuki_I, {B}, {Mouth, RightEyebrow, LeftEyebrow}},
      {R::Hamster_I, {C}, {RightEyebrow, LeftEyebrow}, R::Hamster_I, B},
      {R::Hamster_II, {B}, {Nose}, R::Hamster_I, C},
      {R::Hamster_II, {B}, {RightEyebrow, LeftEyebrow}, R::Hamster_I, B},
      {R::Hamster_II, {C}, {Nose}, R::Hamster_I, A},
      {R::Skunk_I, {C}, {Nose}, R::Skunk_I, B},
      {R::Skunk_I, {C}, {RightEyebrow, LeftEyebrow}},
      {R::Dog_II, {B}, {LeftLeg, RightArm, LeftArm}, R::Skunk_I, A},
      {R::Panda_I, {A, B, C}, {LeftLeg, RightArm, LeftArm, RightEar, LeftEar}, R::Skunk_I, A},
      {R::Stripel_III, {A}, {LeftEar}, R::Stripel_II, A},
      {R::Stripel_III, {A, C}, {Nose}, R::Wolf_I, A},
      {R::Fox_I, {A}, {Mouth}, R::Stripel_I, C},
      {R::Bear_I, {C}, {Nose}, R::Bear_I, B},
      {R::Cat_I, {C}, {RightEyebrow, LeftEyebrow}},
      {R::Cat_II, {B}, {RightEyebrow, LeftEyebrow}},
      {R::Raven_I, {B}, {RightArm, LeftArm}, R::Raven_I, A},
      {R::Raven_I, {C}, {RightEyebrow, LeftEyebrow}, R::Raven_I, B},
  };
}

// Right and left eyes are listed apart because some variants have unlike ones: Cat_II C has White
// 28 on the right and Black 28 on the left.
struct Eye {
  const char* kind;
  int number;
};
constexpr const char *White = "White", *Black = "Black", *Special = "Special";

/// The right and the left eye of variant A, then of B, then of C.
constexpr Eye kEyes[GorbParts::kRaces][2 * GorbParts::kVariants] = {
    {{White, 1}, {White, 1}, {White, 13}, {White, 13}, {Black, 33}, {Black, 33}},     // Stripel_I
    {{Special, 0}, {White, 0}, {White, 15}, {White, 15}, {White, 29}, {White, 29}},   // Stripel_II
    {{Black, 10}, {Black, 10}, {Black, 11}, {Black, 11}, {Black, 35}, {Black, 1}},    // Mouse_I
    {{Black, 9}, {Black, 9}, {Black, 12}, {Black, 12}, {Black, 35}, {Black, 1}},      // Rat_I
    {{Special, 1}, {Black, 37}, {Black, 22}, {Black, 22}, {White, 23}, {White, 23}},  // Tanuki_I
    {{White, 24}, {White, 24}, {White, 25}, {White, 25}, {White, 17}, {White, 17}},   // Tanuki_II
    {{Black, 5}, {Black, 5}, {Black, 4}, {Black, 4}, {Black, 6}, {Black, 6}},         // Hamster_I
    {{Black, 35}, {Black, 1}, {Black, 29}, {Black, 29}, {White, 8}, {White, 8}},      // Hamster_II
    {{White, 5}, {White, 5}, {Black, 20}, {Black, 20}, {White, 19}, {White, 19}},     // Skunk_I
    {{Black, 3}, {Black, 3}, {White, 3}, {White, 3}, {Black, 3}, {Black, 3}},         // Bunny_I
    {{Black, 17}, {Black, 17}, {Black, 3}, {Black, 3}, {Black, 21}, {Black, 21}},     // Bunny_II
    {{Black, 16}, {Black, 16}, {Black, 29}, {Black, 29}, {Black, 35}, {Black, 1}},    // Chinchilla_I
    {{Black, 11}, {Black, 11}, {Black, 16}, {Black, 16}, {Black, 10}, {Black, 10}},   // RedPanda_I
    {{Black, 31}, {Black, 31}, {Black, 22}, {Black, 22}, {Black, 2}, {Black, 2}},     // Dog_I
    {{Black, 36}, {Black, 36}, {Black, 2}, {Black, 2}, {Black, 35}, {Black, 1}},      // Dog_II
    {{Black, 25}, {Black, 25}, {Black, 12}, {Black, 12}, {Black, 26}, {Black, 26}},   // Koala_I
    {{White, 35}, {White, 1}, {Black, 2}, {Black, 2}, {White, 34}, {White, 0}},       // Panda_I
    {{White, 20}, {White, 20}, {Black, 32}, {Black, 32}, {Black, 35}, {Black, 1}},    // Wolf_I
    {{Black, 32}, {Black, 32}, {Black, 20}, {Black, 20}, {White, 20}, {White, 20}},   // Stripel_III
    {{Black, 24}, {Black, 24}, {Black, 16}, {Black, 16}, {Black, 20}, {Black, 20}},   // Fox_I
    {{Black, 10}, {Black, 10}, {Black, 13}, {Black, 13}, {White, 35}, {White, 1}},    // Bear_I
    {{Black, 21}, {Black, 21}, {Black, 17}, {Black, 17}, {Black, 13}, {Black, 13}},   // Otter_I
    {{White, 17}, {White, 17}, {White, 18}, {White, 18}, {White, 27}, {White, 27}},   // Cat_I
    {{Black, 8}, {Black, 8}, {Black, 17}, {Black, 17}, {Black, 16}, {Black, 16}},     // Otter_II
    {{White, 36}, {White, 36}, {Black, 38}, {Black, 38}, {White, 28}, {Black, 28}},   // Cat_II
    {{Black, 20}, {Black, 20}, {White, 30}, {White, 30}, {White, 30}, {White, 30}},   // Raven_I
    {{White, 16}, {White, 16}, {Black, 17}, {Black, 17}, {Black, 27}, {Black, 27}},   // BigCat_I
};

// A negative member would come out as a huge index, so a check against the upper bound catches it
// too.
std::size_t Index(auto member) { return static_cast<std::size_t>(member); }

/// The part as it was drawn for this very variant, if it was.
const Sprite* Own(std::string_view race, GorbVariant variant, GorbPart part) {
  // Picked by the value of the part, so the order must match `GorbPart`. The eyes have no suffix
  // here, and this function must not be asked for them.
  static constexpr std::array kSuffixes{"Torax", "Leg_R", "Leg_L",          "Tail",           "Arm_R", "Arm_L", "Head",
                                        "Mouth", "Nose",  "Eyebrow_High_R", "Eyebrow_High_L", "Ear_R", "Ear_L"};
  // For race "Rat_I" and variant B the torso is sought as "Rat_I_0001_Torax".
  std::string prefix = fmt::format("{}_{:04}_", race, Index(variant));
  // The otters' sprites are named in the plural: "Otter_I_0000_" becomes "Otters_I_0000_".
  if (prefix.starts_with("Otter")) prefix.insert(prefix.find('_'), "s");
  const Sprite* sprite = FindSprite(prefix + kSuffixes[Index(part)]);
  // Only an eyebrow gets a second try, under its low name; where both exist, the high one wins.
  if (sprite || (part != RightEyebrow && part != LeftEyebrow)) return sprite;
  return FindSprite(prefix + (part == RightEyebrow ? "Eyebrow_Low_R" : "Eyebrow_Low_L"));
}

/// A variant without a part of its own takes that of variant A, and failing that looks to its family's first race.
const Sprite* Inherited(GorbRace race, GorbVariant variant, GorbPart part) {
  const std::string name(NameOf(race));
  // Variant C of Stripel_III tries Stripel_III C, Stripel_III A, Stripel_I C and Stripel_I A, in
  // that order. Stripel_II is never asked, so what comes from there needs a loan. For a first race
  // the second round merely repeats the first.
  for (const std::string& owner : {name, name.substr(0, name.find('_')) + "_I"}) {
    for (const GorbVariant coat : {variant, A}) {
      if (const Sprite* sprite = Own(owner, coat, part)) return sprite;
    }
  }
  return nullptr;
}

// Side 'R' with {White, 13} gives "Eye_R_White_0013".
const Sprite* EyeSprite(char side, const Eye& eye) {
  return FindSprite(fmt::format("Eye_{}_{}_{:04}", side, eye.kind, eye.number));
}

}  // namespace

void GorbParts::LoadGorbSprites() {
  for (std::size_t race = 0; race < kRaces; ++race) {
    for (std::size_t variant = 0; variant < kVariants; ++variant) {
      auto& parts = _parts[race][variant];
      // Stops before the eyes, which come from their own table and have no fallback to another
      // variant or race.
      for (std::size_t part = 0; part < Index(RightEye); ++part) {
        parts[part] = Inherited(static_cast<R>(race), static_cast<GorbVariant>(variant), static_cast<GorbPart>(part));
      }
      // The rows of `kEyes` must keep the order of `GorbRace`. Within a row variant C, index 2,
      // has its right eye at 4 and its left at 5.
      parts[Index(RightEye)] = EyeSprite('R', kEyes[race][2 * variant]);
      parts[Index(LeftEye)] = EyeSprite('L', kEyes[race][2 * variant + 1]);
    }
  }
  // Runs after inheritance, because a loan replaces even a sprite found there, and before the legs
  // are copied, so that a borrowed left leg reaches the right side too: variant B of Dog_II gets
  // both from Skunk_I.
  for (const Loan& loan : Loans()) {
    for (const GorbVariant variant : loan.variants) {
      for (const GorbPart part : loan.parts) {
        // Looks the sprite up by name instead of reading the lender's slot, so the order of the
        // rows does not matter. If the lender lacks the part, the slot ends up null, whatever was
        // inherited.
        _parts[Index(loan.race)][Index(variant)][Index(part)] =
            loan.lender == R::None ? nullptr : Own(NameOf(loan.lender), loan.lenderVariant, part);
      }
    }
  }
  // The view mirrors the left leg into the right one, but two cats have odd socks.
  for (auto& race : _parts) {
    for (auto& parts : race) parts[Index(RightLeg)] = parts[Index(LeftLeg)];
  }
  // Must follow the copy above, which would overwrite these legs. Variant A keeps the mirrored
  // one.
  for (const GorbVariant variant : {B, C}) {
    _parts[Index(R::Cat_II)][Index(variant)][Index(RightLeg)] = Own(NameOf(R::Cat_II), variant, RightLeg);
  }
}

const Sprite* GorbParts::GetGorbPart(GorbPart part, GorbRace race, GorbVariant variant) const {
  // A race or a variant out of range falls back to the first. The part is not checked, so it must
  // be a real one.
  return _parts[Index(race) < kRaces ? Index(race) : 0][Index(variant) < kVariants ? Index(variant) : 0][Index(part)];
}

}  // namespace brinewick
