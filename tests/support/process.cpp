/*
 * Starts a program with its streams tied to files in a temporary folder, so neither side can block
 * on a full pipe. `id_` is nonzero from the start until Reap has collected the exit status;
 * IsRunning, Wait and Kill all go through Reap, and the destructor kills what still runs.
 */
#include "tests/support/process.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/platform/files.h"

namespace brenix {

Process::Process(const std::vector<std::string>& arguments, const std::string& workingFolder,
                 const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, files_.Write("input", input).c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, files_.Write("output", "").c_str(), O_WRONLY, 0);
  // The actions run in the order they were added, so standard output must be opened before
  // standard error is made a copy of it. The copy shares the file position, and neither stream
  // overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  std::vector<char*> words;
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  // The argument list must end in a null pointer. `arguments` needs at least the program's name,
  // which is also what is looked up in PATH.
  words.push_back(nullptr);
  const int error = posix_spawnp(&id_, words.front(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) Fail("cannot run {}", arguments.front());
}

bool Process::IsRunning() {
  Reap(WNOHANG);
  return id_ != 0;
}

int Process::Wait() {
  Reap(0);
  return result_;
}

void Process::Kill() {
  // The check matters: kill with the id 0 would signal the test's own process group.
  if (id_) kill(id_, SIGKILL);
  Wait();
}

std::string Process::Output() const { return ReadFile(files_ / "output").value(); }

void Process::Reap(int options) {
  int status = 0;
  // With WNOHANG, waitpid answers 0 while the program runs, and nothing changes. Once it is
  // collected, `id_` becomes 0, since the system may give the number to another process.
  if (!id_ || waitpid(id_, &status, options) != id_) return;
  id_ = 0;
  // An exit with 3 gives 3, and an end by SIGKILL gives -9.
  result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace brenix
