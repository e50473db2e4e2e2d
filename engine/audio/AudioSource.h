#pragma once
// AudioSource: a component that plays clips. Its own clip plays with Play (looping or once);
// PlayOneShot overlays short clips on top of whatever plays. Volume, pitch and mute apply to
// both, also while they play, so a tween can fade a source through SetVolume.
// Disabling or destroying the source stops everything it plays.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace mm {

class AudioSource : public Component {
public:
    // Overlapping one-shots per source; the oldest gives way to a new one beyond this.
    static constexpr int kMaxOneShots = 8;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _Clip; }
    // A new clip stops the old one; Play starts it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Plays the clip from its start (restarting it when it plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once at volume × volumeScale, overlapping the rest.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Whether the source's own clip is playing (one-shots not counted).
    bool IsPlaying() const;
    int PlayingOneShots();

    float Volume() const { return _Volume; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return _Pitch; }
    void SetPitch(float pitch);  // kMinPitch..kMaxPitch; playback speed and tone together
    bool IsLoop() const { return _IsLoop; }
    void SetLoop(bool loop);
    bool IsMute() const { return _IsMute; }
    void SetMute(bool mute);

    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    void OnDisable() override { Stop(); }
    bool WantsUpdate() const override { return false; }

private:
    struct OneShot {
        AudioDriver::Voice voice;
        std::shared_ptr<AudioClip> clip;  // held while it plays
        float volumeScale;
    };

    VoiceSettings Settings(float volumeScale, bool isLoop) const;
    void ApplySettings();
    // Forgets voices of an output that was closed since they were made.
    void ForgetStaleVoices();
    // Voices of finished one-shots go back to the spare list.
    void CollectFinishedOneShots();
    void ReleaseVoices();

    float _Volume = 1;
    float _Pitch = 1;
    bool _IsLoop = false;
    bool _IsMute = false;
    std::shared_ptr<AudioClip> _Clip;
    AudioDriver::Voice _Voice = 0;
    std::vector<OneShot> _OneShots;  // oldest first
    std::vector<AudioDriver::Voice> _SpareVoices;
    uint64_t _Generation = 0;  // of the output the voices belong to
};

}  // namespace mm
