// Every sound and music id has a clip that the build synthesises, and a register loads them
// from the sounds folder by key.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/core/Log.h"
#include "src/sound/SoundRegister.h"
#include "tools/sound_synth/Clip.h"
#include "tools/sound_synth/Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mm {
namespace {

// Ties the sound and music ids to the audio made for them. The first test walks the key tables and
// asks the synthesiser for a clip under each key; the second writes two small WAV files and lets a
// register load the folder, where a file's name is the key that decides its id and its list.
TEST(SoundClipsTest, EveryIdHasASynthesisedClip) {
    for (size_t id = 1; id < AudioEnums::SoundKey.size(); ++id)
        EXPECT_NE(synth::FindClip(AudioEnums::SoundKey[id]), nullptr) << AudioEnums::SoundKey[id];
    for (size_t id = 1; id < AudioEnums::MusicKey.size(); ++id) {
        const synth::Clip* clip = synth::FindClip(AudioEnums::MusicKey[id]);
        ASSERT_NE(clip, nullptr) << AudioEnums::MusicKey[id];
        EXPECT_TRUE(clip->IsMusic);
    }
    // The ids in use end at 11, so 12 is the first one past the table and must give an empty key.
    EXPECT_EQ(AudioEnums::GetSoundKey(static_cast<AudioEnums::SoundId>(12)), "");
}

TEST(SoundClipsTest, RegisterLoadsClipsByKeyAndSkipsMissingOnes) {
    AudioDevice::Open(std::make_unique<SilentAudioDriver>());
    auto folder = std::filesystem::path(::testing::TempDir()) / "sound_register_load";
    std::filesystem::create_directories(folder);
    for (const char* key : {"coins", "background_speed_up"}) {
        std::vector<uint8_t> bytes = synth::EncodeWav(synth::Buffer(441, 0.1f));
        std::ofstream(folder / (std::string(key) + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Capturing starts before the load, so the errors for absent files are counted.
    LogCapture log;
    SoundRegister soundRegister;
    EXPECT_EQ(soundRegister.LoadItems(folder.string()), 2);
    ASSERT_EQ(soundRegister.soundItems.size(), 1u);
    EXPECT_EQ(soundRegister.soundItems[0].SoundId, AudioEnums::SoundId::Coins);
    EXPECT_EQ(soundRegister.soundItems[0].AudioClip->Name(), "coins");
    ASSERT_EQ(soundRegister.musicItems.size(), 1u);
    EXPECT_EQ(soundRegister.musicItems[0].MusicId, AudioEnums::MusicId::Background_SpeedUp);
    // Eleven sounds and two pieces of music make 13 keys; two files exist, so 11 are reported.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 11);  // the other ten sounds and one music
    // The clips are let go before the output they were made on closes.
    soundRegister.soundItems.clear();
    soundRegister.musicItems.clear();
    AudioDevice::Close();
}

}  // namespace
}  // namespace mm
