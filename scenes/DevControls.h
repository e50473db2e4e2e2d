#pragma once
// Developer controls for scripts and tests: play the board without earning first.

namespace mm {

// Adds value x 1000^unit coins (nothing outside the merge scene).
void DevAddCoins(double value, int unit);
// One player level up (nothing outside the merge scene).
void DevLevelUp();
// `seconds` more of the doubled-coins boost (nothing outside the merge scene).
void DevAddMultiRewardCoins(int seconds);
// Drops a box holding a car of `level` on a free cell (nothing when the board is full or absent).
void DevDropBox(int level);

}  // namespace mm
