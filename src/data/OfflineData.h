#pragma once
// Offline earnings: the share of the track's earnings paid per whole hour away.

#include <vector>

namespace mm {

struct OfflineProperty {
    int Min_Time = 0;  // hours
    int Max_time = 0;  // hours
    int PercentProfit = 0;
};

class OfflineData {
public:
    std::vector<OfflineProperty> _OfflineProperties;

    // Rows are scanned in order: a row with Min_Time <= hours becomes the chosen one, and the scan
    // stops after the first row with Max_time >= hours. Returns the chosen percent / 100 (row 0
    // when none qualified; 0 for an empty table).
    float GetPercentProfit(int hours) const;
    // seconds capped at the greatest Max_time (never below 0) in seconds.
    double GetMaxSeconds(double seconds) const;
    // The seconds of earnings that `seconds` away are worth: each hour away is paid at its own
    // hour's percent, so the payout never falls as the time away grows.
    double GetProfitSeconds(double seconds) const;
};

}  // namespace mm
