// The exported folder is what the game loads: one readable WAV per manifest entry.

#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/Export.h"
#include "tools/sound_synth/Wav.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace mm::synth {
namespace {

// Exports all clips into a fresh folder, then reads back the manifest and each WAV file to see
// that they agree with each other and with what the exporter returned. The first test covers the
// plain export, the second the variant that halves the sample rate of music. Both rely on the
// manifest listing clips in the order of the returned entries.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExportTest, ManifestListsEveryWrittenClip) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "sound_synth_export" / "sounds";
    // Files left by an earlier run could hide a clip that was not written, so the folder is
    // removed and the exporter has to create it.
    std::filesystem::remove_all(folder);
    std::vector<ExportedClip> exported = ExportClips(folder);
    ASSERT_EQ(exported.size(), AllClips().size());

    std::ifstream in(folder / kManifestName);
    nlohmann::json manifest = nlohmann::json::parse(in);
    EXPECT_EQ(manifest["sample_rate"], kSampleRate);
    // This must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(manifest["clips"].size(), exported.size());
    for (size_t i = 0; i < exported.size(); ++i) {
        const nlohmann::json& entry = manifest["clips"][i];
        SCOPED_TRACE(exported[i].Key);
        EXPECT_EQ(entry["key"], exported[i].Key);
        EXPECT_EQ(entry["file"], exported[i].Key + ".wav");
        EXPECT_EQ(entry["loop"], FindClip(exported[i].Key)->IsMusic);
        auto wav = DecodeWav(ReadBytes(folder / exported[i].File));
        // A file that is missing or cannot be decoded ends the test here, before the result is
        // used.
        ASSERT_TRUE(wav);
        EXPECT_EQ(static_cast<int>(wav->Samples.size()), exported[i].Samples);
        EXPECT_DOUBLE_EQ(entry["seconds"].get<double>(),
                         static_cast<double>(exported[i].Samples) / kSampleRate);
    }
    // Nothing half-written is left behind.
    for (const auto& file : std::filesystem::directory_iterator(folder))
        EXPECT_NE(file.path().extension(), ".tmp") << file.path();
}

TEST(ExportTest, MusicAtHalfRateLeavesTheEffectsAlone) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "sound_synth_export_half" / "sounds";
    std::filesystem::remove_all(folder);
    std::vector<ExportedClip> exported = ExportClips(folder, true);
    std::ifstream in(folder / kManifestName);
    nlohmann::json manifest = nlohmann::json::parse(in);
    for (size_t i = 0; i < exported.size(); ++i) {
        SCOPED_TRACE(exported[i].Key);
        // Only music is halved; effects keep the full rate even though the option is on.
        int rate = exported[i].IsMusic ? kSampleRate / 2 : kSampleRate;
        auto wav = DecodeWav(ReadBytes(folder / exported[i].File));
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->SampleRate, rate);
        EXPECT_EQ(manifest["clips"][i]["sample_rate"], rate);
        // The length in seconds must survive the change of rate to within one sample. Halving an
        // odd count cannot be exact: 5 samples become 2 or 3, not 2.5.
        EXPECT_NEAR(static_cast<double>(wav->Samples.size()) / rate,
                    manifest["clips"][i]["seconds"].get<double>(), 1.0 / rate);
    }
}

}  // namespace
}  // namespace mm::synth
