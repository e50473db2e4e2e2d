/*
 * Converts time away into paid time, weighting each hour by the percent of its chosen row; the cap
 * is a separate call.
 */
#include "src/data/OfflineData.h"

#include <algorithm>

namespace mm {

float OfflineData::GetPercentProfit(int hours) const {
    if (_OfflineProperties.empty()) return 0;
    size_t chosen = 0;
    for (size_t i = 0; i < _OfflineProperties.size(); ++i) {
        // With rows 0-2 and 2-4, hour 2 stays in the first row and hour 3 takes the second.
        if (_OfflineProperties[i].Min_Time <= hours) chosen = i;
        if (_OfflineProperties[i].Max_time >= hours) break;
    }
    return _OfflineProperties[chosen].PercentProfit / 100.0f;
}

double OfflineData::GetMaxSeconds(double seconds) const {
    int maxHours = 0;
    for (const OfflineProperty& p : _OfflineProperties) maxHours = std::max(maxHours, p.Max_time);
    return std::min(maxHours * 3600.0, seconds);
}

double OfflineData::GetProfitSeconds(double seconds) const {
    double paid = 0;
    // At 50 percent, 5400 seconds pay 1800 for hour 0 and 900 for the half hour after it.
    for (int hour = 0; hour * 3600.0 < seconds; ++hour)
        paid += std::min(seconds - hour * 3600.0, 3600.0) * GetPercentProfit(hour);
    return paid;
}

}  // namespace mm
