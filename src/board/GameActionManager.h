#pragma once
// GameActionManager: experience and player levels (with everything a level-up enlarges), the two
// timed coin boosts, and the coin and diamond icons that fly to the HUD.
#include "src/pool/PoolEnums.h"
#include "src/shell/Singleton.h"
#include "src/sound/AudioEnums.h"

#include <glm/vec3.hpp>

#include <functional>

namespace mm {

class GameActionManager : public Singleton<GameActionManager> {
public:
    static constexpr int kMaxFxDiamonds = 10;
    // Player level from which each level-up suggests a rest with an interstitial.
    static constexpr int kRestMessageLevel = 5;

    void SetExp(int exp);
    void LevelUp();
    // The doubled-coins boost: adds `time` seconds, at most 120 in all.
    void SetMultiRewardCoins(int time);
    void SetDoubleMultiRewardCoins();
    void InstanceFxCoins(const glm::vec3& startPosition, const glm::vec3& endPosition, int quantity,
                         std::function<void()> OnCompleted);
    void InstanceFxDiamonds(const glm::vec3& startPosition, const glm::vec3& endPosition, int quantity,
                            std::function<void()> OnCompleted);
    void InstanceFxFireWork(const glm::vec3& position);

    bool WantsUpdate() const override { return false; }

private:
    struct FlyIcons {
        PoolEnums::PoolId pool;
        float popSeconds;
        float flightSeconds;
        float flightDelay;
        AudioEnums::SoundId sound;
        bool isShakingCoins;
    };
    void InstanceFlyIcons(const FlyIcons& kind, const glm::vec3& startPosition, const glm::vec3& endPosition,
                          int quantity, std::function<void()> OnCompleted);
};

}  // namespace mm
