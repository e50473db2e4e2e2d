#pragma once
// Thousands suffixes of amounts: row u names 1000^(u + 1).

#include <string>
#include <vector>

namespace mm {

struct UnitProperty {
    int Id = 0;
    std::string Extension;
};

class Unit {
public:
    std::vector<UnitProperty> _UnitProperties;

    // The Extension of row min(id, count - 1): indices past the end repeat the last suffix; a
    // negative id gives the first; the empty text for an empty table.
    const std::string& GetExtensionWithIndex(int id) const;
};

}  // namespace mm
