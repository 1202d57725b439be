/*
 * Runs the Python backend as a child process and talks to it over a socket pair that serves as the
 * child's standard input and output. Call turns a command and its arguments into one line of JSON,
 * and Exchange sends that line and blocks until a line comes back. The constructor also asks for
 * the port and credentials, so the accessors have their values before a test can use them. One
 * exchange must end before the next begins, because nothing here matches a reply to its command.
 */
#include "support/loopback_backend.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace brawnik {
namespace {

// The system's own interpreter is the one that sees the system's Python packages.
constexpr const char* kPython = "/usr/bin/python3";

[[noreturn]] void Fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

}  // namespace

LoopbackBackend::LoopbackBackend() {
  Spawn();
  try {
    const nlohmann::json facts = Call("describe");
    host_ = fmt::format("127.0.0.1:{}", facts.at("port").get<int>());
    caFile_ = facts.at("ca_file");
    gameId_ = facts.at("game_id");
    gameSecret_ = facts.at("game_secret");
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the child has to be
    // stopped here.
    Stop();
    throw;
  }
}

LoopbackBackend::~LoopbackBackend() { Stop(); }

std::string LoopbackBackend::Url(std::string_view path) const { return fmt::format("https://{}{}", host_, path); }

void LoopbackBackend::Script(std::string_view path, const Mishap& mishap) {
  Call("script", {{"path", path},
                  {"status", mishap.status},
                  {"body", mishap.body},
                  {"headers", mishap.headers},
                  {"hold", mishap.hold},
                  {"drop", mishap.drop},
                  {"times", mishap.times}});
}

void LoopbackBackend::GoDown() { Call("go_down"); }

void LoopbackBackend::Recover() { Call("recover"); }

std::vector<ReceivedRequest> LoopbackBackend::Received(std::string_view path) {
  std::vector<ReceivedRequest> requests;
  for (const nlohmann::json& entry : Call("received", {{"path", path}})) {
    ReceivedRequest& request = requests.emplace_back();
    entry.at("method").get_to(request.method);
    entry.at("path").get_to(request.path);
    entry.at("headers").get_to(request.headers);
    entry.at("text").get_to(request.text);
    entry.at("connection").get_to(request.connection);
    if (nlohmann::json::accept(request.text)) request.body = nlohmann::json::parse(request.text);
  }
  return requests;
}

std::vector<std::string> LoopbackBackend::Complaints() { return Call("complaints"); }

nlohmann::json LoopbackBackend::Call(std::string_view command, const nlohmann::json& arguments) {
  const nlohmann::json request{{"name", command}, {"arguments", arguments}};
  // dump escapes line breaks inside strings, so the one added here is the only raw one and marks
  // the end of the command.
  const nlohmann::json reply = nlohmann::json::parse(Exchange(request.dump() + '\n'));
  if (reply.contains("error")) throw std::runtime_error(reply["error"].get<std::string>());
  return reply.at("result");
}

void LoopbackBackend::Spawn() {
  int ends[2];
  // Close-on-exec keeps both ends out of child processes. The dup2 actions make copies without
  // that flag, so this child holds the channel as its input and output.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) Fail(errno, "No channel to the backend");
  channel_ = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, BRAWNIK_TEST_SUPPORT_FOLDER);
  // -E and -s keep the user's own Python set-up out of the test.
  const char* arguments[] = {kPython, "-E", "-s", "-m", "backend", nullptr};
  const int error = posix_spawn(&process_, kPython, &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this process kept the child's end open, recv would not report the end of the channel when
  // the child dies, and Exchange would hang.
  close(ends[1]);
  if (error != 0) {
    close(channel_);
    Fail(error, "The backend did not start");
  }
}

void LoopbackBackend::Stop() {
  // The shutdown must come before the wait: it ends the child's input, and waitpid then blocks
  // until the child has exited.
  shutdown(channel_, SHUT_RDWR);
  close(channel_);
  waitpid(process_, nullptr, 0);
}

std::string LoopbackBackend::Exchange(std::string_view line) {
  while (!line.empty()) {
    // send may take just part of the line, so the loop goes on with the rest. MSG_NOSIGNAL turns a
    // dead child into an error instead of a signal that would kill the tests.
    const ssize_t sent = send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    if (sent < 0) Fail(errno, "The backend takes no commands");
    line.remove_prefix(sent);
  }
  std::string reply;
  while (!reply.ends_with('\n')) {
    char buffer[16384];
    const ssize_t received = recv(channel_, buffer, sizeof buffer, 0);
    if (received <= 0) throw std::runtime_error("The backend has ended; its error is printed above");
    reply.append(buffer, received);
  }
  return reply;
}

}  // namespace brawnik
