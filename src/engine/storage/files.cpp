/*
 * Reads and replaces whole files through descriptors, and moves unusable ones out of the way. Both
 * readers share one helper, which checks the file that was opened rather than its path. A write
 * fills a temporary file, syncs and closes it, and only then renames it over the target, so the
 * target's name never leads to half-written bytes. Failed reads give nothing; a failed write also
 * leaves its reason in errno.
 */
#include "engine/storage/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "engine/log.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/persistence.h"

namespace brinewick {
namespace {

/// Repeats a read or write until all of `size` bytes have moved.
template <typename Transfer, typename Byte>
bool TransferAll(Transfer transfer, const Descriptor& file, Byte* bytes, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t moved = transfer(file.Number(), bytes + done, size - done);
    // A signal came before anything moved, so the same piece is tried again.
    if (moved < 0 && errno == EINTR) continue;
    // A read gives 0 when the file ends early, as when it has shrunk since its size was taken;
    // that counts as failure.
    if (moved <= 0) return false;
    done += moved;
  }
  return true;
}

/// Makes a rename last through a power cut. Some file systems cannot, and the file is whole either way.
void SyncDirectoryOf(const std::filesystem::path& path) {
  if (const Descriptor directory(path.parent_path(), O_RDONLY | O_DIRECTORY); directory) fsync(directory.Number());
}

/// Reads what `file` opened, if it is a plain file of at most `maxSize` bytes.
std::optional<std::string> ReadOpened(const Descriptor& file, std::size_t maxSize) {
  struct stat status {};
  if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (static_cast<std::size_t>(status.st_size) > maxSize) return std::nullopt;
  std::string bytes(status.st_size, '\0');
  if (!TransferAll(read, file, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize) {
  // O_NONBLOCK keeps the open from waiting forever on a pipe that nobody writes to; ReadOpened
  // then refuses it as not a regular file.
  return ReadOpened(Descriptor(path, O_RDONLY | O_NONBLOCK), maxSize);
}

std::optional<std::string> ReadPlainFile(const std::filesystem::path& path) {
  return ReadOpened(Descriptor(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW), kMaxFileSize);
}

bool IsStray(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::uint64_t ChecksumOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The unsigned type matters: as a signed char, 0xff would widen to all ones and change the upper
  // bits of the hash too.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  constexpr int kAfresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
  // One left by a write that was cut short, or something else of that name, goes first; only a name is removed.
  Descriptor file(temporary, kAfresh);
  if (!file && errno == EEXIST && unlink(temporary.c_str()) == 0) file = Descriptor(temporary, kAfresh);
  // The sync comes before the rename, or a power cut could leave the final name on missing bytes.
  // Close is checked too, since some file systems report a failed write only then.
  if (file && TransferAll(write, file, bytes.data(), bytes.size()) && fsync(file.Number()) == 0 && file.Close() &&
      rename(temporary.c_str(), path.c_str()) == 0) {
    SyncDirectoryOf(path);
    if (PersistWrites()) return true;
  }
  // Kept at once, because unlink and the logging can both change errno.
  const int reason = errno;
  unlink(temporary.c_str());
  Log::Error("Could not write {}: {}. The previous file is unchanged.", path.string(),
             std::generic_category().message(reason));
  errno = reason;
  return false;
}

bool IsLinkToNothing(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at the link itself while exists follows it, so only a link with a missing
  // target passes both.
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
         !std::filesystem::exists(path, error) && !error;
}

std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view label) {
  std::error_code error;
  std::filesystem::path aside;
  int number = 0;
  do {
    // If save.unreadable-1 is taken, save.unreadable-2 is tried. A broken link also counts as
    // taken, since rename would replace it.
    aside = fmt::format("{}.{}-{}", path.string(), label, ++number);
  } while (std::filesystem::exists(std::filesystem::symlink_status(aside, error)));
  std::filesystem::rename(path, aside, error);
  if (error) {
    Log::Error("{} could not be set aside: {}.", path.string(), error.message());
    return {};
  }
  return aside;
}

SetAsideFile SetAside(const std::filesystem::path& path) {
  const std::filesystem::path aside = KeepAside(path, "unreadable");
  if (!aside.empty())
    Log::Warning("{} cannot be read. It has been set aside as {}.", path.string(), aside.filename().string());
  return {path, aside};
}

}  // namespace brinewick
