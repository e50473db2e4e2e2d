#pragma once
// uimanager: the path levels' start menu. The very first level the player opens shows a title
// card over the level; a tap on it starts playing, and from then on every level starts at once.

#include "engine/core/Component.h"

namespace mm {

class GameObject;

class uimanager : public Component {
public:
    // 1 once the player has tapped to play.
    static constexpr const char* kOnceKey = "once";

    GameObject* menu = nullptr;    // the title card
    GameObject* ingame = nullptr;  // the in-level HUD

    void Start() override;
    bool WantsUpdate() const override { return false; }

    // Hides the menu, shows the HUD and remembers that the player has started.
    void TapToPlay();
};

}  // namespace mm
