#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace brawnik::social {

// A failure that may wrap the one that caused it.
class ExceptionWithCause : public std::runtime_error {
 public:
  explicit ExceptionWithCause(const std::string& message, std::exception_ptr innerException = nullptr)
      : std::runtime_error(message), innerException_(std::move(innerException)) {}

  // Null when there is no cause. Describe gives its text.
  std::exception_ptr InnerException() const { return innerException_; }

 private:
  std::exception_ptr innerException_;
};

struct TolvaneSocialException : ExceptionWithCause {
  using ExceptionWithCause::ExceptionWithCause;
};

// The chat could not connect.
struct ConnectionException : TolvaneSocialException {
  using TolvaneSocialException::TolvaneSocialException;
};

struct TeamOperationException : TolvaneSocialException {
  using TolvaneSocialException::TolvaneSocialException;
};

struct ChatOperationException : TolvaneSocialException {
  using TolvaneSocialException::TolvaneSocialException;
};

struct InboxOperationException : ExceptionWithCause {
  using ExceptionWithCause::ExceptionWithCause;
};

}  // namespace brawnik::social
