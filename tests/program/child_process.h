#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brawnik {

// A program that a test has started. It is ended, if need be, with this object.
class ChildProcess {
 public:
  // The command is that of env(1), so it may begin with "-u", "NAME" and "NAME=value".
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int signal) const;
  bool IsRunning();
  // As a shell gives it: the exit code, or 128 and the signal. Throws when the program will not end.
  int AwaitExit();
  // Standard output and standard error, so far.
  std::string Output() const;

 private:
  std::FILE* output_ = std::tmpfile();
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

// Asks again and again, in real time, and throws after a wait that no sound run needs even on a busy machine.
void AwaitThat(const std::string& what, const std::function<bool()>& condition);

}  // namespace brawnik
