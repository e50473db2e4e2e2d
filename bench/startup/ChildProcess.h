#pragma once
// ChildProcess: runs a program with its stdout and stderr on one pipe and notes, from the moment
// it was started, when each awaited text first shows up in its output (and the CPU time the
// child had used by then, all its threads) and when it exits.

#include <optional>
#include <string>
#include <vector>

namespace mm {

struct ChildRun {
    std::vector<std::optional<double>> markSeconds;     // per awaited text; empty when never printed
    std::vector<std::optional<double>> markCpuSeconds;  // the child's CPU seconds at each mark
    std::optional<double> exitSeconds;                  // empty when it was killed at the time limit
    int exitCode = -1;
    std::string output;  // everything it printed, for the error message of a failed run
};

// `arguments[0]` is the program. The child is killed after `timeLimitSeconds`.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& marks,
                  double timeLimitSeconds);

}  // namespace mm
