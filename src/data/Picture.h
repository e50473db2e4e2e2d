#pragma once
// A picture in a data table is the key of a sprite that the art code draws from parameters; the
// empty key stands for "no picture".

#include <string>

namespace mm {

using Picture = std::string;

inline const Picture& NoPicture() {
    static const Picture empty;
    return empty;
}

}  // namespace mm
