#include "core/serialization.h"
#include "fuzz/fuzz_game.h"

namespace brinewick {
namespace {

/// The input is tried as the stored text, and sealed as a list's payload.
template <class Record>
bool TryAs(std::vector<std::shared_ptr<Record>>& list, std::string_view input) {
  BlobToObjectList<Record>(input);
  list = BlobToObjectList<Record>(BytesToBlob(Seal(kSealOf<Record>, input)));
  return !list.empty();
}

}  // namespace

void Fuzz(std::string_view input) {
  GameManager& game = FuzzedGame();
  bool accepted = TryAs(game.MarketPromoList, input);
  accepted |= TryAs(game.curQuests, input);
  accepted |= TryAs(game.achievementList, input);
  accepted |= TryAs(game.curDailyRewardsRolled, input);
  if (!accepted) return;
  game.LoadGameFile(true);
  PlayOn();
}

}  // namespace brinewick
