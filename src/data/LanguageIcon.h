/*
 * Maps a language to its flag through a table of rows; a language without a row gets the shared
 * empty picture.
 */
#pragma once
// Flag pictures by language.

#include "src/data/LanguageEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class LanguageIcon {
public:
    struct Row {
        LanguageEnums::LanguageId Id = LanguageEnums::LanguageId::English;
        Picture Icon;
    };
    std::vector<Row> _LanguageProperties;

    // The reference lives only as long as the matched row.
    const Picture& GetIcon(LanguageEnums::LanguageId id) const {
        const Row* row = FindFirst(_LanguageProperties, [&](const Row& r) { return r.Id == id; });
        return row ? row->Icon : NoPicture();
    }
};

}  // namespace mm
