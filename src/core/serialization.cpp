/*
 * Turns the village and the lists of records into sealed bytes and back. Encode writes a value
 * through an archive and seals it; Decode undoes the seal, reads the value and checks that it
 * makes sense. The village stays as bytes, while lists go on through BytesToBlob to become text
 * for the settings. Unreadable input travels as UnreadableData until BlobToObjectList or
 * IsReadableList catches it.
 */
#include "core/serialization.h"

#include <zlib.h>

#include "core/fields.h"
#include "core/soundness.h"
#include "core/text_numbers.h"
#include "engine/log.h"

namespace brinewick {
namespace {

// Unseal skips sizeof header bytes to reach the payload, so this size must equal what the archive
// writes for the two fields.
struct SealHeader {
  std::uint32_t length;
  std::uint32_t checksum;
};

std::uint32_t ChecksumOf(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

template <class T>
std::string Encode(std::string_view kind, const T& value) {
  Archive archive;
  // An archive that writes leaves the value as it is.
  Transfer(archive, const_cast<T&>(value));
  return Seal(kind, archive.Written());
}

template <class T>
T Decode(std::string_view kind, std::string_view bytes) {
  Archive archive(Unseal(kind, bytes));
  T value;
  Transfer(archive, value);
  // The checksum shows only that the bytes are those once written, not that the codes in them
  // still exist.
  if (!IsSound(value)) throw UnreadableData("The data names something that does not exist.");
  return value;
}

}  // namespace

std::string Seal(std::string_view kind, std::string_view payload) {
  SealHeader header{static_cast<std::uint32_t>(payload.size()), ChecksumOf(payload)};
  Archive archive;
  Transfer(archive, header);
  return std::string(kind).append(archive.Written()).append(payload);
}

// The result is a view into bytes, which must outlive it.
std::string_view Unseal(std::string_view kind, std::string_view bytes) {
  if (!bytes.starts_with(kind)) throw UnreadableData("The data is of another kind.");
  SealHeader header{};
  Archive archive(bytes.substr(kind.size()));
  Transfer(archive, header);
  // Takes fewer bytes when the data was cut short: if the header says 100 and 60 are left, the
  // sizes differ and the data is refused.
  const std::string_view payload = bytes.substr(kind.size() + sizeof header, header.length);
  if (payload.size() != header.length || ChecksumOf(payload) != header.checksum) {
    throw UnreadableData("The data does not match its checksum.");
  }
  return payload;
}

std::string EncodeGameData(const GameData& data) { return Encode(kSealOf<GameData>, data); }

GameData DecodeGameData(std::string_view bytes) { return Decode<GameData>(kSealOf<GameData>, bytes); }

std::string BytesToBlob(std::string_view bytes) {
  std::string blob;
  // As unsigned char a byte of 0xFF becomes 255 and not -1.
  for (const unsigned char byte : bytes) blob.append(std::to_string(byte)).push_back(',');
  return blob;
}

std::string BlobToBytes(std::string_view blob) {
  std::vector<std::string_view> pieces = Split(blob, ',');
  // A comma follows every number, so the last piece holds nothing. In a text cut off inside a
  // number it is the broken rest, and the length in the seal then shows the loss.
  pieces.pop_back();
  std::string bytes;
  for (const std::string_view piece : pieces) {
    const std::optional<std::uint8_t> byte = ParseNumber<std::uint8_t>(piece);
    if (!byte) throw UnreadableData("A piece of the text is not a byte.");
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

template <class Record>
std::string ObjectListToBlob(const std::vector<std::shared_ptr<Record>>& list) {
  return BytesToBlob(Encode(kSealOf<Record>, list));
}

template <class Record>
std::vector<std::shared_ptr<Record>> BlobToObjectList(std::string_view blob) {
  try {
    return Decode<std::vector<std::shared_ptr<Record>>>(kSealOf<Record>, BlobToBytes(blob));
  } catch (const UnreadableData& problem) {
    Log::Error("Failed to read the stored list \"{}\". {}", kSealOf<Record>, problem.what());
    return {};
  }
}

// The header only declares these templates, so a new kind of record needs its lines here to link,
// besides its seal, its stored key and a place in StoredListsAreReadable.
template std::string ObjectListToBlob(const std::vector<PromoPtr>&);
template std::string ObjectListToBlob(const std::vector<QuestPtr>&);
template std::string ObjectListToBlob(const std::vector<AchievementPtr>&);
template std::string ObjectListToBlob(const std::vector<DailyRewardPtr>&);
template std::vector<PromoPtr> BlobToObjectList(std::string_view);
template std::vector<QuestPtr> BlobToObjectList(std::string_view);
template std::vector<AchievementPtr> BlobToObjectList(std::string_view);
template std::vector<DailyRewardPtr> BlobToObjectList(std::string_view);

template <class Record>
bool IsReadableList(const std::map<std::string, std::variant<int, std::string>, std::less<>>& values) {
  const auto entry = values.find(kStoredKeyOf<Record>);
  if (entry == values.end()) return true;
  const std::string* blob = std::get_if<std::string>(&entry->second);
  // A setting that is not a text counts as readable too.
  if (!blob || blob->empty()) return true;
  try {
    // The list itself is dropped: what matters is whether reading it throws.
    Decode<std::vector<std::shared_ptr<Record>>>(kSealOf<Record>, BlobToBytes(*blob));
    return true;
  } catch (const UnreadableData&) {
    return false;
  }
}

bool StoredListsAreReadable(const std::map<std::string, std::variant<int, std::string>, std::less<>>& values) {
  return IsReadableList<PromoItem>(values) && IsReadableList<QuestItem>(values) &&
         IsReadableList<AchievementItem>(values) && IsReadableList<DailyRewardItem>(values);
}

}  // namespace brinewick
