#pragma once
// UIWheelLucky: the wheel of luck popup — the wheel with a picture and a quantity per sector, the
// spin stock and the refill countdown, and the reward pop-up that appears when the wheel stops.
// The wheel turns by a fixed number of degrees per frame up to its target angle.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "src/data/Picture.h"

#include <glm/vec3.hpp>

#include <vector>

namespace mm {

class GameObject;
class Image;
class Text;
class Transform;
class UIRewardPicture;
class WheelLuckyData;

class UIWheelLucky : public Component {
public:
    static constexpr float kPopInSeconds = 0.25f;
    static constexpr float kPanelFadeSeconds = 0.35f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kReadySeconds = 1.0f;

    // Scene references, set by the scene builder.
    struct Parts {
        Transform* _TransformWheelLuckyHud = nullptr;  // the popup, hidden while closed
        Transform* Panel = nullptr;                    // the card that pops in
        Transform* _TransformLuckyWheel = nullptr;
        std::vector<UIRewardPicture*> _ImageIcons;
        std::vector<Text*> _TextRenderer;
        Text* _TextNextTime = nullptr;
        Text* _TextNumberSpin = nullptr;
        Transform* _TransformReward = nullptr;
        UIRewardPicture* _SpriteReward = nullptr;
        Image* _PanelImageReward = nullptr;
        Transform* _FxTransformReward = nullptr;
        Transform* _TransformTapCloseReward = nullptr;
        Text* _LabelWheelLucky = nullptr;
        Text* _LabelFree = nullptr;
        Text* _LabelTapClose = nullptr;
        Text* _LabelWatchAds = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _Parts; }

    void InitIcons(const WheelLuckyData& data);
    void EnableHud();
    void Close();
    void CloseReward();
    void RefreshLanguage();
    void RefreshUINumberSpin();
    void RefreshTimeSpin(bool state);
    void UpdateTimeNextSpin(const std::string& text);
    void EnableAnimationReward(const Picture& picture);
    void SetRotation(float angle, float speed);
    glm::vec3 GetAngleRotation() const { return _AngleRotation; }

    void Update() override;
    void LateUpdate() override;

    bool IsReadyRotation = false;
    bool IsReadyRenderer = false;
    bool IsReadyToClose = true;

private:
    Routine AnimationReward();

    Parts _Parts;
    glm::vec3 _AngleRotation{0};
    glm::vec3 _TargetAngleRotation{0};
    float _TargetSpeedRotation = 0;
    // The glow's and the panel's resting looks, taken once so an interrupted animation cannot
    // leave them at zero.
    glm::vec3 _FxScale{1};
    float _PanelAlpha = 1;
    RoutineHandle _AnimationReward;
};

}  // namespace mm
