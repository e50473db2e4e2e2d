/*
 * Animates roadside props by time and by tap. Update rolls a chance whenever a prop's gap has
 * passed, and Tap answers at once unless the last tap is too recent. Both work by storing the time
 * of the last event and firing triggers on an Animator.
 */
#include "src/parking/EnvironmentProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "src/parking/Animator.h"

namespace mm {
namespace {

double PropNow() {
    return Time::TimeSinceStart();
}

void SetTriggerOf(const Ref<Animator>& animator, const char* trigger) {
    if (Animator* found = animator.Get()) found->SetTrigger(trigger);
}

}  // namespace

void TrafficLight::Awake() {
    // Starting all clocks at now delays the first flicker by 5 s and the first sway by 10 s.
    lastTimeLightFlicked = lastTimeSlightRotation = lastTimeTap = PropNow();
}

void TrafficLight::Update() {
    const double now = PropNow();
    if (now - lastTimeLightFlicked >= kFlickerGap) {
        // Reset before the roll, so a lost roll also waits the full gap.
        lastTimeLightFlicked = now;
        if (Random::Value() < 0.5f) {
            const float r = Random::Range(0.0f, 1.0f);
            if (r > 0.66f)
                Flicker(topColoredLight.Get(), topGrayLight.Get());
            else if (r > 0.33f)
                Flicker(middleColoredLight.Get(), middleGrayLight.Get());
            else
                Flicker(bottomColoredLight.Get(), bottomGrayLight.Get());
        }
    }
    // A recent tap holds the sway back without resetting its clock, so it can follow once the
    // tap's 2 s are over.
    if (now - lastTimeSlightRotation >= kSwayGap && now - lastTimeTap >= kTapGap) {
        lastTimeSlightRotation = now;
        if (Random::Value() < 0.5f) SetTriggerOf(animator, kSlightRotationTrigger);
    }
}

void TrafficLight::Flicker(GameObject* colored, GameObject* gray) {
    // Needs both halves, or the lamp would go dark with nothing in its place.
    if (!colored || !gray) return;
    colored->SetActive(false);
    gray->SetActive(true);
    Ref<GameObject> coloredRef = colored, grayRef = gray;
    Invoke(
        [coloredRef, grayRef] {
            if (GameObject* c = coloredRef.Get()) c->SetActive(true);
            if (GameObject* g = grayRef.Get()) g->SetActive(false);
        },
        kFlickerSeconds);
}

void TrafficLight::Tap() {
    const double now = PropNow();
    if (now - lastTimeTap < kTapGap) return;
    lastTimeTap = now;
    SetTriggerOf(animator, kTapRotationTrigger);
}

void ArrowSign::Awake() {
    arrowState = 0;
    lastTime = lastTimeBottomArrows = PropNow();
}

void ArrowSign::Update() {
    const double now = PropNow();
    if (now - lastTimeBottomArrows < kBottomArrowsGap) return;
    lastTimeBottomArrows = now;
    if (Random::Value() < 0.5f)
        SetTriggerOf(animator, Random::Value() > 0.5f ? kBottomArrowTrigger : kMiddleArrowTrigger);
}

void ArrowSign::Tap() {
    const double now = PropNow();
    // The wait depends on the arrow due next: 2 s for states 0 and 3, 1 s for 1 and 2.
    if (now - lastTime < TapGap(arrowState)) return;
    lastTime = now;
    const int oldState = arrowState;
    arrowState = (arrowState + 1) % 4;
    SetTriggerOf(animator, kTopArrowTriggers[oldState]);
}

void BuildingSign::Tap() {
    if (hasFallen) return;
    hasFallen = true;
    SetTriggerOf(animator, kHasFallenTrigger);
}

}  // namespace mm
