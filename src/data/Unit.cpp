/*
 * Finds an amount's suffix by clamping the index into the table: with three rows, index 7 reads
 * row 2.
 */
#include "src/data/Unit.h"

#include <algorithm>

namespace mm {

const std::string& Unit::GetExtensionWithIndex(int id) const {
    static const std::string none;
    if (_UnitProperties.empty()) return none;
    const int last = static_cast<int>(_UnitProperties.size()) - 1;
    return _UnitProperties[static_cast<size_t>(std::clamp(id, 0, last))].Extension;
}

}  // namespace mm
