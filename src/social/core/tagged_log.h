#pragma once

#include <string>
#include <string_view>

namespace brawnik::social {

// TolvaneLog under one tag. No error of the social client is critical.
struct TaggedLog {
  std::string_view tag;

  void Info(const std::string& line) const;
  void Error(const std::string& line) const;
  // Inside a catch block: an error line of `text` and the failure's message.
  void Failure(const std::string& text) const;

  // Runs `work`; its failure is logged after `text` and goes no further.
  template <class Work>
  void Guard(const std::string& text, Work&& work) const {
    try {
      work();
    } catch (...) {
      Failure(text);
    }
  }
};

// Inside a catch block: the message of what was caught, whatever its kind.
std::string FailureMessage();

}  // namespace brawnik::social
