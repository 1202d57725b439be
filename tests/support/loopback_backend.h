// Starts the Python program in support/backend and gives it commands. Each object has its own process, port,
// certificate and credentials, so tests may run side by side. Every call has taken effect when it returns, and throws
// if the backend could not carry it out. Wherever a path selects requests, it selects those whose path ends with it.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brawnik {

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;
  std::string text;
  nlohmann::json body;  // Null when the text is not JSON.
  int connection = 0;   // Requests that shared a connection have the same number.
};

// What happens to a request in place of its ordinary answer.
struct Mishap {
  static constexpr int kAlways = -1;

  // With a status, this answer is sent and the request has no effect.
  int status = 0;
  std::string body;
  std::map<std::string, std::string> headers;
  // The request takes effect, but its answer is held back until Recover.
  bool hold = false;
  // The request has no effect, and the connection is closed without an answer.
  bool drop = false;
  int times = kAlways;
};

class LoopbackBackend {
 public:
  LoopbackBackend();
  ~LoopbackBackend();
  LoopbackBackend(const LoopbackBackend&) = delete;
  LoopbackBackend& operator=(const LoopbackBackend&) = delete;

  const std::string& Host() const { return host_; }  // "127.0.0.1:port"
  std::string Url(std::string_view path = "") const;
  const std::string& CaFile() const { return caFile_; }
  const std::string& GameId() const { return gameId_; }
  const std::string& GameSecret() const { return gameSecret_; }

  void Script(std::string_view path, const Mishap& mishap);
  // Cuts every connection and refuses new ones. What the backend knows is kept.
  void GoDown();
  // Comes back up, forgets every mishap and sends the answers that were held back.
  void Recover();

  // Oldest first.
  std::vector<ReceivedRequest> Received(std::string_view path = "");
  // One line for each request that broke the protocol: an unknown path, wrong headers, signature or body keys.
  std::vector<std::string> Complaints();

  // Runs a feature's command (see backend/features) with named arguments.
  nlohmann::json Call(std::string_view command, const nlohmann::json& arguments = {});

 private:
  void Spawn();
  void Stop();
  std::string Exchange(std::string_view line);

  int process_ = 0;
  int channel_ = -1;
  std::string host_, caFile_, gameId_, gameSecret_;
};

}  // namespace brawnik
