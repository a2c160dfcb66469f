// Runs other programs, through no shell.
#pragma once

#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace brenix {

class Process {
 public:
  explicit Process(const std::vector<std::string>& arguments, const std::string& workingFolder = ".",
                   const std::string& input = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Kill(); }

  bool IsRunning();
  // The exit code, or minus the signal that ended it.
  int Wait();
  void Kill();
  // Both streams, so far.
  std::string Output() const;

 private:
  void Reap(int options);

  TemporaryFolder files_;
  int id_ = 0;
  int result_ = 0;
};

}  // namespace brenix
