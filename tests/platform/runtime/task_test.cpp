/*
 * Coroutines wait on a Completion or on the clock, and the tests settle the source, advance the
 * runtime and look at the outcome. A TestRuntime is created before the tasks in each test, and
 * time passes only through its Run.
 */
#include "platform/runtime/task.h"

#include "platform/runtime/cancellation.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

Task<int> Doubled(Task<int> input) {
  const int value = co_await input;
  co_await Seconds(1);
  co_return value * 2;
}

struct Worker : Tracked {
  Task<int> Work(Task<int> input, bool* resumed) {
    const int value = co_await input;
    *resumed = true;
    co_return value;
  }
};

TEST(Task, TheFirstOutcomeReachesEveryAwaiter) {
  TestRuntime runtime;
  Completion<int> source;
  // Both wait for a second, one after the other: 5 becomes 10 after the first and 20 after the
  // second.
  const Task<int> once = Doubled(source.GetTask()), twice = Doubled(once);
  EXPECT_TRUE(source.Complete(5));
  EXPECT_FALSE(source.Cancel());
  runtime.Run(1);
  EXPECT_EQ(once.Result(), 10);
  EXPECT_FALSE(twice.IsDone());
  runtime.Run(1);
  EXPECT_EQ(twice.Result(), 20);
}

TEST(Task, AFailureTravelsUpTheChain) {
  TestRuntime runtime;
  Completion<int> source;
  // The exception leaves each `co_await input` before Seconds is reached, so no Run is needed.
  const Task<int> task = Doubled(Doubled(source.GetTask()));
  source.Fail(std::out_of_range("no"));
  EXPECT_THROW(task.Result(), std::out_of_range);
}

TEST(Task, AMethodIsNotResumedOnceItsObjectIsGone) {
  TestRuntime runtime;
  Completion<int> source;
  bool resumed = false;
  auto worker = std::make_unique<Worker>();
  const Task<int> task = worker->Work(source.GetTask(), &resumed);
  // Work is suspended at its await here, so completing the source would otherwise resume it with a
  // dangling `this`.
  worker.reset();
  source.Complete(1);
  EXPECT_FALSE(resumed);
  EXPECT_THROW(task.Result(), Cancelled);
}

TEST(Task, WhatStillWaitsAtShutdownIsCancelled) {
  // Declared outside the block so that the task outlives the runtime and can still be asked for
  // its result.
  std::optional<Task<int>> task;
  {
    TestRuntime runtime;
    task = Doubled(Doubled(Completion<int>{}.GetTask()));
  }
  EXPECT_THROW(task->Result(), Cancelled);
}

TEST(Cancellation, ATimeOutEndsALinkedWaitInGameTime) {
  TestRuntime runtime;
  CancelSource timeout;
  timeout.CancelAfter(2);
  const Task<> quick = Delay(1, timeout.Token()), slow = Delay(5, CancelSource{timeout.Token()}.Token());
  // At scale 0 neither the delays nor the timeout advance. Afterwards 1.9 seconds end only the
  // quick delay, and 0.2 more pass the timeout at 2, well before the slow delay's 5.
  Clock::SetTimeScale(0);
  runtime.Run(10);
  Clock::SetTimeScale(1);
  runtime.Run(1.9);
  EXPECT_NO_THROW(quick.Result());
  EXPECT_FALSE(slow.IsDone());
  runtime.Run(0.2);
  EXPECT_THROW(slow.Result(), Cancelled);
}

}  // namespace
}  // namespace brawnik
