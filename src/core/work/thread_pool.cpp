#include "core/work/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "core/flag_text.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace brenix {

// One worker and its queue.
class ThreadDetail {
 public:
  explicit ThreadDetail(int index) : thread_([this, index] { Work(index); }) {}

  ~ThreadDetail() {
    End();
    thread_.join();
  }

  void Deal(ThreadInfo job) {
    const std::lock_guard lock(mutex_);
    if (toEnd_ || toAbort_) Fail("The thread pool takes no more jobs");
    jobed_ = true;
    queue_.push_back(std::move(job));
    changed_.notify_one();
  }

  void End() {
    const std::lock_guard lock(mutex_);
    if (!toAbort_) (jobed_ ? toEnd_ : toAbort_) = true;
    changed_.notify_one();
  }

  void Abort() {
    const std::lock_guard lock(mutex_);
    toAbort_ = true;
    changed_.notify_one();
  }

 private:
  bool Running() const { return !toAbort_; }
  bool Finished() const { return toEnd_; }

  void Work(int index) {
    while (const std::optional<ThreadInfo> job = AwaitJob()) RunLogged([&] { job->action(job->param); });
    const std::lock_guard lock(mutex_);
    Log::Info("线程池：线程{0}结束, Running: {1}, Finished: {2}", index, FlagText(Running()), FlagText(Finished()));
  }

  std::optional<ThreadInfo> AwaitJob() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return toAbort_ || toEnd_ || !queue_.empty(); });
    if (toAbort_ || queue_.empty()) return std::nullopt;
    ThreadInfo job = std::move(queue_.front());
    queue_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ThreadInfo> queue_;
  bool jobed_ = false;
  bool toEnd_ = false;
  bool toAbort_ = false;
  // Last, so that it starts when the rest is ready.
  std::thread thread_;
};

ThreadPool::ThreadPool(int threadCnt) {
  if (threadCnt < 1) Fail("A thread pool needs at least one worker, not {}", threadCnt);
  for (int index = 0; index < threadCnt; ++index) threads_.push_back(std::make_unique<ThreadDetail>(index));
}

ThreadPool::~ThreadPool() = default;

void ThreadPool::Run(ThreadInfo task) {
  threads_[nowId_]->Deal(std::move(task));
  nowId_ = (nowId_ + 1) % threads_.size();
}

void ThreadPool::Dispose() {
  for (const auto& thread : threads_) thread->End();
}

void ThreadPool::Terminate() {
  for (const auto& thread : threads_) thread->Abort();
}

}  // namespace brenix
