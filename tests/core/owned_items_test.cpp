/*
 * Checks how owned things compare, how a Gorb's energy is bounded, how new boats and traps begin
 * and how an offer gets its price. The objects are built directly from catalogue codes instead of
 * being played for, so a test depends on the constructors and operators alone. Equality follows
 * the static type of the operands, which is why some comparisons cast to a base class first. The
 * pricing test also reads the warnings that building an offer logs.
 */
#include "core/game_test.h"
#include "core/records.h"

namespace brinewick {
namespace {

using OwnedItemsTest = GameTest;

// The coats of a race share its code, so comparing two of them could only mislead.
static_assert(!std::equality_comparable<GorbObjectVariant>);

TEST_F(OwnedItemsTest, ThingsWithoutAnIdentityAreTheSameByTheirCode) {
  FoodObject cheap;
  cheap.SKUcode = SKU::Trash_3;
  FoodObject rich = cheap;
  rich.energyValue = 90;
  CosmeticObject hat;
  hat.SKUcode = SKU::Trash_3;
  EXPECT_EQ(cheap, rich);
  EXPECT_EQ(static_cast<const GenericObject&>(cheap), static_cast<const GenericObject&>(hat));

  // The relabelled copy keeps the Guid and the stack of 3 and changes only its code. As Food the
  // two stay equal, while as GenericItem, which goes by the code, they differ. The two Gorbs below
  // show the reverse: own Guids, one code.
  const Food meat(Guid::New(), SKU::Meat_1, 3);
  Food relabelled = meat;
  relabelled.OverrideSKU(SKU::Green_2);
  const Gorb sven(Guid::New(), SKU::Gorb_4, "Sven", GorbVariant::A, GorbState::OnStorage);
  const Gorb astrid(Guid::New(), SKU::Gorb_4, "Astrid", GorbVariant::A, GorbState::OnStorage);
  EXPECT_EQ(meat, relabelled);
  EXPECT_NE(static_cast<const GenericItem&>(meat), static_cast<const GenericItem&>(relabelled));
  EXPECT_NE(sven, astrid);
  EXPECT_EQ(static_cast<const GenericItem&>(sven), static_cast<const GenericItem&>(astrid));
  EXPECT_EQ(Cosmetic(SKU::Cosmetic_Head_2), Cosmetic(SKU::Cosmetic_Head_2));

  // A bounty is the same when it asks the same kind of thing for the same reward; a goal when it asks as much.
  const QuestItem apples{ItemType::Food, SKU::Green_1, 5, LootType::Gold, 30};
  // Fish differs from apples in code and amount, 9 against 5, and still equals it, since the item
  // type and the 30 gold match. Changing only Gold to Gems breaks the equality.
  const QuestItem fish{ItemType::Food, SKU::Seafood_4, 9, LootType::Gold, 30};
  EXPECT_EQ(apples, fish);
  EXPECT_NE(apples, (QuestItem{ItemType::Food, SKU::Green_1, 5, LootType::Gems, 30}));
  const AchievementItem gold{AchievementType::RaidsCompleted, 10, LootType::Gold, 50};
  const AchievementItem hat10{AchievementType::RaidsCompleted, 10, LootType::HeadCosmetic, 1, SKU::Cosmetic_Head_4};
  EXPECT_EQ(gold, hat10);
  EXPECT_NE(gold, (AchievementItem{AchievementType::RaidsCompleted, 20, LootType::Gold, 50}));
}

TEST_F(OwnedItemsTest, EnergyStaysWithinWhatTheKindHolds) {
  const int most = Catalogue::gorbReference.at(SKU::Gorb_0).maxEnergy;
  // Each row is energy, change and expected result: 20 - 50 stops at 0, 20 + 500 stops at the
  // catalogue's maximum, and 20 + 30 gives a plain 50. INT32_MIN is there because code that
  // negates the change would overflow on it.
  const std::array<int, 3> kCases[] = {{20, -50, 0}, {20, 500, most}, {20, 30, 50}, {0, INT32_MIN, 0}};
  for (const auto& [energy, change, expected] : kCases) {
    Gorb gorb(Guid::New(), SKU::Gorb_0, "Ulf", GorbVariant::B, GorbState::OnStorage);
    gorb.curEnergyPoints = energy;
    gorb.AddEnergyPts(change);
    EXPECT_EQ(gorb.curEnergyPoints, expected) << energy << " + " << change;
  }
}

TEST_F(OwnedItemsTest, NewBoatsAndTrapsStandEmpty) {
  const Boat boat(Guid::New(), "");
  EXPECT_FALSE(boat.itemName.empty());
  // A boat carries the same code as the first kind of Gorb, so systemType, not SKUcode, tells what
  // it is.
  EXPECT_EQ(boat.SKUcode, SKU::Gorb_0);
  EXPECT_EQ(boat.systemType, SystemType::Boat);
  EXPECT_EQ(boat.systemState, SystemState::Empty);
  EXPECT_EQ(boat.seats, 1);
  EXPECT_EQ(boat.boatCosmetic, SKU::None);
  EXPECT_EQ(boat.sailCosmetic, SKU::None);
  EXPECT_EQ(boat.lootedCosmetic, SKU::None);
  EXPECT_EQ(boat.lootedGorb, nullptr);

  const Guid id = Guid::New();
  const Trap trap(id);
  EXPECT_EQ(trap.UniqueID, id);
  EXPECT_EQ(trap.systemType, SystemType::Trap);
  EXPECT_EQ(trap.systemState, SystemState::Empty);
  EXPECT_TRUE(trap.gorbOnTrap.IsEmpty());
  EXPECT_TRUE(trap.itemName.empty());
}

TEST_F(OwnedItemsTest, AnOfferIsPricedByTheKindOfItsItem) {
  const auto food = std::make_shared<Food>(Guid::New(), SKU::Meat_2, 4);
  const auto gorb = std::make_shared<Gorb>(Guid::New(), SKU::Gorb_14, "Bjorn", GorbVariant::A, GorbState::OnMarket);
  // Warnings logged so far are dropped, so that the first case sees only its own.
  TakeWarnings();
  const struct {
    ItemPtr item;
    bool inGems;
    int price;
    std::vector<std::string> warnings;
  } kCases[] = {
      {food, false, GorbTools::GetGoldToBuyFoodStack(*food), {}},
      {food, true, GorbTools::GetGoldToBuyFoodStack(*food), {"Trying to generate a food promo paid with gems!"}},
      {gorb, true, 21, {}},
      {gorb, false, 21, {"Trying to generate a gorb promo not paid with gems!"}},
      {std::make_shared<Cosmetic>(SKU::Cosmetic_Head_18), true, 20, {}},
      {std::make_shared<Cosmetic>(SKU::Cosmetic_Head_18),
       false,
       20,
       {"Trying to generate a cosmetic promo not paid with gems!"}},
      {std::make_shared<Cosmetic>(SKU::Cosmetic_Head_1),
       false,
       50,
       {"Trying to generate a cosmetic promo not paid with gems!"}},
      {std::make_shared<Cosmetic>(SKU::World_2), true, 0, {}},
  };
  // The currency flag never alters the price in these cases, only the warning: the same hat costs
  // 20 either way.
  for (const auto& [item, inGems, price, warnings] : kCases) {
    const PromoItem promo(item, inGems);
    EXPECT_EQ(promo.price, price) << NameOf(item->SKUcode);
    EXPECT_EQ(promo.itemRef, item);
    EXPECT_EQ(TakeWarnings(), warnings) << NameOf(item->SKUcode);
  }
}

}  // namespace
}  // namespace brinewick
