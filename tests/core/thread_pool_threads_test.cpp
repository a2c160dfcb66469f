/*
 * Checks how the thread pool shares out jobs, survives a failing one and shuts down. The pools
 * live in an inner block or a temporary, because their destruction waits for the workers, and the
 * results are read only after that.
 */
#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "core/work/thread_pool.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Workers : public testing::Test {
 protected:
  Workers() {
    Log::SetSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); });
  }
  // The sink holds this, so it must not outlast the fixture.
  ~Workers() override { Log::SetSink(nullptr); }

  std::vector<std::string> lines;
};

TEST_F(Workers, TakeJobsInTurnAndDrainThemAfterDispose) {
  std::mutex mutex;
  std::map<std::thread::id, std::vector<int>> jobsOfWorker;
  {
    ThreadPool pool(2);
    const auto record = [&](const std::any& job) {
      const std::lock_guard lock(mutex);
      jobsOfWorker[std::this_thread::get_id()].push_back(std::any_cast<int>(job));
    };
    // Jobs are dealt out by turns and not to whichever worker is free, so one worker gets 0, 2, 4
    // and the other 1, 3, whatever the timing.
    for (int job = 0; job < 5; ++job) pool.Run(record, job);
    pool.Dispose();
    EXPECT_THROW(pool.Run(record, 5), Error);
  }
  EXPECT_THAT(jobsOfWorker, UnorderedElementsAre(testing::Pair(testing::_, ElementsAre(0, 2, 4)),
                                                 testing::Pair(testing::_, ElementsAre(1, 3))));
}

TEST_F(Workers, OutliveAFailingJobAndSayHowTheyEnded) {
  // The temporary pool is destroyed at the end of this statement, so both closing lines are
  // already logged below. Only worker 0 had a job.
  ThreadPool(2).Run([](const std::any&) { Fail("broken job"); }, {});
  EXPECT_THAT(lines, UnorderedElementsAre("broken job", "线程池：线程0结束, Running: True, Finished: True",
                                          "线程池：线程1结束, Running: False, Finished: False"));
}

TEST_F(Workers, DropTheWaitingJobsWhenTerminated) {
  std::latch started(1), terminated(1);
  int finished = 0;
  {
    ThreadPool pool(1);
    const auto holdOn = [&](const std::any&) {
      started.count_down();
      terminated.wait();
      ++finished;
    };
    pool.Run(holdOn, {});
    pool.Run([&](const std::any&) { ++finished; }, {});
    // Without this wait Terminate could come before the first job starts and drop that one too.
    // The second latch holds the job until Terminate has returned, so the other is still queued
    // then.
    started.wait();
    pool.Terminate();
    terminated.count_down();
  }
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace brenix
