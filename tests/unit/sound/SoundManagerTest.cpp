// The sound manager on the silent output with a fake clock: volumes, music changes and their
// fades on real time, clip registers, and the facade without a manager.

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/sound/SoundRegister.h"
#include "tests/unit/core/CoreFixture.h"

namespace mm {
namespace {

using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

// Checks what the sound manager does to its two audio sources, one for effects and one for music,
// as switches, music changes and registers act on it. The silent driver reads the fixture's clock,
// and Run moves that clock and the frame loop together, so playback and fades stay in step. Most
// tests begin with MakeManager, and those about music changes go on with PlayBackground. The times
// they wait follow from half-second fades: a change of music takes half a second out and half a
// second in, up to a full volume of 0.6 for music and 1 for effects.
std::shared_ptr<AudioClip> SilentClip(const char* name, float seconds = 20) {
    return AudioClip::Create(name, {1, 8000, std::vector<int16_t>(static_cast<size_t>(8000 * seconds), 0)});
}

class SoundManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The switches are stored preferences, so they are wiped before and after each test to
        // keep one test's settings from reaching the next.
        PlayerPrefs::DeleteAll();
        // The driver's clock function reads a member of this fixture, so the output has to be
        // closed in TearDown, before the fixture goes away.
        AudioDevice::Open(std::make_unique<SilentAudioDriver>([this] { return clock; }));
        // Made after the output opens: clips belong to the output they were made on.
        background = SilentClip("background");
        speedUp = SilentClip("background_speed_up");
        BuildSettings::Add("Scene-Dev", [] {});
        SceneManager::LoadSceneImmediate(0);
    }
    void TearDown() override {
        CoreFixture::TearDown();
        // One test pauses the game by setting the scale to 0, which would otherwise carry over
        // into later tests.
        Time::SetTimeScale(1);
        AudioDevice::Close();
        PlayerPrefs::DeleteAll();
    }
    // Frames of an eighth of a second keep the sums of frame times exact.
    void Run(float seconds) {
        // The time is rounded to whole frames: 0.5 s gives 4 and 0.125 s gives 1. The clock moves
        // before the step, so the frame already sees the new time.
        for (int i = std::lround(seconds / 0.125f); i > 0; --i) {
            clock += 0.125;
            Runtime::Step(0.125f);
        }
    }
    // A woken manager with its start-up fades done and the two pieces of music registered.
    SoundManager* MakeManager() {
        SoundManager* manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->RegisterMusic({Music::Background, background});
        manager->RegisterMusic({Music::Background_SpeedUp, speedUp});
        // Half a second is one full fade, so tests start from settled volumes.
        Run(0.5f);
        return manager;
    }
    // Plays the background music and lets it fade in fully.
    AudioSource* PlayBackground(SoundManager* manager) {
        manager->PlayMusic(Music::Background, true, false);
        // One second covers a whole change of music, half out and half in.
        Run(1.0f);
        return manager->MusicAudioSource();
    }

    // Seconds as the silent output sees them. Only Run advances it, so no audio time passes
    // between two calls in a test.
    double clock = 0;
    std::shared_ptr<AudioClip> background;
    std::shared_ptr<AudioClip> speedUp;
};

TEST_F(SoundManagerTest, WakesWithTheStoredSwitches) {
    struct Case {
        bool isSoundOn, isMusicOn;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.isSoundOn << " music " << c.isMusicOn);
        // Stored before the manager is made, because it takes up the switches when it wakes.
        PlayerPrefs::SetInt("IsSoundOn", c.isSoundOn);
        PlayerPrefs::SetInt("IsMusicOn", c.isMusicOn);
        SoundManager* manager = MakeManager();
        AudioSource* sound = manager->SoundAudioSource();
        AudioSource* music = manager->MusicAudioSource();
        // Effects and music need separate sources, since each has its own volume and mute.
        ASSERT_TRUE(sound && music && sound != music);
        EXPECT_FLOAT_EQ(sound->Volume(), c.isSoundOn ? 1.0f : 0.0f);
        EXPECT_EQ(sound->IsMute(), !c.isSoundOn);
        EXPECT_FLOAT_EQ(music->Volume(), c.isMusicOn ? 0.6f : 0.0f);
        EXPECT_EQ(music->IsMute(), !c.isMusicOn);
        // The old manager is destroyed and a frame is run before the next case makes its own.
        GameObject::Destroy(manager->GetGameObject());
        Run(0.125f);
    }
}

TEST_F(SoundManagerTest, UsesSourcesSetInTheScene) {
    GameObject* object = GameObject::Create("SoundManager");
    // Kept inactive while it is put together, so that the manager wakes only after its music
    // source has been set.
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    auto* manager = object->AddComponent<SoundManager>();
    manager->SetMusicAudioSource(music);
    object->SetActive(true);
    EXPECT_EQ(manager->MusicAudioSource(), music);
    // One source was given and the manager added just the missing one for effects. A third would
    // mean it had ignored the one it was given.
    EXPECT_EQ(object->GetComponents<AudioSource>().size(), 2u);
}

TEST_F(SoundManagerTest, SameMusicGoesOnUnlessReset) {
    SoundManager* manager = MakeManager();
    AudioSource* music = PlayBackground(manager);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), background);
    EXPECT_TRUE(music->IsLoop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);

    manager->PlayMusic(Music::Background, true, false);
    // Asked for the same music without a reset, the manager must not start a fade at all, so this
    // is checked before any frame runs.
    EXPECT_FALSE(Tweens::IsTweening(music));

    manager->PlayMusic(Music::Background, true, true);
    // Halfway through the half-second fade out, so the volume lies strictly between silence and
    // full.
    Run(0.25f);
    EXPECT_GT(music->Volume(), 0.0f);
    EXPECT_LT(music->Volume(), 0.6f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);  // out, then in again
    Run(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, OtherMusicFadesOutThenIn) {
    SoundManager* manager = MakeManager();
    AudioSource* music = PlayBackground(manager);
    manager->PlayMusic(Music::Background_SpeedUp, false, false);
    // Three frames, one short of the end of the fade out, so the old clip is still in place. The
    // fourth frame reaches 0.5 s and the clip is exchanged.
    Run(0.375f);
    EXPECT_EQ(music->Clip(), background);
    Run(0.125f);
    EXPECT_EQ(music->Clip(), speedUp);
    // The loop flag comes from the call for the new music and replaces the one the background
    // music had.
    EXPECT_FALSE(music->IsLoop());
    Run(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);

    // An id without clips changes nothing.
    manager->PlayMusic(Music::None, true, true);
    EXPECT_FALSE(Tweens::IsTweening(music));
    EXPECT_EQ(music->Clip(), speedUp);
}

TEST_F(SoundManagerTest, StoppedMusicStartsAgain) {
    SoundManager* manager = MakeManager();
    AudioSource* music = PlayBackground(manager);
    manager->StopMusic();
    // Stopping fades out first, so the source falls silent only after half a second.
    Run(0.5f);
    EXPECT_FALSE(music->IsPlaying());
    // The same id without a reset is normally left alone. After a stop it must start again, or the
    // music would stay off.
    manager->PlayMusic(Music::Background, true, false);
    Run(1.0f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
}

TEST_F(SoundManagerTest, MusicSwitchedOnDuringAChangeStillReachesTheNewMusic) {
    SoundManager* manager = MakeManager();
    AudioSource* music = PlayBackground(manager);
    manager->PlayMusic(Music::Background_SpeedUp, true, false);
    Run(0.25f);
    manager->SetStateMusic(true);
    // No frame has run since the switch, so the new clip is put in at once and does not wait for
    // the rest of the fade out. That is why half a second is enough below to reach full volume.
    EXPECT_EQ(music->Clip(), speedUp);
    EXPECT_TRUE(music->IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
}

TEST_F(SoundManagerTest, SwitchingOffFadesOnRealTimeWhileTheGameIsPausedThenMutesUnlessSwitchedBackOn) {
    struct Case {
        const char* name;
        // Pointers to the setter and the getter let the same steps run for effects and for music.
        void (SoundManager::*set)(bool);
        AudioSource* (SoundManager::*source)() const;
        float onVolume;
    } cases[] = {{"sound", &SoundManager::SetStateSound, &SoundManager::SoundAudioSource, 1.0f},
                 {"music", &SoundManager::SetStateMusic, &SoundManager::MusicAudioSource, 0.6f}};
    SoundManager* manager = MakeManager();
    // With the scale at 0, game time stands still while frames go on. A fade that ran on game time
    // would never move here.
    Time::SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = (manager->*c.source)();
        (manager->*c.set)(false);
        Run(0.25f);
        EXPECT_GT(source->Volume(), 0.0f);
        EXPECT_LT(source->Volume(), c.onVolume);
        // Muting waits for the end of the fade; done any earlier it would cut the sound off.
        EXPECT_FALSE(source->IsMute());
        Run(0.25f);
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
        EXPECT_TRUE(source->IsMute());

        (manager->*c.set)(true);
        // The mute is lifted at once, before the fade in, so that the rising volume can be heard.
        EXPECT_FALSE(source->IsMute());
        Run(0.5f);
        EXPECT_FLOAT_EQ(source->Volume(), c.onVolume);

        // Flipped back on halfway through the fade: the fade's end must not mute it.
        (manager->*c.set)(false);
        Run(0.25f);
        (manager->*c.set)(true);
        // The abandoned fade would have ended 0.25 s into this wait and muted the source, so the
        // wait runs well past that point.
        Run(0.5f);
        EXPECT_FALSE(source->IsMute());
        EXPECT_FLOAT_EQ(source->Volume(), c.onVolume);
    }
}

TEST_F(SoundManagerTest, SoundsPlayAsOverlappingOneShots) {
    SoundManager* manager = MakeManager();
    AudioSource* sound = manager->SoundAudioSource();
    manager->PlaySound(Sound::Coins);
    // With no clip registered for the id, the call plays nothing.
    EXPECT_EQ(sound->PlayingOneShots(), 0);
    manager->RegisterSound({Sound::Coins, SilentClip("coins", 1)});
    manager->RegisterSound({Sound::Coins, SilentClip("coins_2", 1)});
    manager->PlaySound(Sound::Coins);
    manager->PlaySound(Sound::Coins);
    // Two clips share the id and each call starts one of them. No time has passed, so both
    // one-shots are still running whichever clips were picked.
    EXPECT_EQ(sound->PlayingOneShots(), 2);
    // One-shots do not count as the source playing its own clip.
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundManagerTest, RegisterAddsItsClipsWhileActive) {
    SoundManager* manager = MakeManager();
    auto coins = SilentClip("coins");
    // With automatic clearing the clips leave when the register is switched off; without it they
    // stay until Clear is called.
    for (bool isAutomaticClear : {true, false}) {
        SCOPED_TRACE(isAutomaticClear);
        GameObject* object = GameObject::Create("SoundRegister");
        object->SetActive(false);
        auto* soundRegister = object->AddComponent<SoundRegister>();
        // The same clip twice counts twice; removing takes one each.
        soundRegister->soundItems = {
            {Sound::Coins, coins}, {Sound::Coins, coins}, {Sound::Stars, SilentClip("stars")}};
        soundRegister->musicItems = {{Music::Background, SilentClip("other")}};
        soundRegister->IsAutomaticClear = isAutomaticClear;
        // Activated only after its lists are filled, since that is when the register hands its
        // clips to the manager.
        object->SetActive(true);
        EXPECT_EQ(manager->SoundClipCount(Sound::Coins), 2);
        EXPECT_EQ(manager->SoundClipCount(Sound::Stars), 1);
        // One clip came from MakeManager and one from this register.
        EXPECT_EQ(manager->MusicClipCount(Music::Background), 2);
        object->SetActive(false);
        int left = isAutomaticClear ? 0 : 2;
        EXPECT_EQ(manager->SoundClipCount(Sound::Coins), left);
        EXPECT_EQ(manager->MusicClipCount(Music::Background), isAutomaticClear ? 1 : 2);
        // In the automatic case the clips are already gone, and clearing again must not take the
        // manager's own background clip, so one remains either way.
        soundRegister->Clear();
        EXPECT_EQ(manager->SoundClipCount(Sound::Coins), 0);
        EXPECT_EQ(manager->SoundClipCount(Sound::Stars), 0);
        EXPECT_EQ(manager->MusicClipCount(Music::Background), 1);
        GameObject::Destroy(object);
    }
}

TEST_F(SoundManagerTest, FacadeLogsEachCallAndWithoutManagerOnlyLogs) {
    {
        LogCapture log;
        SoundManagerExtension::PlayAudioSound(nullptr, Sound::Coins);
        SoundManagerExtension::PlayAudioMusic(nullptr, Music::Background, true, false);
        SoundManagerExtension::SetStateMusic(false);
        SoundManagerExtension::SetStateSound(false);
        EXPECT_EQ(log.Count("[Sound Manager] Sound Manager is null ... "), 4);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 4);
        // Four calls give four lines in total, so nothing is logged beyond the error for each
        // call.
        EXPECT_EQ(log.Lines().size(), 4u);
    }
    SoundManager* manager = MakeManager();
    LogCapture log;
    // The null first argument is the same as before. What differs is that a manager now exists,
    // and the facade finds it by itself.
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::Coins);
    SoundManagerExtension::PlayAudioMusic(nullptr, Music::Background, true, false);
    EXPECT_TRUE(log.Contains("[Sound Manager] Play the sound of game ... coins"));
    EXPECT_TRUE(log.Contains("[Sound Manager] Play The Music of Game ... background"));
    Run(1.0f);
    EXPECT_TRUE(manager->MusicAudioSource()->IsPlaying());
}

}  // namespace
}  // namespace mm
