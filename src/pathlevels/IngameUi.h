#pragma once
// IngameUi: the HUD of a path-drawing level — the level number, the coins collected here, the
// retry, back and rate buttons and the level-complete panel with its next-level button.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace mm {

class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;

class IngameUi : public Component {
public:
    // Levels past this build index lead back into the second half of the levels.
    static constexpr int ALL_STG = 102;
    // Collected coins fly to the point this far in front of the camera behind `coinspos`.
    static constexpr float kCoinsDepth = 5;

    ParticleSystem* peff = nullptr;
    ParticleSystem* peff2 = nullptr;
    GameObject* Levelcompletepanel = nullptr;
    RectTransform* coinspos = nullptr;
    GameObject* PrivacyPolicy = nullptr;  // the rate button
    Text* LevelText = nullptr;
    Text* coinscount = nullptr;
    int coins = 0;
    Text* CurLevelText = nullptr;
    Text* NextLevelText = nullptr;
    Camera* cam = nullptr;
    std::function<void()> environment;  // builds the level's surroundings at start
    // The trigger (tagged "Coin") that counts flying coins; kept at CoinsWorldPoint(), which
    // moves whenever the camera's view is fitted anew (a banner showing, another screen).
    Transform* coinsGather = nullptr;

    void Start() override;
    void LateUpdate() override;

    // Buttons.
    void onNextButtonPress();
    void onRetryButtonPress();
    void menuBackMainScreen();
    // Marks the game rated and opens its store page.
    void PrivacyPolicyy();

    void Levelcomplete();
    // A flying coin arrived: one more coin for the merge game.
    void plusCoins();
    // A car touched a coin.
    void AddCoin();
    void levelfail_ads();
    glm::vec3 CoinsWorldPoint() const;
};

}  // namespace mm
