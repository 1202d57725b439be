/*
 * Starts a program through env, with both output streams in one temporary file, and learns of its
 * end by polling. IsRunning collects the exit status into exitCode_, and the rest goes by that:
 * once it is set, no signal is sent, since the id may already belong to another process.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/storage/files.h"

namespace brawnik {
namespace {

using namespace std::chrono_literals;

// Asks before it looks at the clock, so the condition gets at least one try.
bool ComesTrue(std::chrono::seconds patience, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  // Both streams share one file offset, so they append to each other instead of overwriting.
  for (int stream : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&redirections, fileno(output_), stream);
  const int error = posix_spawnp(&id_, "env", &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  // A program that env cannot find shows up later, as env's own exit code 127.
  if (error != 0) throw std::runtime_error("cannot start " + command.back());
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (!ComesTrue(20s, [this] { return !IsRunning(); })) {
    Signal(SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  std::fclose(output_);
}

void ChildProcess::Signal(int signal) const {
  if (!exitCode_) kill(id_, signal);
}

bool ChildProcess::IsRunning() {
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    // SIGKILL is 9, so it gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !exitCode_;
}

int ChildProcess::AwaitExit() {
  AwaitThat("the program ends", [this] { return !IsRunning(); });
  return *exitCode_;
}

// Opening the file anew gives the reader its own offset, and the child's place for writing stays
// put.
std::string ChildProcess::Output() const { return ReadFile("/proc/self/fd/" + std::to_string(fileno(output_))); }

void AwaitThat(const std::string& what, const std::function<bool()>& condition) {
  if (!ComesTrue(150s, condition)) throw std::runtime_error("waited in vain until " + what);
}

}  // namespace brawnik
