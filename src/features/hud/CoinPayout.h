#pragma once
// Coins the player gets from a feature: stored at once, then shown flying to the HUD's coin
// counter, which refreshes when they land. A kill during the flight loses nothing.

namespace mm {

void PayCoinsToCounter(double value, int unit, int flyingCoins);

}  // namespace mm
