// A fixed set of worker threads, each with a job queue of its own, to which one thread deals jobs strictly in turn. A
// job must not touch engine objects or singletons. One that fails is logged, and its worker goes on.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace brenix {

struct ThreadInfo {
  std::function<void(const std::any& param)> action;
  std::any param;
};

class ThreadDetail;

class ThreadPool {
 public:
  // At least one.
  explicit ThreadPool(int threadCnt);
  // Disposes and then waits for the workers, so that no job outlives the pool. An owner that must not wait for all
  // the jobs keeps the pool until they are done, or terminates it first.
  ~ThreadPool();

  void Run(ThreadInfo task);
  void Run(std::function<void(const std::any&)> action, std::any param) { Run({std::move(action), std::move(param)}); }

  // Each worker ends once its queue is empty. Neither of the two waits for that.
  void Dispose();
  // Each worker ends after its current job, and drops the rest.
  void Terminate();

 private:
  std::vector<std::unique_ptr<ThreadDetail>> threads_;
  size_t nowId_ = 0;
};

}  // namespace brenix
