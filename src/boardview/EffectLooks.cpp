#include "src/boardview/EffectLooks.h"

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "src/art/BoardEffects.h"

namespace mm {
namespace {

// Particles float in front of the tilted art so its depth does not hide them.
constexpr float kLift = -1.5f;

// Pooled objects are switched on again and again; each time, the burst starts anew.
class PlayOnEnable : public Component {
public:
    ParticleSystem* system = nullptr;
    void OnEnable() override {
        if (system) system->Play();
    }
    bool WantsUpdate() const override { return false; }
};

void AddParticles(GameObject* effect, void (*configure)(ParticleSystem&, float), float scale) {
    GameObject* look = GameObject::Create("Look", effect->GetTransform());
    look->GetTransform()->SetLocalPosition({0, 0, kLift});
    auto* system = look->AddComponent<ParticleSystem>();
    configure(*system, scale);
    effect->AddComponent<PlayOnEnable>()->system = system;
}

}  // namespace

void DecorateBoardEffect(PoolEnums::PoolId id, GameObject* effect) {
    using Id = PoolEnums::PoolId;
    switch (id) {
        case Id::FxExplose_Firework:
            AddParticles(effect, &BoardEffects::Firework, 0.6f);
            break;
        case Id::FxSunshine:
            AddParticles(effect, &BoardEffects::Sunshine, 0.6f);
            break;
        case Id::FxStarExp:
            AddParticles(effect, &BoardEffects::StarSparkle, 0.4f);
            break;
        default:
            break;
    }
}

void DecorateGoldBurst(GameObject* burst) {
    AddParticles(burst, &BoardEffects::GoldBurst, 0.6f);
}

}  // namespace mm
