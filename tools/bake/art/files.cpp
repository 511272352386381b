/*
 * Reads and writes whole files as raw bytes; a write takes its final name only by renaming a
 * finished partial.
 */
#include "art/files.h"

#include <fstream>
#include <sstream>

namespace brinewick {

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteBaked(const std::filesystem::path& file, std::string_view bytes) {
  const std::string partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffered bytes, so a late failure is seen by the check below, before the
  // rename.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  std::filesystem::rename(partial, file);
}

}  // namespace brinewick
