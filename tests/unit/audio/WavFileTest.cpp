/*
 * Feeds WAV bytes built in memory to the parser and checks what comes out: format and samples for
 * playable files, a matching error and no samples for the rest. Table cases change one thing about
 * a valid file, so a failing case points at one rule. The clip test takes the same bytes through
 * real files and an open audio device, and checks that a failed load is logged with its path and
 * reason. The last test damages a valid file by cutting it and flipping bits.
 */
#include "WavFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace mm;
using namespace mm::test;
namespace fs = std::filesystem;

namespace {

// Chunks are written in the order listed, which lets a test put "data" before "fmt " or leave
// either out.
std::vector<uint8_t> Chunks(std::initializer_list<std::pair<const char*, std::vector<uint8_t>>> list) {
    std::vector<uint8_t> out;
    for (auto& [id, body] : list) PutChunk(out, id, body);
    return Riff(out);
}

// FmtChunk gives 16 bytes and the fields below add 10, so the resize fills the last 14 to reach
// 40. The real encoding sits in the sub-format: 1 must parse as PCM, while 3 must be refused just
// like a plain tag of 3.
std::vector<uint8_t> Extensible(uint16_t subFormat) {
    WavSpec wav;
    wav.tag = 0xFFFE;
    std::vector<uint8_t> fmt = FmtChunk(wav);
    PutU16(fmt, 22);         // extension size
    PutU16(fmt, 16);         // valid bits
    PutU32(fmt, 4);          // channel mask
    PutU16(fmt, subFormat);  // first two bytes of the sub-format GUID
    fmt.resize(40, 0x11);    // rest of the GUID
    return Chunks({{"fmt ", fmt}, {"data", DataChunk(wav.samples)}});
}

}  // namespace

TEST(WavFile, ReadsSixteenBitPcm) {
    WavSpec stereo;
    stereo.channels = 2;
    stereo.sampleRate = 44100;
    // Three bytes get a pad byte that the chunk size does not count. A parser that skips just the
    // stated 3 lands one byte early and misses the "data" chunk.
    std::vector<uint8_t> odd{'x', 'y', 'z'};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int channels;
        int sampleRate;
    };
    const Case cases[] = {
        {"mono", Wav({}), 1, 8000},
        {"stereo", Wav(stereo), 2, 44100},
        {"extensible PCM", Extensible(1), 1, 8000},
        {"odd-sized chunk before the data is padded",
         Chunks({{"fmt ", FmtChunk({})}, {"LIST", odd}, {"data", DataChunk(WavSpec{}.samples)}}), 1, 8000},
    };
    for (const Case& c : cases) {
        WavResult result = WavFile::Parse(c.bytes);
        ASSERT_TRUE(result.Ok()) << c.name << ": " << result.error;
        EXPECT_EQ(result.data.channels, c.channels) << c.name;
        EXPECT_EQ(result.data.sampleRate, c.sampleRate) << c.name;
        // Each case carries the same four default samples. In the stereo case they are two
        // interleaved frames, returned in file order.
        EXPECT_EQ(result.data.samples, WavSpec{}.samples) << c.name;
    }
}

TEST(WavFile, RejectsWhatItCannotPlay) {
    // Applies one change to an otherwise playable spec, so the expected error can come from that
    // change alone.
    auto with = [](auto change) {
        WavSpec wav;
        change(wav);
        return Wav(wav);
    };
    // The data chunk still states 8 bytes, but with 3 cut off just 5 remain.
    std::vector<uint8_t> truncated = Wav({});
    truncated.resize(truncated.size() - 3);
    // Fourteen bytes end right before the bits-per-sample field.
    std::vector<uint8_t> tooShortFmt = FmtChunk({});
    tooShortFmt.resize(14);
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {{}, "not a RIFF/WAVE file"},
        {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE file"},
        {with([](WavSpec& s) { s.bits = 8; }), "unsupported 8-bit samples"},
        {with([](WavSpec& s) { s.tag = 3; }), "unsupported encoding 3"},
        {Extensible(3), "unsupported encoding 3"},
        {with([](WavSpec& s) { s.channels = 6; }), "unsupported 6 channels"},
        {with([](WavSpec& s) { s.sampleRate = 0; }), "bad sample rate 0"},
        {with([](WavSpec& s) { s.blockAlign = 3; }), "bad block size 3"},
        {with([](WavSpec& s) {
             // Three samples make 6 bytes and a stereo frame takes 4, so the data ends halfway
             // through the second frame.
             s.channels = 2, s.samples = {1, 2, 3};
         }),
         "data chunk ends inside a sample frame"},
        {truncated, "chunk \"data\" runs past the end of the file"},
        {Chunks({{"data", DataChunk({1, 2})}, {"fmt ", FmtChunk({})}}), "data chunk before the fmt chunk"},
        {Chunks({{"fmt ", FmtChunk({})}}), "no data chunk"},
        {Chunks({{"LIST", {}}}), "no fmt chunk"},
        {Chunks({{"fmt ", tooShortFmt}}), "fmt chunk too short"},
    };
    for (const Case& c : cases) {
        WavResult result = WavFile::Parse(c.bytes);
        EXPECT_FALSE(result.Ok()) << c.error;
        // A substring match, so the message may carry more text around the expected part.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << "got: " << result.error;
        EXPECT_TRUE(result.data.samples.empty()) << c.error;
    }
}

TEST(AudioClip, LoadsFilesAndNamesTheOnesItCannot) {
    AudioDevice::Open(std::make_unique<SilentAudioDriver>());
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("mm_clip_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return (dir / name).string();
    };
    WavSpec half;
    half.samples = Tone(0.5);

    auto clip = AudioClip::Load(write("merge_completed.wav", Wav(half)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "merge_completed");
    // Half a second at 8000 samples per second.
    EXPECT_EQ(clip->Samples(), 4000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_NE(clip->Buffer(), 0u);

    struct Case {
        std::string path;
        const char* reason;
    };
    const Case bad[] = {
        {(dir / "missing.wav").string(), "cannot open"},
        {write("eight_bit.wav", Wav({.bits = 8})), "unsupported 8-bit samples"},
        {write("text.wav", {'h', 'e', 'l', 'l', 'o'}), "not a RIFF/WAVE file"},
    };
    for (const Case& c : bad) {
        // A new capture for each case, so the count below covers this load alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(c.path), nullptr) << c.path;
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.path;
        std::string line = log.Lines()[0].text;
        EXPECT_NE(line.find(c.path), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
    // The clip holds an audio buffer, so it is released while the device is still open.
    clip.reset();
    AudioDevice::Close();
    fs::remove_all(dir);
}

TEST(WavFile, DamagedFilesNeverReadPastTheirEnd) {
    WavSpec stereo;
    stereo.channels = 2;
    stereo.samples = {1, 2, 3, 4, 5, 6};
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FmtChunk(stereo));
    PutChunk(chunks, "LIST", {'a', 'b', 'c'});
    PutChunk(chunks, "data", DataChunk(stereo.samples));
    // 68 bytes: 12 of RIFF header, 24 for "fmt ", 12 for "LIST" with its pad byte, and 20 for
    // "data".
    const std::vector<uint8_t> good = Riff(chunks);

    auto check = [](const std::vector<uint8_t>& bytes) {
        // Copied to an exact-size buffer so ASan sees any read past the end.
        auto exact = std::make_unique<uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        WavResult result = WavFile::Parse({exact.get(), bytes.size()});
        // A sample takes two bytes, so a parse that succeeds cannot yield more samples than half
        // the file size.
        if (result.Ok()) EXPECT_LE(result.data.samples.size() * 2, bytes.size());
        return result.Ok();
    };
    // The data chunk comes last, so a cut at any length from 0 to 67 leaves some chunk incomplete
    // or absent and must fail.
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(check({good.begin(), good.begin() + size})) << "cut at " << size;

    uint32_t state = 12345;  // fixed seed: the same damage on every run
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence does not depend on the
    // platform.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 5000; ++i) {
        std::vector<uint8_t> damaged = good;
        // One to four flips, which may hit the same bit twice.
        for (int flips = 1 + next() % 4; flips > 0; --flips)
            damaged[next() % damaged.size()] ^= 1u << (next() % 8);
        // The result is ignored: a flip inside the samples still leaves a valid file. What counts
        // is the size check and the exact buffer.
        check(damaged);
    }
}
