/*
 * Tests a cache that merges callers into one fetch. The fetch function given to it only records
 * its two callbacks, so a test decides when a value or an error arrives, and in which order.
 */
#include "social/core/generic_caching_system.h"

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace brawnik::social {
namespace {

using namespace testing;

class Cache : public Test {
 protected:
  using Numbers = GenericCachingSystem<int>;
  struct Fetch {
    Numbers::Response deliver;
    ErrorCallback report;
  };

  // Values and errors land in the same list, as "a1" or "a!", and then runs after either of them.
  void Ask(const std::string& who, Callback<> then = {}) {
    const auto hear = [=, this](const std::string& what) {
      heard.push_back(who + what);
      CallIfSet(then);
    };
    cache->GetData([=](const std::shared_ptr<int>& value) { hear(std::to_string(*value)); }, hear);
  }
  void Deliver(int value) { fetches.back().deliver(std::make_shared<int>(value)); }

  TestRuntime runtime;
  // A callback may start another fetch while one stored here is still running. A deque keeps
  // references to its elements valid on push_back, which a vector would not.
  std::deque<Fetch> fetches;
  std::vector<std::string> heard;
  std::shared_ptr<Numbers> cache = std::make_shared<Numbers>(
      [this](Numbers::Response deliver, ErrorCallback report) {
        fetches.push_back({deliver, report});
      },
      30);
};

TEST_F(Cache, MergesCallersAndStaysFreshForItsInterval) {
  Ask("a");
  Ask("b");
  Deliver(1);
  // A value is still fresh at an age of exactly 30 s, and at 30.5 s it is fetched again.
  runtime.Step(30);
  Ask("c");
  EXPECT_THAT(fetches, SizeIs(1));
  runtime.Step(0.5);
  Ask("d");
  Deliver(2);
  EXPECT_THAT(heard, ElementsAre("a1", "b1", "c1", "d2"));
}

TEST_F(Cache, TellsOnlyTheStarterOfAFailureAndServesEveryoneLater) {
  Ask("a");
  Ask("b");
  fetches.back().report("!");
  Ask("c");
  Deliver(1);
  // The starter hears the error and later the value as well, while b never learns of the failure.
  EXPECT_THAT(heard, ElementsAre("a!", "a1", "b1", "c1"));
}

TEST_F(Cache, DropsItsWaitersWhenClearedButKeepsALateValue) {
  Ask("a");
  cache->ClearCache();
  Deliver(1);
  Ask("b");
  EXPECT_THAT(heard, ElementsAre("b1"));
}

TEST_F(Cache, MayBeUsedFromItsOwnCallbacks) {
  Ask("a", [&] {
    cache->ClearCache();
    Ask("again");
  });
  Ask("b", [&] { cache.reset(); });
  Deliver(1);
  Deliver(2);
  // Clearing inside a's callback does not rob b of the value being handed out, and "again" is
  // served although b has let go of the cache.
  EXPECT_THAT(heard, ElementsAre("a1", "b1", "again2"));
}

TEST_F(Cache, MayBeAskedAgainFromAnErrorCallback) {
  cache->GetData([](const auto&) {}, [&](const std::string&) { Ask("retry"); });
  fetches.back().report("!");
  // The failed fetch must no longer count as running when the error callback is called, or the
  // retry would wait for it.
  EXPECT_THAT(fetches, SizeIs(2));
}

}  // namespace
}  // namespace brawnik::social
