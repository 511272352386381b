/*
 * Makes a new directory under a unique name and deletes it, contents included, with the object.
 */
#include "playtest/scratch/temporary_directory.h"

#include <unistd.h>

#include <cstdlib>

namespace brinewick {

TemporaryDirectory::TemporaryDirectory()
    : TemporaryDirectory(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path()) {}

TemporaryDirectory::TemporaryDirectory(const std::filesystem::path& parent) {
  std::string pattern = parent / "brinewick-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // With an error code remove_all reports failure without throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace brinewick
