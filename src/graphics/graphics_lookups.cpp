/*
 * Turns item codes, food families and fill levels into sprites and colours, reading tables that
 * are not written here. A code becomes an index by subtracting the first code of its block, so the
 * codes in a block must run in the order of its table. Three helpers differ in how they treat a
 * miss: Pick falls back to a chosen entry, Worn does the same but gives null for `SKU::None`, and
 * Exactly gives null.
 */
#include "graphics/graphics_reference.h"

namespace brinewick {
namespace {

struct SailColors {
  Color base, shadow;
};

// Indexed by the sail's offset from `Cosmetic_Sail_0`; the first pair also serves any code outside
// the table. Entry 6 has a clear shadow, and entry 13 is clear in both colours.
constexpr std::array<SailColors, 16> kSailColors{{
    {Color::Hex(0xFFFFFF), Color::Hex(0xD0E4E0)},
    {Color::Hex(0xEECF6E), Color::Hex(0xE9C24C)},
    {Color::Hex(0xFFFFFF), Color::Hex(0xD0E4E0)},
    {Color::Hex(0x2A2A2A), Color::Hex(0x181818)},
    {Color::Hex(0x2A2A2A), Color::Hex(0x181818)},
    {Color::Hex(0x407EB6), Color::Hex(0x215DA5)},
    {Color::Hex(0xD85152), kClear},
    {Color::Hex(0xFFFFFF), Color::Hex(0xD0E4E0)},
    {Color::Hex(0x407EB6), Color::Hex(0x405EA9)},
    {Color::Hex(0xFFFFFF), Color::Hex(0xD0E4E0)},
    {Color::Hex(0xFFBDC5), Color::Hex(0xFFA7B1)},
    {Color::Hex(0xDAECF4), Color::Hex(0xADD4E0)},
    {Color::Hex(0xFFFFFF), Color::Hex(0xD0E4E0)},
    {kClear, kClear},
    {Color::Hex(0x64BDA5), Color::Hex(0x5B9C94)},
    {Color::Hex(0xE9565A), Color::Hex(0xD3424D)},
}};

/// Which of the masts each hull carries.
constexpr std::array<std::size_t, 9> kMastOfHull{0, 0, 1, 0, 0, 1, 0, 2, 0};

/// The entry at `index`, or at `otherwise` when there is none.
template <class T, std::size_t N>
const T& Pick(const std::array<T, N>& table, int index, int otherwise = 0) {
  // `otherwise` is not checked and must lie within the table. With 16 sails, index 15 gives the
  // last, while 16 and -1 both give entry 0.
  return table[static_cast<std::size_t>(index >= 0 && index < static_cast<int>(N) ? index : otherwise)];
}

int Offset(SKU code, SKU first) { return static_cast<int>(code) - static_cast<int>(first); }
int Hull(SKU boat) { return Offset(boat, SKU::Cosmetic_Boat_0); }
int Sail(SKU sail) { return Offset(sail, SKU::Cosmetic_Sail_0); }
constexpr int kGreen = static_cast<int>(FoodType::Green);

template <std::size_t N>
const Sprite* Worn(const std::array<const Sprite*, N>& table, SKU code, SKU first) {
  // `None` is caught first, because Pick always returns some entry and would dress a bare Gorb.
  return code == SKU::None ? nullptr : Pick(table, Offset(code, first));
}

template <std::size_t N>
const Sprite* Exactly(const std::array<const Sprite*, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

const Sprite* GraphicsReference::GetBoatTail(SKU boat) const { return Pick(_boatTails, Hull(boat)); }
const Sprite* GraphicsReference::GetBoatMid(SKU boat) const { return Pick(_boatMids, Hull(boat)); }
const Sprite* GraphicsReference::GetBoatFront(SKU boat) const { return Pick(_boatFronts, Hull(boat)); }
const Sprite* GraphicsReference::GetBoatOrnament(SKU boat) const { return Pick(_boatOrnaments, Hull(boat)); }

const Sprite* GraphicsReference::GetBoatVMast(SKU boat) const {
  // The exception comes before the table, where hull 6 maps to mast 0. Hulls 2 and 5 share mast 1,
  // and hull 7 alone has mast 2.
  return boat == SKU::Cosmetic_Boat_6 ? nullptr : _verticalMasts[Pick(kMastOfHull, Hull(boat))];
}

const Sprite* GraphicsReference::GetBoatHMast(SKU boat) const {
  return _horizontalMasts[Pick(kMastOfHull, Hull(boat))];
}
const Sprite* GraphicsReference::GetBoatSailOrnament(SKU sail) const { return Pick(_sails, Sail(sail)); }
Color GraphicsReference::GetSailBaseColor(SKU sail) const { return Pick(kSailColors, Sail(sail)).base; }
Color GraphicsReference::GetSailShadowColor(SKU sail) const { return Pick(kSailColors, Sail(sail)).shadow; }

const Sprite* GraphicsReference::GetFoodSprite(SKU food) const {
  // The distance between two families' first codes is taken as the span of each, so all must be
  // spaced alike. `Green_0` lies one span in, which gives family 1 and entry 0, the sprite
  // `Greens-01`.
  const int codesPerFamily = Offset(SKU::Green_0, SKU::Trash_0);
  const int offset = Offset(food, SKU::Trash_0);
  const auto family = static_cast<std::size_t>(offset / codesPerFamily);
  // The sign is tested too, since a small negative offset divides to family 0. A code beyond a
  // family's last food gives null through Exactly.
  return offset >= 0 && family < _foods.size() ? Exactly(_foods[family], offset % codesPerFamily) : nullptr;
}

const Sprite* GraphicsReference::GetFoodTypeIcon(FoodType food) const {
  return Pick(_foodIcons, static_cast<int>(food), kGreen);
}

const Sprite* GraphicsReference::GetFoodTabOnIcon(FoodType food) const {
  return Pick(_foodTabsOn, static_cast<int>(food), kGreen);
}

const Sprite* GraphicsReference::GetFoodTabOffIcon(FoodType food) const {
  return Pick(_foodTabsOff, static_cast<int>(food), kGreen);
}

const std::string& GraphicsReference::GetFoodColorTxtCode(FoodType food) const {
  // The table holds addresses, so the reference returned is to the member string and outlives the
  // temporary array.
  return *Pick(std::array{&TrashColorCode, &GreenColorCode, &MeatColorCode, &SeafoodColorCode}, static_cast<int>(food));
}

Color GraphicsReference::GetFoodBarColor(FoodType food) const {
  return Pick(std::array{TrashBarColor, GreenBarColor, MeatBarColor, SeafoodBarColor}, static_cast<int>(food));
}

Color GraphicsReference::GetFeedBarColorForFillPercent(float normalizedFill) const {
  // A fill of 0.69 is grey, 0.7 up to just under 1 is green, and a full or overfull bar is yellow.
  if (normalizedFill < 0.7f) return ItemSlotGrayBar;
  return normalizedFill < 1 ? FillBarGreen : FillBarYellow;
}

const Sprite* GraphicsReference::GetHeadCosmetic(SKU cos) const { return Worn(_hats, cos, SKU::Cosmetic_Head_0); }
const Sprite* GraphicsReference::GetCosmeticTorso(SKU cos) const { return Worn(_torsos, cos, SKU::Cosmetic_Body_0); }
const Sprite* GraphicsReference::GetCosmeticRightArm(SKU cos) const {
  return Worn(_rightArms, cos, SKU::Cosmetic_Body_0);
}
const Sprite* GraphicsReference::GetCosmeticLeftArm(SKU cos) const {
  return Worn(_leftArms, cos, SKU::Cosmetic_Body_0);
}
const Sprite* GraphicsReference::GetCosmeticTorsoLegs(SKU cos) const {
  return Worn(_torsoLegs, cos, SKU::Cosmetic_Legs_0);
}
const Sprite* GraphicsReference::GetCosmeticRightLeg(SKU cos) const {
  return Worn(_rightLegs, cos, SKU::Cosmetic_Legs_0);
}
const Sprite* GraphicsReference::GetCosmeticLeftLeg(SKU cos) const {
  return Worn(_leftLegs, cos, SKU::Cosmetic_Legs_0);
}
const Sprite* GraphicsReference::GetCosmeticMisc(SKU cos) const { return Worn(_miscs, cos, SKU::Cosmetic_Misc_0); }

const Sprite* GraphicsReference::GetCosmeticIcon(SKU cosmetic) const {
  using enum CosmeticType;
  // Lists the types by code block, which need not be the order of the CosmeticType values.
  static constexpr std::array kInCodeOrder{Gorb_Head, Gorb_Body, Gorb_Legs, Gorb_Misc, Boat_Sail, Boat_Body};
  // Without this, a code just below the head block would divide to block 0 and get the head icon.
  if (cosmetic < SKU::Cosmetic_Head_0) return nullptr;
  const int block = Offset(cosmetic, SKU::Cosmetic_Head_0) / Offset(SKU::Cosmetic_Body_0, SKU::Cosmetic_Head_0);
  // `Cosmetic_Body_0` is one block in and gives Gorb_Body; a code past the sixth block counts as
  // Boat_Body.
  return GetCosmeticTypeIcon(Pick(kInCodeOrder, block, kInCodeOrder.size() - 1));
}

const Sprite* GraphicsReference::GetCosmeticTypeIcon(CosmeticType cos) const {
  return Exactly(_cosmeticIcons, static_cast<int>(cos));
}

const Sprite* GraphicsReference::GetShopSlotIcon(LootType type, int index) const {
  // The index runs from 0 for small to 2 for big; any other gives null.
  if (type == LootType::Gold) return Exactly(std::array{ShopGoldIconSmall, ShopGoldIconMid, ShopGoldIconBig}, index);
  if (type == LootType::Gems) return Exactly(std::array{ShopGemIconSmall, ShopGemIconMid, ShopGemIconBig}, index);
  return nullptr;
}

const Sprite* GraphicsReference::GetAchievementIcon(AchievementType achievement) const {
  switch (achievement) {
    case AchievementType::TrapGorbs: return AchievementGorbsTrappedIcon;
    case AchievementType::GorbVariantSightCount: return AchievementGorbsSightedIcon;
    case AchievementType::DrinkingContestPlayCount: return DrinkingContestIcon;
    case AchievementType::RaidsCompleted:
    case AchievementType::FullBoatRaid: return AchievementRaidsIcon;
    case AchievementType::QuestsCompleted: return AchievementQuestsIcon;
    default: return nullptr;
  }
}

}  // namespace brinewick
