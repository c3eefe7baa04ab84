#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// Runs work in a forked child, which tells its progress through the function it is handed, and kills
// the child with SIGKILL once it has told killAfter steps and pauseMicros more have passed. Returns the
// last step the child told before it died (steps told just before the kill landed count), or -1 when
// the child could not start or ended by itself.
inline int RunUntilKilled(const std::function<void(const std::function<void(int)>& tell)>& work,
                          int killAfter, int pauseMicros) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(fds[0]);
    work([&](int step) {
      if (write(fds[1], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(1);
    });
    _exit(2);
  }
  close(fds[1]);
  auto read = [&](int& step) {
    return ::read(fds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step);
  };
  int told = 0, step = 0;
  while (told < killAfter && read(step)) told = step;
  usleep(static_cast<useconds_t>(pauseMicros));
  kill(child, SIGKILL);
  while (read(step)) told = step;
  close(fds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return -1;
  return told;
}

}  // namespace testing_support
