#pragma once
// AudioManager: the path-drawing levels' sounds, one instance for the whole game (a level that
// brings another one destroys the newcomer).

#include "engine/audio/AudioClip.h"
#include "src/shell/Singleton.h"

#include <memory>

namespace mm {

class AudioSource;

class AudioManager : public Singleton<AudioManager> {
public:
    AudioSource* audioSource = nullptr;
    std::shared_ptr<AudioClip> rotationSound;
    std::shared_ptr<AudioClip> levelComplete;
    std::shared_ptr<AudioClip> levelFail;
    std::shared_ptr<AudioClip> Coinn;

    // Loads the clips from the build's sounds folder and makes the source.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    void PlayLevelComplete();
    // A crash: the car goes back to its start.
    void PlayLevelFail();
    // The cars set off; not over a sound still playing.
    void PlayRotationSound();
    void CoinSOUND();

private:
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace mm
