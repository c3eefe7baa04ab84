#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Starts programs without a shell and without waiting for them; finished ones are reaped on the
// next start and when the launcher goes away, so none lingers as a zombie.
class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // Runs argv[0], looked up on PATH, with the given arguments and stdin, stdout and stderr on
  // /dev/null. False (with a log line) when it cannot be started.
  bool Start(const std::vector<std::string>& argv);
  // Programs started and not yet seen to finish.
  int running() const { return static_cast<int>(children_.size()); }
  // Collects the programs that have finished.
  void Reap();

 private:
  std::vector<pid_t> children_;
};

}  // namespace engine
