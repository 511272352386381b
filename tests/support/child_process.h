#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brinewick {

/// A program of this build, by its name.
std::filesystem::path BuiltProgram(const char* name);

/// A running program with its input and output on pipes. It is killed with this object.
class ChildProcess {
 public:
  enum class Errors { Shown, WithOutput };

  /// The first word is the program, which is looked for on the path.
  explicit ChildProcess(const std::vector<std::string>& words, Errors errors = Errors::Shown);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  /// None once the program has closed its output.
  std::optional<std::string> ReadLine();
  std::vector<std::string> ReadAllLines();
  void Signal(int signal) const;
  /// Closes its input and waits for it. Gives the exit code, or 128 and the signal that ended it.
  int Finish();

 private:
  int _id = 0;
  std::FILE* _input = nullptr;
  std::FILE* _output = nullptr;
  std::optional<int> _exitCode;
};

}  // namespace brinewick
