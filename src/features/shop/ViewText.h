#pragma once
// Shop rows are built from optional parts: a view without a label or a bar simply skips it.

#include "engine/ui/Text.h"

#include <string>

namespace mm {

inline void SetViewText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace mm
