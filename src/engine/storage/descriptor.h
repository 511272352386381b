/*
 * Owns one operating system file number, which moves hand on and closing gives up, with -1
 * standing for none held.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace brinewick {

/// An open file of the operating system, closed when it goes.
class Descriptor {
 public:
  // O_CLOEXEC keeps the file from programs started later; the mode matters only when O_CREAT makes
  // a file.
  Descriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      _number = std::exchange(other._number, -1);
    }
    return *this;
  }

  explicit operator bool() const { return _number >= 0; }
  int Number() const { return _number; }
  // The number is forgotten before it is closed, so the destructor cannot close it again after the
  // system has reused it.
  bool Close() { return _number >= 0 && close(std::exchange(_number, -1)) == 0; }

 private:
  int _number;
};

}  // namespace brinewick
