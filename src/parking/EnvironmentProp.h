#pragma once
// EnvironmentProp: scenery beside the parking field that reacts to a tap (layer 13). Three
// kinds: a traffic light that flickers and sways, an arrow sign whose arrows chase each other,
// and a building sign that falls once.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace mm {

class Animator;

class EnvironmentProp : public Component {
public:
    virtual void Tap() = 0;
};

class TrafficLight : public EnvironmentProp {
public:
    static constexpr const char* kSlightRotationTrigger = "Slight Rotation Trigger";
    static constexpr const char* kTapRotationTrigger = "Tap Rotation Trigger";
    static constexpr double kFlickerGap = 5, kSwayGap = 10, kTapGap = 2;
    static constexpr float kFlickerSeconds = 1.0f;

    Ref<GameObject> topColoredLight, middleColoredLight, bottomColoredLight;
    Ref<GameObject> topGrayLight, middleGrayLight, bottomGrayLight;
    Ref<Animator> animator;
    double lastTimeLightFlicked = 0, lastTimeSlightRotation = 0, lastTimeTap = 0;

    void Tap() override;
    void Awake() override;
    void Update() override;

private:
    void Flicker(GameObject* colored, GameObject* gray);
};

class ArrowSign : public EnvironmentProp {
public:
    static constexpr const char* kBottomArrowTrigger = "Bottom Arrow Trigger";
    static constexpr const char* kMiddleArrowTrigger = "Middle Arrow Trigger";
    static constexpr const char* kTopArrowTriggers[4] = {
        "Top Arrow First Trigger", "Top Arrow Second Trigger", "Top Arrow Third Trigger",
        "Top Arrow Fourth Trigger"};
    static constexpr double kBottomArrowsGap = 30;

    Ref<Animator> animator;
    int arrowState = 0;
    double lastTime = 0, lastTimeBottomArrows = 0;

    // Seconds a tap must wait after the last one in `state`.
    static double TapGap(int state) { return state == 1 || state == 2 ? 1 : 2; }

    void Tap() override;
    void Awake() override;
    void Update() override;
};

class BuildingSign : public EnvironmentProp {
public:
    static constexpr const char* kHasFallenTrigger = "Has Fallen Trigger";

    Ref<Animator> animator;
    bool hasFallen = false;

    void Tap() override;
    void Awake() override { hasFallen = false; }
    bool WantsUpdate() const override { return false; }
};

}  // namespace mm
