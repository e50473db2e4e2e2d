/*
 * Plays short generated tones through AudioSource and checks what it reports and what reaches the
 * output. The parameterised tests run in real time on two outputs, OpenAL with its null backend
 * and the silent driver, and so wait or poll for sounds to end. The test with RecordingDriver uses
 * a clock it moves by hand, which lets it check gains, pitch and the moment a clip ends without
 * waiting. The last test runs in a process of its own to see what opening does when there is no
 * device.
 */
#include "WavFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

using namespace mm;
using namespace mm::test;
using namespace std::chrono_literals;

namespace {

// One channel at 8000 samples a second, so a clip of 0.05 seconds has 400 samples.
std::shared_ptr<AudioClip> ToneClip(const char* name, double seconds) {
    return AudioClip::Create(name, {1, 8000, Tone(seconds)});
}

// Waits (up to a generous limit, for a loaded machine) until the condition holds.
template <class F>
bool Eventually(F condition) {
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    // Asked once more after the limit, in case the thread slept past it while the condition came
    // true.
    return condition();
}

// Both outputs a run may get: OpenAL Soft's null backend and our silent driver.
class AudioSourceTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "openal") {
            // Has to be set before the device is opened, since OpenAL reads it only once.
            setenv("ALSOFT_DRIVERS", "null", 1);
            LogCapture log;
            AudioDevice::Open();
            // Fatal, so the test body does not run on the silent driver while claiming to test
            // OpenAL.
            ASSERT_FALSE(AudioDevice::IsSilent());
            EXPECT_EQ(log.Lines().size(), 1u);
        } else {
            AudioDevice::Open(std::make_unique<SilentAudioDriver>());
        }
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        Runtime::Step(0.016f);
    }
    // The sources go before the output they play on is closed. The paused flag is global, so it is
    // cleared here in case a test ended while paused.
    void TearDown() override {
        Runtime::Shutdown();
        Application::SetPaused(false);
        AudioDevice::Close();
    }

    AudioSource* source = nullptr;
};

}  // namespace

TEST_P(AudioSourceTest, PlaysToTheEndStopsAndLoops) {
    source->Play();  // no clip: nothing to play
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(ToneClip("blip", 0.05));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Eventually([&] { return !source->IsPlaying(); })) << "a clip played once ends by itself";

    source->SetLoop(true);
    source->Play();
    // Four times the clip's length, so a clip that did not loop would have ended.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip goes on";
    source->SetLoop(false);  // the current pass is the last
    EXPECT_TRUE(Eventually([&] { return !source->IsPlaying(); }));

    // Looping is switched on so that the clip cannot run out: only Stop, and later the new clip,
    // can end it.
    source->SetLoop(true);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->SetClip(ToneClip("other", 1));
    EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the old one";
}

TEST_P(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    // Far longer than the test takes, so none of these sounds ends by itself and the counts are
    // exact.
    auto clip = ToneClip("long", 5);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    source->PlayOneShot(clip);
    EXPECT_EQ(source->PlayingOneShots(), 2);
    EXPECT_TRUE(source->IsPlaying());
    // Asks for twice the limit on top of the two already playing; the count must stop at the
    // limit.
    for (int i = 0; i < 2 * AudioSource::kMaxOneShots; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(source->PlayingOneShots(), AudioSource::kMaxOneShots);
    source->Stop();
    EXPECT_EQ(source->PlayingOneShots(), 0);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(ToneClip("short", 0.02));
    EXPECT_TRUE(Eventually([&] { return source->PlayingOneShots() == 0; }))
        << "finished one-shots are let go";
}

TEST_P(AudioSourceTest, DisabledSourcesAreSilent) {
    auto clip = ToneClip("long", 5);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayingOneShots(), 0);

    // Started after the source was disabled, so it sees only the two refused calls. Play and
    // PlayOneShot log the same line.
    LogCapture log;
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("[Audio] Cannot play long on the disabled source of speaker"), 2);
}

TEST_P(AudioSourceTest, PausedAppHoldsTheSound) {
    source->SetClip(ToneClip("half", 0.5));
    source->Play();
    Application::SetPaused(true);
    // Longer than the clip of half a second: it can only still be playing if the pause holds its
    // position and not just its sound.
    std::this_thread::sleep_for(800ms);
    EXPECT_TRUE(source->IsPlaying());
    Application::SetPaused(false);
    EXPECT_TRUE(Eventually([&] { return !source->IsPlaying(); }));
}

TEST_P(AudioSourceTest, ClosedOutputLeavesClipsAndSourcesHarmless) {
    auto clip = ToneClip("long", 5);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    AudioDevice::Close();
    EXPECT_FALSE(source->IsPlaying());
    // Closing the output also takes the buffer from a clip the test still holds.
    EXPECT_EQ(clip->Buffer(), 0u);
    source->SetVolume(0.5f);
    source->Stop();
    AudioDevice::Open(std::make_unique<SilentAudioDriver>());
    source->Play();  // the clip belongs to the closed output
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(ToneClip("fresh", 5));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Nothing is expected of these last steps except that a clip from the closed output, and the
    // source that played it, can be let go while another output is open.
    clip.reset();
    GameObject::Destroy(source->GetGameObject());
    Runtime::Step(0.016f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values("openal", "silent"),
                         [](const auto& info) { return std::string(info.param); });

namespace {

// Records the settings each voice got, over a silent driver on a fake clock.
class RecordingDriver final : public AudioDriver {
public:
    // Keeps the pointer and reads the time through it on each query, so the caller's clock must
    // outlive the driver.
    explicit RecordingDriver(double* now) : _Inner([now] { return *now; }) {}

    std::string_view Name() const override { return "recording"; }
    Buffer CreateBuffer(std::span<const int16_t> s, int c, int r) override {
        return _Inner.CreateBuffer(s, c, r);
    }
    void DestroyBuffer(Buffer b) override { _Inner.DestroyBuffer(b); }
    Voice CreateVoice() override { return _Inner.CreateVoice(); }
    void DestroyVoice(Voice v) override { _Inner.DestroyVoice(v); }
    // Records before passing on, as Apply does, so the map holds the latest settings of each
    // voice. Entries are not removed when a voice stops.
    void Play(Voice v, Buffer b, const VoiceSettings& s) override {
        settings[v] = s;
        _Inner.Play(v, b, s);
    }
    void Apply(Voice v, const VoiceSettings& s) override {
        settings[v] = s;
        _Inner.Apply(v, s);
    }
    void Stop(Voice v) override { _Inner.Stop(v); }
    bool IsPlaying(Voice v) override { return _Inner.IsPlaying(v); }
    void SetMasterGain(float gain) override { masterGain = gain; }
    void SetPaused(bool paused) override { _Inner.SetPaused(paused); }

    std::map<Voice, VoiceSettings> settings;
    // Starts outside the range of 0 to 1, so a gain that was never set cannot be taken for a real
    // one.
    float masterGain = -1;

private:
    SilentAudioDriver _Inner;
};

}  // namespace

TEST(AudioSource, VolumePitchAndMuteReachPlayingVoices) {
    double now = 0;
    auto owned = std::make_unique<RecordingDriver>(&now);
    // Taken before ownership moves to the device; it is good only until that output is closed or
    // replaced.
    RecordingDriver* driver = owned.get();
    AudioDevice::Open(std::move(owned));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    Runtime::Step(0.016f);
    auto clip = ToneClip("long", 5);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    ASSERT_EQ(driver->settings.size(), 2u);
    // The map is ordered by voice number. The comparisons below take the first entry as the main
    // voice, which relies on the voice started first having the lower number.
    auto gains = [&] {
        std::vector<float> g;
        for (auto& [voice, s] : driver->settings) g.push_back(s.gain);
        return g;
    };

    struct Case {
        std::function<void()> change;
        std::vector<float> gains;  // main voice, one-shot
    };
    // The one-shot was started at 0.5, so its gain is half the source's limited volume: 0.6 gives
    // 0.3, and 2 is cut to 1 and gives 0.5. The cases build on each other: the last expects 0.8
    // and 0.4 because muting must keep the volume set before it.
    const Case cases[] = {
        {[&] { source->SetVolume(0.6f); }, {0.6f, 0.3f}},
        {[&] { source->SetVolume(2); }, {1, 0.5f}},
        {[&] { source->SetVolume(-1); }, {0, 0}},
        {[&] { source->SetVolume(NAN); }, {0, 0}},
        {[&] { source->SetVolume(0.8f), source->SetMute(true); }, {0, 0}},
        {[&] { source->SetMute(false); }, {0.8f, 0.4f}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(gains(), c.gains);
    }
    // Limited at both ends, and the change must reach the one-shot as well as the main voice.
    source->SetPitch(10);
    for (auto& [voice, s] : driver->settings) EXPECT_EQ(s.pitch, AudioSource::kMaxPitch);
    source->SetPitch(-1);
    for (auto& [voice, s] : driver->settings) EXPECT_EQ(s.pitch, AudioSource::kMinPitch);
    EXPECT_TRUE(driver->settings.begin()->second.isLoop);
    EXPECT_FALSE(std::next(driver->settings.begin())->second.isLoop) << "one-shots never loop";

    // Pitch 2 plays the 5 s clip once in 2.5 s.
    source->SetLoop(false);
    source->SetPitch(2);
    source->Play();
    // Moves only the fake clock: at 2.4 seconds the clip still has 0.1 to go, and at 2.6 it is
    // over.
    now += 2.4;
    EXPECT_TRUE(source->IsPlaying());
    now += 0.2;
    EXPECT_FALSE(source->IsPlaying());

    AudioDevice::SetMasterVolume(0.25f);
    EXPECT_EQ(driver->masterGain, 0.25f);
    AudioDevice::SetMasterVolume(7);
    EXPECT_EQ(AudioDevice::MasterVolume(), 1.0f);
    AudioDevice::SetMasterVolume(0.5f);
    Runtime::Shutdown();
    clip.reset();
    auto reopened = std::make_unique<RecordingDriver>(&now);
    driver = reopened.get();
    AudioDevice::Open(std::move(reopened));
    EXPECT_EQ(driver->masterGain, 0.5f) << "the master volume outlives the output";
    // Put back to full because the volume outlives the output and would carry over into later
    // tests.
    AudioDevice::SetMasterVolume(1);
    AudioDevice::Close();
}

TEST(AudioDeviceDeathTest, NoDeviceFallsBackToSilenceWithOneLine) {
    // OpenAL reads its driver list once per process, so this runs in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checks run in the child process, so their result comes back as its exit code, 0 only if
    // all of them held. The pattern is matched against the child's error output, so the log line
    // has to appear there as well. Playing must still work after the fallback, so callers need no
    // special case for a machine without sound.
    EXPECT_EXIT(
        {
            // A driver list naming nothing that exists leaves OpenAL without a device.
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            LogCapture log;
            AudioDevice::Open();
            bool isFallback = AudioDevice::IsSilent() && log.Lines().size() == 1 &&
                              log.Lines()[0].text == "[Audio] Sound is off: no audio device";
            auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
            Runtime::Step(0.016f);
            source->SetClip(ToneClip("blip", 0.05));
            source->Play();
            std::exit(isFallback && source->IsPlaying() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "no audio device");
}
