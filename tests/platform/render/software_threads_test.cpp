/*
 * Sets and clears LP_NUM_THREADS in the test process's own environment, calls
 * BoundSoftwareDrawingThreads and reads back what the variable then holds.
 */
#include "platform/render/software_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace brawnik {
namespace {

constexpr const char* kVariable = "LP_NUM_THREADS";

// Puts back what the environment said before the test.
struct SavedVariable {
  SavedVariable() {
    if (const char* value = std::getenv(kVariable)) saved = value;
  }
  // A variable that was absent is removed again, since unset and empty are different states to
  // getenv.
  ~SavedVariable() { saved ? setenv(kVariable, saved->c_str(), true) : unsetenv(kVariable); }

  std::optional<std::string> saved;
};

TEST(SoftwareDrawingThreads, TheUsersCountStandsAndWithoutOneAboutHalfOfManyCoresAreLeft) {
  const SavedVariable saved;
  for (const char* chosen : {"0", "1", "64", ""}) {
    setenv(kVariable, chosen, true);
    BoundSoftwareDrawingThreads();
    EXPECT_STREQ(std::getenv(kVariable), chosen);
  }

  unsetenv(kVariable);
  BoundSoftwareDrawingThreads();
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, and that takes this branch too.
  if (cores <= 8) {
    EXPECT_EQ(std::getenv(kVariable), nullptr) << "a machine of few cores needs them all";
    return;
  }
  ASSERT_NE(std::getenv(kVariable), nullptr);
  const unsigned bound = std::stoul(std::getenv(kVariable));
  EXPECT_GE(bound, 8u);
  EXPECT_LT(bound, cores);
  // Doubling the bound avoids rounding: with 17 cores, 9 passes but 8 does not.
  EXPECT_GE(bound * 2, cores);
}

}  // namespace
}  // namespace brawnik
