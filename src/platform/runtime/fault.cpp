/*
 * Turns an exception into text, logs it, and hands the text to the Runtime if there is one.
 */
#include "platform/runtime/fault.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

std::string Describe(std::exception_ptr error) {
  try {
    // An exception_ptr can be examined only by throwing it again.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

void ReportFault(std::exception_ptr error) {
  const std::string text = Describe(error);
  Log::Notice("Unhandled error: " + text);
  if (Runtime::Exists()) Runtime::Current().OnFault(text);
}

}  // namespace brawnik
