#pragma once
// HandAnimation: plays the pointing hand's looping clips on its picture (a child of the hand), so
// a clip never fights the tween that moves the hand itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>

namespace mm {

// One looping pulse of the picture's scale, there and back.
struct HandClip {
    std::string Name;
    float Scale = 1;
    float Seconds = 0.5f;
};

class HandAnimation : public Component {
public:
    void SetPicture(GameObject* picture) { _Picture = picture; }

    void Play(const HandClip& clip);
    void Stop();
    // Empty while stopped.
    const std::string& PlayingClip() const { return _PlayingClip; }

    void OnDestroy() override { Stop(); }
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _Picture;
    std::string _PlayingClip;
};

}  // namespace mm
