#pragma once
// DataFolder: the writable folder for the player's data, SDL's preference folder for the game
// unless --data-dir names another. Made if missing, and published as
// Application::PersistentDataPath (no trailing separator).

#include <string>

namespace mm {

class DataFolder {
public:
    // Uses `overridePath` when not empty. False (with an error log line) when the folder cannot
    // be found or made; the persistent data path is then left as it was.
    static bool Init(const std::string& overridePath);
};

}  // namespace mm
