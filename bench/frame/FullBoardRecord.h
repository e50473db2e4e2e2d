#pragma once
// FullBoardRecord: writes the saved game of a player at the top level with every board cell
// holding a car and every track place taken, so the merge scene boots into its busiest frame.
// It goes through the player record, as a real saved game would, before the game boots.

#include <string>

namespace mm {

class FullBoardRecord {
public:
    static constexpr int kPlayerLevel = 50;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr int kTrackPlaces = 10;

    // Into the preference store of the data folder `dataDir`; false when it cannot be opened.
    static bool Write(const std::string& dataDir);
};

}  // namespace mm
