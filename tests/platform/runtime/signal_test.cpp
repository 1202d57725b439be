/*
 * Handlers here change or destroy the signal, or another handler's owner, while it is being
 * raised.
 */
#include "platform/runtime/signal.h"

#include <gtest/gtest.h>

namespace brawnik {
namespace {

TEST(Signal, AHandlerMayChangeTheListWhileItIsRaised) {
  Signal<> signal;
  std::string heard;
  // Declared ahead because the first handler captures both by reference and reads them only when
  // raised.
  Subscription first{}, second{};
  first = signal.Connect([&] {
    signal.Disconnect(first);
    signal.Disconnect(second);
    signal.Connect([&] { heard += "new "; });
    heard += "first ";
  });
  second = signal.Connect([&] { heard += "second "; });
  signal.Connect([&] { heard += "third "; });
  signal();
  signal();
  // The first raise gives "first third ", as a handler added meanwhile waits; the second gives
  // "third new ".
  EXPECT_EQ(heard, "first third third new ");
}

TEST(Signal, AHandlerMayDestroyTheSignalOrALaterOwner) {
  struct Owner : Tracked {};
  auto owner = std::make_unique<Owner>();
  auto signal = std::make_unique<Signal<int>>();
  signal->Connect([&](int) { owner.reset(); });
  // The handler before this one destroys the owner, so the same raise must skip it.
  signal->Connect(*owner, [](int) { FAIL(); });
  signal->Connect([&](int) { signal.reset(); });
  signal->Connect([](int) { FAIL(); });
  (*signal)(1);
  EXPECT_FALSE(signal);
}

}  // namespace
}  // namespace brawnik
