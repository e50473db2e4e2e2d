/*
 * Picks the folder for persistent data, the override path if given and SDL's per-user folder
 * otherwise, creates it and hands it to Application.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace mm {

bool DataFolder::Init(const std::string& overridePath) {
    namespace fs = std::filesystem;
    fs::path folder;
    if (!overridePath.empty()) {
        folder = overridePath;
    } else {
        char* pref = SDL_GetPrefPath("MergeMotors", "MergeMotors");
        if (!pref) {
            Log::Error("[Platform] No data folder: {}", SDL_GetError());
            return false;
        }
        folder = pref;
        // SDL allocated the string, so SDL must free it, after the path has copied it.
        SDL_free(pref);
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // The return value of create_directories is also false for an existing folder, so the error
    // code and the folder itself are checked.
    if (error || !fs::is_directory(folder, error)) {
        Log::Error("[Platform] Cannot make the data folder {}: {}", folder.string(),
                   error ? error.message() : "not a folder");
        return false;
    }
    // Trailing separators are cut, but a lone root such as "/" stays.
    std::string path = folder.lexically_normal().string();
    while (path.size() > 1 && path.back() == fs::path::preferred_separator) path.pop_back();
    Application::SetPersistentDataPath(path);
    Log::Info("[Platform] Data folder {}", path);
    return true;
}

}  // namespace mm
