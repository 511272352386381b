/*
 * Changes how an owned item looks or what it is called. Both methods check the request first, then
 * write to the item and save, so a refusal returns false and leaves the item as it was.
 */
#include <algorithm>

#include "core/game_manager.h"

namespace brinewick {
namespace {

/// Where the item of that id wears a cosmetic of that type; null when it is not owned or has no such place.
SKU* PlaceFor(CosmeticType type, const GameData& data, Guid id) {
  const GorbPtr gorb = data.gorbInventory.Get(id);
  const BoatPtr boat = data.boatInventory.Get(id);
  switch (type) {
    case CosmeticType::Gorb_Head: return gorb ? &gorb->headCosmetic : nullptr;
    case CosmeticType::Gorb_Body: return gorb ? &gorb->bodyCosmetic : nullptr;
    case CosmeticType::Gorb_Legs: return gorb ? &gorb->legsCosmetic : nullptr;
    case CosmeticType::Gorb_Misc: return gorb ? &gorb->miscCosmetic : nullptr;
    case CosmeticType::Boat_Body: return boat ? &boat->boatCosmetic : nullptr;
    case CosmeticType::Boat_Sail: return boat ? &boat->sailCosmetic : nullptr;
    default: return nullptr;
  }
}

std::ptrdiff_t CountCharacters(std::string_view utf8) {
  // Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the others counts code points:
  // `é` is 0xC3 0xA9, two bytes, and counts as one.
  return std::count_if(utf8.begin(), utf8.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

bool GameManager::TrySetCosmetic(CosmeticType type, SKU cosmetic, Guid itemId, bool remove) {
  if (remove) cosmetic = SKU::None;
  SKU* place = PlaceFor(type, gameData, itemId);
  // A place is found only for the six types that `PlaceFor` handles, so `at` is not reached with
  // `None`. Taking a cosmetic off needs no look-up.
  if (!place || (cosmetic != SKU::None && !cosmeticReference.at(type).contains(cosmetic))) return false;
  *place = cosmetic;
  SaveGameFile();
  return true;
}

bool GameManager::TrySetNewItemName(UniqueItem& item, std::string_view newName) {
  if (newName.empty() || CountCharacters(newName) > GorbTools::kMaxNameLength) return false;
  item.SetNewItemName(std::string(newName));
  SaveGameFile();
  return true;
}

}  // namespace brinewick
