/*
 * Stateless arithmetic for stage order, the retry count and the win test.
 */
#include "src/pathlevels/PathLevelRules.h"

namespace mm {

int NextLevelBuildIndex(int buildIndex, int allStages) {
    if (buildIndex < allStages) return buildIndex + 1;
    // Integer division: stage 100 of 100 gives (1 + 50) % 100 + 1 = 52.
    return ((buildIndex / allStages) + 50) % allStages + 1;
}

RetryCount CountRetry(int stored) {
    int retries = stored + 1;
    if (retries % 3 == 0) return {0, true};
    return {retries, false};
}

bool IsLevelWon(int occupied, int totalcars, bool isReported) {
    return occupied == totalcars && occupied >= 1 && !isReported;
}

}  // namespace mm
