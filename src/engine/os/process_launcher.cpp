/*
 * Spawns child programs from an argument list and holds their process ids until a non-blocking
 * wait reports them gone.
 */
#include "engine/os/process_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

ProcessLauncher::~ProcessLauncher() { Reap(); }

void ProcessLauncher::Reap() {
  // With WNOHANG, waitpid gives 0 while the child runs; its pid once it ended, or -1 on an error,
  // drops the entry.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool ProcessLauncher::Start(const std::vector<std::string>& argv) {
  Reap();
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the list by this null. The pointers borrow argv's strings.
  args.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    Log::Error(Str("could not start ", argv[0], ": ", std::strerror(error)));
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace engine
