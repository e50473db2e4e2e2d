#pragma once
// Diamonds the player gets from a feature: stored at once, then shown flying to the HUD's
// diamond counter, which refreshes when they land.

namespace mm {

void PayDiamondsToCounter(int quantity);
// The two halves, for a reward stored when it is decided and shown arriving later.
void StoreDiamonds(int quantity);
void FlyDiamondsToCounter(int quantity);

}  // namespace mm
