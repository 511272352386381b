/*
 * Fills, saves and renews the market's list of offers. The list and the time of its last reroll
 * are stored as two settings; loading restores the list while that time is recent enough and
 * rerolls it otherwise. Consuming an offer takes it out of the list and saves the list at once, so
 * the offer does not come back with the next load.
 */
#include "core/game_manager.h"
#include "core/gorb_tools.h"
#include "core/lists.h"
#include "core/serialization.h"
#include "core/stored_time.h"
#include "engine/log.h"

namespace brinewick {
namespace {

constexpr std::string_view kListKey = kStoredKeyOf<PromoItem>;
constexpr std::string_view kStampKey = "lastPromoListStamp";
constexpr std::size_t kPromoCount = 15;
constexpr float kSecondGorbChance = 0.05f;
constexpr float kSecondCosmeticChance = 0.1f;
constexpr int kFoodFamilies = 4;
constexpr int kLargestPromoStack = 10;

}  // namespace

void GameManager::LoadMarketPromos() {
  const std::string blob = Host::Get().settings.GetString(kListKey, "");
  if (blob.empty() || SecsToMarketRefresh() <= 0) return RerollPromos();
  MarketPromoList = BlobToObjectList<PromoItem>(blob);
}

std::int64_t GameManager::SecsToMarketRefresh() const {
  if (const std::optional<std::int64_t> stamp = ReadStoredStamp(kStampKey)) {
    return std::max<std::int64_t>(0, *stamp + GorbTools::secsForMarketRefresh - CurTimestampInSecs());
  }
  Log::Error("Failed to parse last market stamp.");
  // Zero means due, so a missing or unreadable stamp makes LoadMarketPromos reroll and write a new
  // one.
  return 0;
}

// Starts with one Gorb and one cosmetic, adds a second of each by chance, then fills up with food
// to 15 entries: 13 foods with no extras, 11 with both, and more when no unowned cosmetic is
// found.
void GameManager::RerollPromos() {
  MarketPromoList.clear();
  const bool secondGorb = Host::Get().random.Value() < kSecondGorbChance;
  const bool secondCosmetic = Host::Get().random.Value() < kSecondCosmeticChance;
  AddGorbToPromos();
  AddCosmeticToPromos();
  if (secondGorb) AddGorbToPromos();
  if (secondCosmetic) AddCosmeticToPromos();
  while (MarketPromoList.size() < kPromoCount) AddFoodToPromos();
  Log::Info("Market promos rerolled, num of items: {}", MarketPromoList.size());
  Host::Get().settings.SetString(kStampKey, std::to_string(CurTimestampInSecs()));
  SavePromos();
}

void GameManager::AddGorbToPromos() {
  const GorbPtr gorb = RollGorb(GorbTools::GetRandGorbCode(GetMaxUnlockedMap()), GorbState::OnMarket);
  MarketPromoList.push_back(std::make_shared<PromoItem>(gorb, true));
}

void GameManager::AddCosmeticToPromos() {
  const SKU code = GetRandCosmeticNotOwned();
  if (code == SKU::None) return AddFoodToPromos();
  MarketPromoList.push_back(
      std::make_shared<PromoItem>(std::make_shared<Cosmetic>(code), !FindCosmetic(code)->PaidWithGold));
}

void GameManager::AddFoodToPromos() {
  const int families = std::min(GorbTools::WorldNumber(GetMaxUnlockedMap()), kFoodFamilies);
  // Range leaves out its upper bound: world number 2 gives families 0 and 1, and from 4 on the
  // choice stays at 0 to 3.
  const SKU code = GorbTools::GetRandFoodLoot(static_cast<LootType>(Host::Get().random.Range(0, families)));
  const int units = Host::Get().random.Range(1, kLargestPromoStack + 1);
  MarketPromoList.push_back(std::make_shared<PromoItem>(std::make_shared<Food>(Guid::New(), code, units), false));
}

void GameManager::ConsumePromoItem(const PromoItem& itemToConsume, ItemType type) {
  // Matched by address, so an equal offer that is not this very object is left alone.
  const auto promo = std::find_if(MarketPromoList.begin(), MarketPromoList.end(),
                                  [&](const PromoPtr& each) { return each.get() == &itemToConsume; });
  if (promo == MarketPromoList.end()) return;
  const Action action(*this);
  const auto* gorb = dynamic_cast<const Gorb*>(itemToConsume.itemRef.get());
  // Comes before the erase, which may destroy the item that `gorb` points to.
  if (type == ItemType::Gorb && gorb) gameData.AddGorbSighted(*gorb, false);
  MarketPromoList.erase(promo);
  SavePromos();
  SaveGameFile();
}

void GameManager::SavePromos() {
  Host::Get().settings.SetString(kListKey, ObjectListToBlob(MarketPromoList));
  SaveSettings();
}

}  // namespace brinewick
