#pragma once

#include "support/backend_test.h"

namespace brawnik {

// The SDK with the loopback backend as its publisher and its analytics host, from the next restart on.
class PublisherTest : public BackendTest {
 protected:
  PublisherTest() { settings.publisherHost = settings.analyticsHost = backend.Url(); }

  static TolvaneCore& Core() { return *TolvaneCore::Instance; }

  // Restarts, and waits until all that the start-up sets off is over.
  void Open(std::string localConfig = "") {
    Restart(std::move(localConfig));
    PumpUntilIdle();
    ASSERT_TRUE(Core().IsOpenFinished());
  }
};

}  // namespace brawnik
