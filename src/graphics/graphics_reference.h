#pragma once

#include <array>
#include <string>

#include "core/enums.h"
#include "core/sku.h"
#include "engine/render/line_renderer.h"
#include "graphics/gorb_parts.h"
#include "graphics/interface_sprites.h"
#include "text/food_families.h"

namespace brinewick {

/// Every sprite and colour that the views draw with. All names are looked up once, when it is made.
/// A code that a look-up does not know gives the first sprite of its kind, unless it says otherwise.
class GraphicsReference : public InterfaceSprites, public GorbParts {
 public:
  GraphicsReference();

  const Sprite* GetBoatTail(SKU boat) const;
  const Sprite* GetBoatMid(SKU boat) const;
  const Sprite* GetBoatFront(SKU boat) const;
  const Sprite* GetBoatOrnament(SKU boat) const;
  /// Null for the hull that has no mast.
  const Sprite* GetBoatVMast(SKU boat) const;
  const Sprite* GetBoatHMast(SKU boat) const;
  const Sprite* GetBoatSailOrnament(SKU sail) const;
  Color GetSailBaseColor(SKU sail) const;
  Color GetSailShadowColor(SKU sail) const;

  /// Null for anything but a food.
  const Sprite* GetFoodSprite(SKU food) const;
  // An unknown family gets the green icons and the trash colour.
  const Sprite* GetFoodTypeIcon(FoodType food) const;
  const Sprite* GetFoodTabOnIcon(FoodType food) const;
  const Sprite* GetFoodTabOffIcon(FoodType food) const;
  const std::string& GetFoodColorTxtCode(FoodType food) const;
  Color GetFoodBarColor(FoodType food) const;
  Color GetFeedBarColorForFillPercent(float normalizedFill) const;

  // Null for `SKU::None`.
  const Sprite* GetHeadCosmetic(SKU cos) const;
  const Sprite* GetCosmeticTorso(SKU cos) const;
  const Sprite* GetCosmeticRightArm(SKU cos) const;
  const Sprite* GetCosmeticLeftArm(SKU cos) const;
  const Sprite* GetCosmeticTorsoLegs(SKU cos) const;
  const Sprite* GetCosmeticRightLeg(SKU cos) const;
  const Sprite* GetCosmeticLeftLeg(SKU cos) const;
  const Sprite* GetCosmeticMisc(SKU cos) const;

  // Null where there is no such icon.
  const Sprite* GetCosmeticIcon(SKU cosmetic) const;
  const Sprite* GetCosmeticTypeIcon(CosmeticType cos) const;
  const Sprite* GetShopSlotIcon(LootType type, int index) const;
  const Sprite* GetAchievementIcon(AchievementType achievement) const;

  Color LightGrayTxt = Color::Hex(0xCED9D7);
  Color MediumGrayTxt = Color::Hex(0x94B0AD);
  Color TopTabBgOn = Color::Hex(0xEAEFEE);
  Color ItemSlotGrayBar = Color::Hex(0x6D7889);
  Color ItemSlotYellowBar = Color::Hex(0xF4AC6C);
  Color ItemSlotGreenBar = Color::Hex(0x95D773);
  Color DarkBlueTxt = Color::Hex(0x1E3252);
  Color YellowEnergyTxt = Color::Hex(0x6D7889);
  Color TrashBarColor = Color::Hex(0xB18366);
  Color GreenBarColor = Color::Hex(0x79C572);
  Color MeatBarColor = Color::Hex(0xD65151);
  Color SeafoodBarColor = Color::Hex(0xF29B8C);
  Color GrayCarouselDot = Color::Hex(0xC4D3CF);
  Color PanelBottomBtnDarkGreen = Color::Hex(0x3C8372);
  Color FillBarGreen = Color::Hex(0x31A49F);
  Color FillBarYellow = Color::Hex(0xE28837);
  Color HalfTransparency = Color::Hex(0xFFFFFF, 0.5f);
  Color SwapBtnBlue = Color::Hex(0x66AEC9);
  Color SwapBtnYellow = Color::Hex(0xFCCE66);
  std::string TrashColorCode = "<color=#B18366>";
  std::string GreenColorCode = "<color=#79C572>";
  std::string MeatColorCode = "<color=#D65151>";
  std::string SeafoodColorCode = "<color=#F29B8C>";
  Vec3 FoodOnSlotScale{0.37f, 0.37f, 0.37f};
  const Sprite* BoatSpecial00 = GetSprite("Special_0000");
  LineMaterial MapSolidLineMat{Color::Hex(0xFFF4E2)};
  LineMaterial MapDashedLineMat{Color::Hex(0xFFF4E2, 0.7f), 0.4f, 0.45f};

 private:
  /// Looks every sprite up by its name, once, as the store is made.
  void AssignAtlasRefs();

  template <std::size_t N>
  using Sprites = std::array<const Sprite*, N>;

  Sprites<9> _boatTails, _boatMids, _boatFronts, _boatOrnaments;
  Sprites<3> _verticalMasts, _horizontalMasts;
  Sprites<16> _sails;
  std::array<Sprites<kFoodsInFamily>, 4> _foods;
  Sprites<4> _foodIcons, _foodTabsOn, _foodTabsOff;
  Sprites<6> _cosmeticIcons;
  Sprites<21> _hats;
  Sprites<15> _torsos, _rightArms, _leftArms;
  Sprites<16> _torsoLegs, _rightLegs, _leftLegs;
  Sprites<15> _miscs;
};

/// The one store, made on first use. It belongs to no scene.
const GraphicsReference& Art();

}  // namespace brinewick
