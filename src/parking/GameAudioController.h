#pragma once
// GameAudioController: the parking mode's sounds and vibrations. Sound plays while the stored
// volume is not 0; vibration follows its own switch. Sounds that come in bursts (bounces, coins)
// and the short vibration are rate-limited to one per 0.07 s each.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <string>

namespace mm {

class AudioSource;

class GameAudioController : public Component {
public:
    enum class Clip {
        Button,
        Finish,
        ObstacleHit,
        DrivingAway,
        FinalCoinCollect,
        BounceSpawn,
        BounceHide,
        HornShort,
    };
    static constexpr int kClipCount = 8;
    static constexpr double kMinGap = 0.07;
    static constexpr float kHornDelay = 0.1f;
    static constexpr int kShortVibration = 20;  // milliseconds
    static constexpr int kLongVibration = 150;

    // Whether a rate-limited event at `now` may happen after the last one at `last`; when it
    // may, `last` becomes `now`.
    static bool PassRateLimit(double& last, double now);

    static bool SoundEnabled();
    // Applies the stored volume to every sound and the music at once (the settings panel calls
    // it on each change, so a switch back on is heard again).
    static void RefreshVolume();
    // Sounds handed to a source since the controller was created; muted calls count none.
    static int PlayedCount() { return _PlayedCount; }
    static void PlayButtonAudio() { Play(Clip::Button, 1); }
    static void PlayObstacleHitAudio() { Play(Clip::ObstacleHit, 1); }
    static void PlayDrivingAwayAudio() { Play(Clip::DrivingAway, 1); }
    static void PlayFinishAudio() { Play(Clip::Finish, 1); }
    static void PlayHornShortAudio();
    static void PlayFinalCoinCollect(float pitch);
    static void PlayBounceSpawn(float pitch);
    static void PlayBounceHide(float pitch);
    static void VibrateShort();
    static void VibrateLevelFinish();

    // Clips are read from `folder` ("<key>.wav"); missing ones stay silent.
    void LoadClips(const std::string& folder);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static void Play(Clip clip, float pitch);
    void StartRandomMusic();

    static inline Ref<GameAudioController> _Instance;
    static inline double _LastVibrationTime = 0;
    static inline double _LastCoinCollectedSound = 0;
    static inline double _LastBounceSpawnSound = 0;
    static inline double _LastBounceHideSound = 0;
    static inline int _PlayedCount = 0;

    std::array<std::shared_ptr<AudioClip>, kClipCount> _Clips;
    // One source per clip, so a pitch set for one sound does not bend the others.
    std::array<Ref<AudioSource>, kClipCount> _Sources;
    std::array<std::shared_ptr<AudioClip>, 2> _Music;
    Ref<AudioSource> _MusicSource;
};

}  // namespace mm
