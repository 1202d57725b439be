/*
 * Drives the runtime frame by frame for a program without a loop. The constructor installs the
 * settings and the data folder, creates the SDK core and pumps until its opening is finished. The
 * settings must be in place before any request, since the endpoint tables read their hosts from
 * them.
 */
#include "social/core/social_host.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "services/sdk/tolvane_core.h"

namespace brawnik::social {
namespace {

constexpr double kLongestSleep = 0.01;

}  // namespace

SocialHost::SocialHost(AppSettings settings, const std::filesystem::path& dataFolder)
    : runtime_({.seed = std::random_device{}()}) {
  runtime_.Install<AppSettings>(std::move(settings));
  runtime_.Install<DataFolder>(dataFolder);
  const TolvaneCore& core = TolvaneCore::Create();
  PumpUntil([&] { return core.IsOpenFinished(); });
  Pump();
}

void SocialHost::Pump() {
  // A refused nested call leaves the flag set, which is right for the outer frame that is still
  // running.
  if (std::exchange(pumping_, true)) throw std::logic_error("The social host cannot pump from inside a callback");
  const auto now = std::chrono::steady_clock::now();
  // The exchange yields the previous frame's time and stores the new one, so frames at 10.00 and
  // 10.02 seconds give a step of 0.02.
  runtime_.Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
  pumping_ = false;
}

bool SocialHost::PumpUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // The condition is tested before the deadline, so one that already holds gives true without a
  // frame, even with a time-out of 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Service<HttpClient>().WaitForActivity(kLongestSleep);
    Pump();
  }
  return true;
}

}  // namespace brawnik::social
