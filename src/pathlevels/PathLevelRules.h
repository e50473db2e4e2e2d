#pragma once
// PathLevelRules: the counting rules of the path-drawing levels, apart from their screens.

namespace mm {

// Preference keys of the path-drawing levels.
namespace PathLevelKeys {
inline constexpr const char* kLevel = "LEVEL - ";
inline constexpr const char* kBestScore = "bestScore";
inline constexpr const char* kCoins = "Coins - ";
inline constexpr const char* kLevelFailAds = "Levelfailads";
}  // namespace PathLevelKeys

// The build index the next-level button loads from the level at `buildIndex`: the next one,
// and past the last stage back into the second half of the levels.
int NextLevelBuildIndex(int buildIndex, int allStages);

// A retry counted on top of `stored`: what to store, and whether an interstitial shows now.
struct RetryCount {
    int stored = 0;
    bool isInterstitial = false;
};
RetryCount CountRetry(int stored);

// Every finish point holds its own car, there is at least one, and the win is not yet reported.
bool IsLevelWon(int occupied, int totalcars, bool isReported);

}  // namespace mm
