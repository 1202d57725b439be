#pragma once

#include <exception>
#include <string>

namespace brawnik {

// The text of an exception.
std::string Describe(std::exception_ptr error);

// Logs an exception that nobody handled and raises Runtime::OnFault, which fails a test.
void ReportFault(std::exception_ptr error);

// Runs one callback so that an exception in it does not end the frame.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportFault(std::current_exception());
  }
}

}  // namespace brawnik
