#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "core/archive.h"
#include "core/game_data.h"
#include "core/records.h"

namespace brinewick {

/// Puts a header before `payload`: what kind of thing it is, its length and its checksum.
std::string Seal(std::string_view kind, std::string_view payload);
/// The payload that `Seal` was given. Bytes after it are ignored. Throws `UnreadableData`.
std::string_view Unseal(std::string_view kind, std::string_view bytes);

/// The kind under which each stored thing is sealed. The digit is the version of its layout.
template <class T>
inline constexpr std::string_view kSealOf;
template <>
inline constexpr std::string_view kSealOf<GameData> = "Brinewick village 1";
template <>
inline constexpr std::string_view kSealOf<PromoItem> = "promos 1";
template <>
inline constexpr std::string_view kSealOf<QuestItem> = "quests 1";
template <>
inline constexpr std::string_view kSealOf<AchievementItem> = "achievements 1";
template <>
inline constexpr std::string_view kSealOf<DailyRewardItem> = "dailies 1";

/// The stored setting that holds each kind of list.
template <class Record>
inline constexpr std::string_view kStoredKeyOf;
template <>
inline constexpr std::string_view kStoredKeyOf<PromoItem> = "lastPromoList";
template <>
inline constexpr std::string_view kStoredKeyOf<QuestItem> = "LastQuestBlob";
template <>
inline constexpr std::string_view kStoredKeyOf<AchievementItem> = "AchievementBlob";
template <>
inline constexpr std::string_view kStoredKeyOf<DailyRewardItem> = "curDailyRewardsRolled";

std::string EncodeGameData(const GameData& data);
/// Throws `UnreadableData`, also for a state that names what the catalogue or the state itself lacks.
GameData DecodeGameData(std::string_view bytes);

/// Bytes as a stored setting holds them: "0,17,255,".
std::string BytesToBlob(std::string_view bytes);
/// Throws `UnreadableData`.
std::string BlobToBytes(std::string_view blob);

/// For the four kinds of record.
template <class Record>
std::string ObjectListToBlob(const std::vector<std::shared_ptr<Record>>& list);
/// An unreadable text is logged and gives the empty list.
template <class Record>
std::vector<std::shared_ptr<Record>> BlobToObjectList(std::string_view blob);

/// True when each of the four lists that `values` holds can be read; a missing or empty one counts as readable.
bool StoredListsAreReadable(const std::map<std::string, std::variant<int, std::string>, std::less<>>& values);

}  // namespace brinewick
