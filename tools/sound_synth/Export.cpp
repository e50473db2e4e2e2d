/*
 * Renders the clips one after another, writes each as a WAV file and describes it twice: in the
 * manifest and in the returned list. The manifest is written last, so a run that stops on an error
 * leaves no new manifest naming clips it did not write.
 */
#include "tools/sound_synth/Export.h"

#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/HalfRate.h"
#include "tools/sound_synth/Wav.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace mm::synth {

namespace {

void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    // Written aside and renamed, so a build stopped half-way never leaves a cut-off clip.
    std::filesystem::path temporary = path;
    // Appended to the full name, so the temporary file lies in the same folder and the rename
    // stays within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
    }
    // The block above has closed the stream by now, which flushes the data and lets Windows rename
    // the file.
    std::filesystem::rename(temporary, path);
}

}  // namespace

std::vector<ExportedClip> ExportClips(const std::filesystem::path& folder, bool isMusicHalfRate) {
    std::filesystem::create_directories(folder);
    std::vector<ExportedClip> exported;
    nlohmann::json clips = nlohmann::json::array();
    for (const Clip& clip : AllClips()) {
        Buffer buffer = RenderClip(clip);
        bool isHalfRate = isMusicHalfRate && clip.IsMusic;
        int sampleRate = isHalfRate ? kSampleRate / 2 : kSampleRate;
        std::vector<uint8_t> bytes =
            isHalfRate ? EncodeWav(HalveRate(buffer), sampleRate) : EncodeWav(buffer);
        // Samples counts the buffer before halving, so dividing it by kSampleRate gives the right
        // seconds for half-rate files too.
        ExportedClip entry{clip.Key,
                           clip.Key + ".wav",
                           std::string(GroupName(clip.Group)),
                           clip.IsMusic,
                           static_cast<int>(buffer.size()),
                           sampleRate};
        WriteFile(folder / entry.File, bytes.data(), bytes.size());
        clips.push_back({{"key", entry.Key},
                         {"file", entry.File},
                         {"group", entry.Group},
                         {"loop", entry.IsMusic},
                         {"sample_rate", entry.SampleRate},
                         {"seconds", static_cast<double>(entry.Samples) / kSampleRate}});
        exported.push_back(std::move(entry));
    }
    nlohmann::json manifest{{"sample_rate", kSampleRate}, {"clips", clips}};
    std::string text = manifest.dump(2) + "\n";
    WriteFile(folder / kManifestName, text.data(), text.size());
    return exported;
}

}  // namespace mm::synth
