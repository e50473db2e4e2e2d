/*
 * Spawns a program and follows its output from a single thread. RunChild polls the pipe against
 * the time limit and collects the bytes in a buffer, from which MatchLines takes whole lines,
 * stamping wall and CPU time for marks seen for the first time. CPU time comes from /proc, so this
 * works on Linux. Once spawned, the child is reaped whether it ended by itself or was killed.
 */
#include "bench/startup/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

extern char** environ;

namespace mm {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// User and system CPU seconds of a running process, all its threads; empty when unreadable.
std::optional<double> CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // Fields after the command name (which may hold blanks, so it is skipped to its ')'):
    // state is field 3, utime and stime are fields 14 and 15.
    size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // Skips the ')' and the blank after it, so the first token read is field 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // Drops the 11 fields 3 to 13, leaving the stream at utime.
    for (int i = 3; i < 14; ++i) fields >> field;
    long long user = 0, system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    // Clock ticks to seconds: at 100 ticks a second, 37 user and 5 system ticks give 0.42.
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// Notes the first line holding each mark; lines are matched as they complete.
void MatchLines(std::string& pending, const std::vector<std::string>& marks, double now, pid_t pid,
                ChildRun& run) {
    size_t end;
    // An unfinished last line stays in the buffer until a later read completes it. The view below
    // points into that buffer, so it must not outlive the erase.
    while ((end = pending.find('\n')) != std::string::npos) {
        std::string_view line(pending.data(), end);
        // One line may satisfy several marks, and lines completed by the same read share one wall
        // time.
        for (size_t i = 0; i < marks.size(); ++i)
            if (!run.markSeconds[i] && line.find(marks[i]) != std::string_view::npos) {
                run.markSeconds[i] = now;
                run.markCpuSeconds[i] = CpuSeconds(pid);
            }
        run.output.append(pending, 0, end + 1);
        pending.erase(0, end + 1);
    }
}

}  // namespace

// Results are indexed like `marks`. If the pipe or the spawn fails, exitCode stays -1 and output
// holds the reason.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& marks,
                  double timeLimitSeconds) {
    ChildRun run;
    run.markSeconds.resize(marks.size());
    run.markCpuSeconds.resize(marks.size());
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.output = "cannot make a pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which outlives the spawn; the list must end in a null.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Taken before the spawn, so creating the process counts towards every mark.
    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or read would never report the end of output and
    // the loop would run to the time limit.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        run.output = "cannot start " + arguments[0];
        return run;
    }

    std::string pending;
    char buffer[4096];
    bool isKilled = false;
    for (;;) {
        double left = timeLimitSeconds - SecondsSince(start);
        if (left <= 0) {
            kill(pid, SIGKILL);
            isKilled = true;
            break;
        }
        pollfd source{pipeEnds[0], POLLIN, 0};
        // Adding 1 rounds up, so 0.4 ms left waits 1 ms instead of spinning on a zero timeout. A
        // timeout or interrupted wait goes back to the limit check.
        if (poll(&source, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) break;  // the child closed its output: it is exiting
        pending.append(buffer, static_cast<size_t>(count));
        MatchLines(pending, marks, SecondsSince(start), pid, run);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!isKilled) run.exitSeconds = SecondsSince(start);
    // Death by signal is reported as shells do: SIGKILL, 9, gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Keeps a last line without a newline in the output, though it is not matched against the
    // marks.
    run.output += pending;
    return run;
}

}  // namespace mm
