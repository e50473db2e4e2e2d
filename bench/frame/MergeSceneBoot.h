#pragma once
// MergeSceneBoot: brings an in-process game (GameHarness) to its first interactive frame of the
// merge scene — "Scene-Dev" active and the loading screen gone — the moment both start-up and
// frame measurements are taken from.

#include "tests/harness/GameHarness.h"

namespace mm {

class MergeSceneBoot {
public:
    static constexpr const char* kSceneName = "Scene-Dev";

    static bool IsInteractive();
    // Boots `game` and steps it to the first interactive frame; returns the frames stepped, or -1
    // (with the reason in `error`) when it does not boot or never gets there in `maxFrames`.
    static int BootAndStep(GameHarness& game, std::string& error, int maxFrames = 3600);
};

}  // namespace mm
