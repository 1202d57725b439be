/*
 * Runs a measurement in a forked child that sends one double back through a pipe, and reads the
 * memory and time figures of the calling process from Linux and the C and C++ clocks.
 */
#include "process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/storage/files.h"

namespace brawnik {
namespace {

double StatusMegabytes(const std::string& field) {
  const std::string status = ReadFile("/proc/self/status");
  // The kernel gives these in kB: for "VmRSS:   20480 kB", stod skips the blanks, stops after the
  // digits, and the result is 20.
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

[[noreturn]] void Answer(int channel, const std::function<double()>& measure) {
  try {
    const double result = measure();
    // Status 0 only if the whole number was written. _exit skips the exit handlers and static
    // destructors that the child inherited from its parent.
    _exit(write(channel, &result, sizeof result) != sizeof result);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    _exit(1);
  }
}

}  // namespace

double InOwnProcess(const std::function<double()>& measure) {
  int channel[2];
  const pid_t copy = pipe(channel) == 0 ? fork() : -1;
  if (copy < 0) throw std::runtime_error("cannot start a process");
  if (copy == 0) Answer(channel[1], measure);

  // The parent must give up its writing end: otherwise read would wait forever for a child that
  // ended without an answer, instead of seeing the end of the pipe.
  close(channel[1]);
  double result = 0;
  const bool answered = read(channel[0], &result, sizeof result) == sizeof result;
  close(channel[0]);
  // Collects the child even when it failed, so that no zombie is left.
  waitpid(copy, nullptr, 0);
  if (!answered) throw std::runtime_error("a measurement failed");
  return result;
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }
double ProcessorMilliseconds() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace brawnik
