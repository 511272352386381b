/*
 * Starts another program with its input and output on pipes, and talks to it line by line. The
 * constructor spawns it and keeps the near ends as streams; `Finish` closes the input, waits and
 * stores the exit code. That stored code also tells `Signal` and the destructor that the process
 * is gone.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace brinewick {

std::filesystem::path BuiltProgram(const char* name) {
  // Found beside the running test's own executable, whatever the working directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(const std::vector<std::string>& words, Errors errors) {
  // Writing to a program that has died must fail the test, not end it.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2], output[2];
  // Without O_CLOEXEC the child would inherit the writing end of its own input and never see that
  // input end. The copies made by dup2 do not carry the flag.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  if (errors == Errors::WithOutput) posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const int failure = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  close(input[0]);
  // While this copy stayed open, reading the output would never reach its end.
  close(output[1]);
  if (failure != 0) throw std::runtime_error("Cannot start " + words.front());
  _input = fdopen(input[1], "w");
  _output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
  // Killed first, so that the wait in `Finish` cannot hang.
  Signal(SIGKILL);
  Finish();
  std::fclose(_output);
}

void ChildProcess::WriteLine(const std::string& line) {
  std::fprintf(_input, "%s\n", line.c_str());
  std::fflush(_input);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int letter = std::getc(_output); letter != EOF; letter = std::getc(_output)) {
    // Only a newline completes a line: of `a\nb` at the end of the output, `b` is dropped.
    if (letter == '\n') return line;
    line.push_back(static_cast<char>(letter));
  }
  return std::nullopt;
}

std::vector<std::string> ChildProcess::ReadAllLines() {
  std::vector<std::string> lines;
  while (std::optional<std::string> line = ReadLine()) lines.push_back(std::move(*line));
  return lines;
}

void ChildProcess::Signal(int signal) const {
  // Once waited for, the id may belong to another process.
  if (!_exitCode) kill(_id, signal);
}

int ChildProcess::Finish() {
  // A second call must neither close the stream nor wait again. SIGKILL, number 9, gives 137.
  if (_exitCode) return *_exitCode;
  std::fclose(_input);
  int status = 0;
  waitpid(_id, &status, 0);
  return _exitCode.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace brinewick
