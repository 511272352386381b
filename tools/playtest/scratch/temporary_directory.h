#pragma once

#include <filesystem>

namespace brinewick {

/// A fresh directory that goes with the object.
class TemporaryDirectory {
 public:
  /// In memory where the system offers that, because every save waits for the disk.
  TemporaryDirectory();
  explicit TemporaryDirectory(const std::filesystem::path& parent);
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace brinewick
