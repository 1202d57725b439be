#pragma once

#include <cstdint>

namespace brawnik::social {

// Answers to requests that overlap may come in any order, and a late one must not undo what a newer one said. The
// requests of one kind are numbered as they are sent, and each answer is judged by the number of its request.
class LatestAnswer {
 public:
  // The number of a request that is about to be sent.
  std::uint64_t Send() { return ++sent_; }

  // Takes the answer to `request` unless the answer to a later request has been taken already.
  bool Take(std::uint64_t request) {
    if (request < taken_) return false;
    taken_ = request;
    return true;
  }

  // Whether no request has been sent after `request`.
  bool IsLatest(std::uint64_t request) const { return request == sent_; }

 private:
  std::uint64_t sent_ = 0;
  std::uint64_t taken_ = 0;
};

}  // namespace brawnik::social
