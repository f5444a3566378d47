// A check run in a forked copy of the test process, for what a process
// holds of its own (record locks, its user).
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs `check` in a forked child; its exit code, or 100 + the signal that
// ended it.
inline int RunInChild(const std::function<int()>& check)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(check());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace testing_support
