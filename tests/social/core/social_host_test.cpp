/*
 * Checks that a SocialHost refuses to be pumped from a callback that its own pumping has called,
 * and works again once that pump has returned.
 */
#include "social/core/social_host.h"

#include <gtest/gtest.h>

#include "platform/storage/data_folder.h"
#include "social/core/social.h"

namespace brawnik::social {
namespace {

TEST(SocialHost, RefusesToPumpFromInsideACallback) {
  const DataFolder scratch;
  SocialHost host{{}, scratch.File("data")};
  bool heard = false;
  Social::Instance().OnInitializeFailedCallback = [&](const std::string&) {
    EXPECT_THROW(host.Pump(), std::logic_error);
    heard = true;
  };
  Social::Instance().Init({});
  // Waiting for the flag proves that the callback ran, since otherwise the expectation inside it
  // would be skipped unnoticed.
  EXPECT_TRUE(host.PumpUntil([&] { return heard; }));
  EXPECT_NO_THROW(host.Pump());
}

}  // namespace
}  // namespace brawnik::social
