#pragma once
// Scene: a loaded scene's identity. Objects belong to the scene of their root.

#include <string>

namespace mm {

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;

    bool IsValid() const { return handle != 0; }
};

}  // namespace mm
