#include "scenes/demo/DemoScene.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mm {
namespace {

// Logs its lifecycle and ticks once a second from a routine.
class DemoHeartbeat : public Component {
public:
    void Awake() override { Log::Info("[Demo] {} Awake", Name()); }
    void OnEnable() override { Log::Info("[Demo] {} OnEnable", Name()); }
    void Start() override {
        Log::Info("[Demo] {} Start", Name());
        StartRoutine(Beat());
    }
    void OnDisable() override { Log::Info("[Demo] {} OnDisable", Name()); }
    void OnDestroy() override {
        Log::Info("[Demo] {} OnDestroy after {} frames", Name(), Time::FrameCount());
    }

private:
    Routine Beat() {
        for (int beat = 1;; ++beat) {
            co_await WaitForSeconds{1.0f};
            Log::Info("[Demo] beat {} at {:.2f} s", beat, Time::TimeSinceStart());
        }
    }
};

}  // namespace

void BuildDemoScene() {
    GameObject* root = GameObject::Create("Demo Root");
    root->AddComponent<DemoHeartbeat>();
}

}  // namespace mm
