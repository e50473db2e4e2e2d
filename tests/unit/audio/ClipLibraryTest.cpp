// The clip library reads each file once for the process, whether it was read ahead beside the
// main thread or asked for directly, and makes a clip again when the sound output was replaced.

#include "WavFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace mm {
namespace {

class ClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioDevice::Open(std::make_unique<SilentAudioDriver>());
        // A folder of its own: ctest runs these tests side by side, each rewriting its files.
        _Folder = std::filesystem::path(::testing::TempDir()) /
                  ("clip_library_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_Folder);
        for (const char* name : {"a", "b"}) {
            std::vector<uint8_t> bytes = test::Wav({.samples = test::Tone(0.05)});
            std::ofstream(Path(name), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
    }
    void TearDown() override {
        ClipLibrary::Clear();
        AudioDevice::Close();
        std::filesystem::remove_all(_Folder);
    }
    std::string Path(const char* name) const { return (_Folder / (std::string(name) + ".wav")).string(); }

    std::filesystem::path _Folder;
};

TEST_F(ClipLibraryTest, EachFileIsReadOnceWhetherPrefetchedOrNot) {
    {
        // Two prefetches at once, as a scene load may start while the boot's is still reading.
        BackgroundTask first([&] { ClipLibrary::Prefetch({Path("a")}); });
        BackgroundTask second([&] { ClipLibrary::Prefetch({Path("a")}); });
    }
    EXPECT_EQ(ClipLibrary::FilesRead(), 1);
    std::shared_ptr<AudioClip> a = ClipLibrary::Get(Path("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "a");
    EXPECT_EQ(a->Samples(), 400);
    std::shared_ptr<AudioClip> b = ClipLibrary::Get(Path("b"));  // not prefetched: read here
    EXPECT_EQ(ClipLibrary::FilesRead(), 2);

    ClipLibrary::Prefetch({Path("a"), Path("b")});
    EXPECT_EQ(ClipLibrary::Get(Path("a")), a);
    EXPECT_EQ(ClipLibrary::Get(Path("b")), b);
    EXPECT_EQ(ClipLibrary::FilesRead(), 2);
}

TEST_F(ClipLibraryTest, AReplacedOutputGetsTheClipMadeAgain) {
    std::shared_ptr<AudioClip> before = ClipLibrary::Get(Path("a"));
    ASSERT_NE(before, nullptr);
    AudioDevice::Open(std::make_unique<SilentAudioDriver>());
    std::shared_ptr<AudioClip> after = ClipLibrary::Get(Path("a"));
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_NE(after->Buffer(), 0u);
}

TEST_F(ClipLibraryTest, AMissingFileIsNullWithOneErrorEachTime) {
    LogCapture log;
    ClipLibrary::Prefetch({Path("missing")});
    EXPECT_EQ(ClipLibrary::Get(Path("missing")), nullptr);  // the prefetched failure
    EXPECT_EQ(ClipLibrary::Get(Path("missing")), nullptr);  // read again: it may have appeared
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}

}  // namespace
}  // namespace mm
