#pragma once
// Export: renders every clip into "<key>.wav" in a folder, plus "manifest.json" listing them
// (key, file, group, whether it is music, length) for the game's asset loading.

#include <filesystem>
#include <string>
#include <vector>

namespace mm::synth {

struct ExportedClip {
    std::string Key;
    std::string File;
    std::string Group;
    bool IsMusic = false;
    int Samples = 0;     // at the synthesiser's rate
    int SampleRate = 0;  // of the file
};

inline constexpr const char* kManifestName = "manifest.json";

// Creates the folder when needed. Throws std::runtime_error when a file cannot be written.
// `isMusicHalfRate` writes the music loops at half the sample rate (the web build's smaller
// download): they hold next to nothing above 10 kHz, unlike the sparkling effects.
std::vector<ExportedClip> ExportClips(const std::filesystem::path& folder, bool isMusicHalfRate = false);

}  // namespace mm::synth
