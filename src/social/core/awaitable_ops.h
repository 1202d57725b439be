#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/task.h"
#include "social/core/generic_response_ops.h"

namespace brawnik::social {

// Requests as tasks. Status 200 or 201 completes one; anything else fails it with a std::runtime_error, whose text is
// "Error <code>: <message>" for an error status.
class AwaitableOps : public GenericResponseOps {
 public:
  // The remote integer `timeoutKey` is read at every request, in seconds.
  explicit AwaitableOps(std::string timeoutKey) : timeoutKey_(std::move(timeoutKey)) {}

  // The result is empty when the answer's body is.
  template <class T, class Body>
  Task<std::optional<T>> MakeRequestAsync(const std::string& url, const Body& data) const {
    const Completion<std::optional<T>> completion;
    Send<T>(url, data, completion,
            [completion](const GenericResponse<T>& answer) { completion.Complete(answer.data); });
    return completion.GetTask();
  }

  // The answer is read as a T, and dropped.
  template <class T = RawJson, class Body>
  Task<> MakeVoidRequestAsync(const std::string& url, const Body& data) const {
    const Completion<> completion;
    Send<T>(url, data, completion, [completion](const GenericResponse<T>&) { completion.Complete(); });
    return completion.GetTask();
  }

 private:
  template <class T, class Body, class Result>
  void Send(const std::string& url, const Body& data, Completion<Result> completion,
            ResponseCallback<T> complete) const {
    const ErrorCallback fail = [completion](const std::string& error) { completion.Fail(std::runtime_error(error)); };
    Start(Post<T>(url, data, CheckingStatus<T>(std::move(complete), fail), fail, ReportingCodeAndMessage(fail),
                  Timeout()));
  }

  int Timeout() const;

  std::string timeoutKey_;
};

}  // namespace brawnik::social
