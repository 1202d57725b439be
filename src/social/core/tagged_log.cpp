/*
 * Writes lines to TolvaneLog under the tag. A failure's message comes from the exception being
 * handled, so Failure needs no exception argument but must run inside a catch block.
 */
#include "social/core/tagged_log.h"

#include "platform/runtime/fault.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik::social {

void TaggedLog::Info(const std::string& line) const { TolvaneLog::Log(std::string(tag), line); }

void TaggedLog::Error(const std::string& line) const { TolvaneLog::LogError(std::string(tag), line, false); }

void TaggedLog::Failure(const std::string& text) const { Error(text + FailureMessage()); }

std::string FailureMessage() { return Describe(std::current_exception()); }

}  // namespace brawnik::social
