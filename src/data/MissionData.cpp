/*
 * Finds the row of a mission stage and tells when the stages have run out.
 */
#include "src/data/MissionData.h"

#include "src/data/TableLookup.h"

namespace mm {

MissionProperty MissionData::GetMissionProperty(int level) const {
    if (const MissionProperty* found =
            FindFirst(_MissionProperties, [&](const MissionProperty& p) { return p.Level == level; })) {
        return *found;
    }
    MissionProperty none;
    none.Level = -1;
    return none;
}

bool MissionData::IsMaxLevel(int level) const {
    // Relies on ascending rows: if the last Level is 5, stage 5 gives false and 6 gives true.
    return _MissionProperties.empty() || level > _MissionProperties.back().Level;
}

}  // namespace mm
