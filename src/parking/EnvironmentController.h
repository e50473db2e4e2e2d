#pragma once
// EnvironmentController: the root of an environment skin's scenery. It stretches and moves the
// pieces around the field (scenery blocks, kerbs, roads, parking strips) to fit a level of
// W × H cells, gives each road's end point to the cars that leave, fades the parking-bay
// pattern of the ground, and runs the win's coins with the start and win panels on it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mm {

class Collider;
class MeshRenderer;
class EnvironmentStartPanel;
class EnvironmentWinPanel;
struct Material;

namespace Orvane {
class Level;
}

class EnvironmentController : public Component {
public:
    static constexpr float kTransitionSeconds = 0.5f;

    // One placed value of the layout.
    struct PieceValue {
        enum class Kind { Position, LocalPosition, LocalScale };
        std::string piece;
        Kind kind;
        glm::vec3 value;
        glm::bvec3 isKept{false};  // coordinates left as they are
    };
    // The layout for a field of `size`; `isTransition` gives the middle strip's transition depth.
    static std::vector<PieceValue> Layout(glm::ivec2 size, bool isTransition);
    // The middle parking strip's depth on a field `height` rows high.
    static float MiddleParkingDepth(int height, bool isTransition);

    // Pieces, set by the environment's builder.
    Transform *topEnvironment = nullptr, *rightEnvironment = nullptr, *bottomEnvironment = nullptr,
              *leftEnvironment = nullptr;
    Transform *leftBorder = nullptr, *topBorder = nullptr, *rightBorder = nullptr, *bottomBorder = nullptr;
    Transform *topRoad = nullptr, *rightRoad = nullptr, *bottomRoad = nullptr, *leftRoad = nullptr;
    Transform *leftOutRoadEndPoint = nullptr, *bottomRoadEndPoint = nullptr, *rightRoadEndPoint = nullptr,
              *topRoadEndPoint = nullptr;
    Transform *bottomParking = nullptr, *middleParking = nullptr, *topParking = nullptr;
    Transform *topFreeParking = nullptr, *bottomFreeParking = nullptr;
    // The parking-bay pattern: shown at "_BlendCoef" 0, plain ground at 1.
    std::shared_ptr<Material> parkingPatternMaterial;
    // The pattern's lines, redrawn for each field size.
    Ref<MeshRenderer> parkingPattern;
    // The kerbs' stones, recut for each side's length.
    Color kerbStoneColor = Color::White(), kerbStripeColor = Color::White();
    float blendDuration = 0.5f;

    // Win state.
    Ref<Collider> coinsGatherTrigger;
    int winAmountOfCoins = 0;
    int collectedAmount = 0;
    bool additionalCoinsAnimation = false;

    EnvironmentWinPanel* WinPanel() const { return _WinPanel.Get(); }
    EnvironmentStartPanel* StartPanel() const { return _StartPanel.Get(); }
    bool IsRoad(const Transform* transform) const;

    void Init(const Orvane::Level& level, bool clear);
    void NewLevelTransition(const Orvane::Level& level);
    void Init(const EnvironmentController& reference);
    void FirstTap();
    void BlendToClear();
    glm::vec3 GetFinishPosition(const Transform* road) const;

    void ShowStartPanel();
    void ShowWinPanel(const Orvane::Level& level, int amount);
    void HideWinCanvas();
    void CollectCoin();
    void CollectCoins();
    void GetX3Click();

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    Transform* PieceNamed(const std::string& name) const;
    void ApplyLayout(glm::ivec2 size, bool isTransition);
    void SetBlendCoef(float value);
    void SetPatternSize(glm::ivec2 size);
    void SetKerbLengths(glm::ivec2 size);
    Routine Blend(float initial, float final);
    void OnTripledReward();

    Ref<EnvironmentWinPanel> _WinPanel;
    Ref<EnvironmentStartPanel> _StartPanel;
    float _BlendCoef = 1;
};

}  // namespace mm
