/*
 * Rolls the kinds of special raids without putting them back: the weighted distribution is the
 * full stock, and RolledSpecialMaps lists what has been taken from it. Draws go on until seven
 * kinds are listed, and then the sequence starts over. The list is kept as text in the settings
 * between runs, beside the day of the last special raid.
 */
#include "core/game_manager.h"
#include "core/lists.h"
#include "core/stored_time.h"
#include "core/text_numbers.h"
#include "engine/log.h"

namespace brinewick {
namespace {

constexpr std::string_view kSequenceKey = "lastSpecialMaps";
constexpr StoredDay kLastRaidDay("lastSpecialRaidDay");
constexpr std::size_t kSequenceLength = 7;

/// What the sequence still holds. The tutorial's kind is last, where no draw reaches it.
std::vector<LootType> RemainingKinds(const std::vector<LootType>& rolled) {
  std::vector<LootType> remaining;
  for (const auto& [kind, weight] : GorbTools::specialRaidsDistribution)
    remaining.insert(remaining.end(), weight, kind);
  // A kind of weight 2 is in the stock twice, so one roll leaves one copy and a second roll leaves
  // none.
  for (const LootType kind : rolled) EraseFirst(remaining, kind);
  return remaining;
}

void StoreSequence(const std::vector<LootType>& rolled) {
  std::string text;
  // A comma follows each number, so 3 and 5 become "3,5,". On loading, the empty last piece turns
  // into -1, and values that match no kind in the stock are left out.
  for (const LootType kind : rolled) text += fmt::format("{},", static_cast<int>(kind));
  Host::Get().settings.SetString(kSequenceKey, text);
}

}  // namespace

void GameManager::LoadLastSpecialMaps() {
  const std::string text = Host::Get().settings.GetString(kSequenceKey, "-1");
  const std::vector<LootType> kinds = RemainingKinds({LootType::Tutorial});
  RolledSpecialMaps.clear();
  for (const std::string_view piece : Split(text, ',')) {
    const auto kind = static_cast<LootType>(ParseNumber<int>(piece).value_or(-1));
    if (Contains(kinds, kind)) RolledSpecialMaps.push_back(kind);
  }
  Log::Info("loaded cur special maps, count: {}", RolledSpecialMaps.size());
}

// True also when no day is stored, which is how a restarted sequence leaves it.
bool GameManager::isLastSpecialRaidValid() const { return kLastRaidDay.IsBeforeToday(); }

void GameManager::GenerateNewSpecialMap() {
  // With seven listed, this call only empties the sequence; the next call makes the first draw.
  if (RolledSpecialMaps.size() >= kSequenceLength) return RestartSpecialMapsSequence();
  RolledSpecialMaps.push_back(PickAnyButLast(RemainingKinds(RolledSpecialMaps)));
  StoreSequence(RolledSpecialMaps);
  SaveSettings();
}

void GameManager::RestartSpecialMapsSequence() {
  RolledSpecialMaps.clear();
  StoreSequence(RolledSpecialMaps);
  kLastRaidDay.Clear();
  SaveSettings();
}

void GameManager::SaveCurSpecialRaidDay() {
  kLastRaidDay.SetToToday();
  SaveSettings();
}

// Changes the list in memory only; the next draw stores it with the rest. While listed, the
// tutorial counts towards the seven.
void GameManager::AddTutorialToSpecialMaps(LootType tutorial) {
  if (tutorial != LootType::Tutorial)
    return Log::Error("Tried to add a special map other than tutorial from a special function.");
  if (Contains(RolledSpecialMaps, tutorial)) return Log::Error("Rollspecialmaps contains tuto");
  RolledSpecialMaps.push_back(tutorial);
  Log::Warning("Added tuto map to special raids");
}

void GameManager::RemoveFromSpecialMaps(LootType tutorial) {
  if (tutorial != LootType::Tutorial) return Log::Error("tried to remove a special map other than tutorial.");
  if (EraseFirst(RolledSpecialMaps, tutorial)) Log::Warning("Removed tutorial map from special raids");
}

// Fits only while the stock has a copy left: a kind of weight 1 that was already rolled is
// refused.
void GameManager::AddToSpecialMaps(LootType type) {
  if (!Contains(RemainingKinds(RolledSpecialMaps), type))
    return Log::Warning("Couldnt fit special raid of type {}", NameOf(type));
  RolledSpecialMaps.push_back(type);
  Log::Info("Added {} to sepcial maps list.", NameOf(type));
}

}  // namespace brinewick
