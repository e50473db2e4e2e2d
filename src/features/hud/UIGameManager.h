#pragma once
// UIGameManager: the merge scene's heads-up display — the three currencies, the level with its
// experience bar, the profit per second, the parking-mode level numbers, the charging tap box
// that drops a reward box on the board, and the buttons of the feature popups. Other managers
// never write its labels: they call its update operations or post the refresh events, and ask
// it where its counters are as targets of flying coins and diamonds.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/features/hud/HudFeature.h"
#include "src/features/hud/HudLinks.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Singleton.h"
#include "src/shell/TimeManager.h"

#include <glm/vec3.hpp>

namespace mm {

class GameObject;
class Image;
class Text;
class RectTransform;

class UIGameManager : public Singleton<UIGameManager> {
public:
    static constexpr const char* TapRewardCountKey = "TapRewardCount";
    static constexpr const char* ParkingLevelKey = "LEVEL - ";
    static constexpr float MaxTimeGetReward = 8;
    static constexpr float ChallengeHiddenSeconds = 120;
    static constexpr float ExpFillSeconds = 0.2f;
    static constexpr float CoinBounceScale = 1.3f;
    static constexpr float CoinBounceSeconds = 0.25f;
    static constexpr float TapBoxPulseScale = 1.08f;
    static constexpr float TapBoxPulseSeconds = 0.45f;

    // What the scene shows; each may be absent, and its update is then skipped.
    struct SceneRefs {
        Ref<Text> _TextDiamonds;
        Ref<Text> _TextCoca;
        Ref<Text> _TextLevel;
        Ref<Text> _TextParkingLVHub;
        Ref<Text> _TextCoinsHub;
        Ref<Text> _TextCoins;
        Ref<Text> _TextProfitPerSec;
        Ref<Image> _ImageProcessTimeGetReward;
        Ref<Image> _LevelProcess;
        Ref<Text> _TextSpeedUp;
        Ref<RectTransform> _TransformHubCoin;
        Ref<RectTransform> _TransformHubLevel;
        Ref<RectTransform> _TransformHubDiamonds;
        Ref<RectTransform> _TransformHubCoca;
        Ref<Text> _TextExp;
        Ref<Text> _Text_ParkingLv;
        Ref<GameObject> ChallengeBtn;
        // The coin icon that bounces when a coin lands.
        Ref<RectTransform> _AnimationCoin;
    };
    void SetSceneRefs(const SceneRefs& refs) { _Scene = refs; }
    const SceneRefs& GetSceneRefs() const { return _Scene; }
    HudLinks& Links() { return _Links; }

    void Start() override;
    void OnDestroy() override;

    void InitConfig();
    void InitParameter();

    void UpdateTextCoins(bool IsAnimation);
    void UpdateTextDiamonds(bool IsAnimation);
    void UpdateTextCoca(bool IsAnimation);
    void UpdateTextLevel();
    void UpdateTextExp();
    void UpdateTextProfitPerSec();
    void EnableHubCoins();
    void EnableHubLevel();
    // Bounce of the coin counter's icon, started again by every arriving coin.
    void RestartCoinAnimation();

    // Targets of the flying effects, in world units on the board's plane (z = 0) as the main
    // camera sees them; window pixels with y up when there is no camera.
    glm::vec3 GetPositionHubCoins() const;
    glm::vec3 GetPositionHubDiamonds() const;
    glm::vec3 GetPositionHubCoca() const;
    glm::vec3 GetPositionHubExp() const;
    glm::vec3 GetPositionTouchBox() const;

    // Buttons.
    void OpenShop() { OpenFeature(HudFeature::Shop); }
    void OpenSpeedUp() { OpenFeature(HudFeature::SpeedUp); }
    void OpenTradeCoca() { OpenFeature(HudFeature::TradeCoca); }
    void OpenDiamondsShop() { OpenFeature(HudFeature::DiamondsShop); }
    void OpenWheelLucky() { OpenFeature(HudFeature::WheelLucky); }
    void OpenSettings() { OpenFeature(HudFeature::Settings); }
    void OpenMission() { OpenFeature(HudFeature::Mission); }
    void OpenEquipment() { OpenFeature(HudFeature::Equipment); }
    void OpenFeature(HudFeature feature);
    // The tap box.
    void GetReward();
    // The parking-puzzle button, and the challenge button that leads into the path-drawing level.
    void OpenParkingPuzzle();
    void OpenChallenge();
    void HideChallengeBtn();
    void ShowChallenge();

    float CurrentProcessTimeGetReward() const { return _CurrentProcessTimeGetReward; }
    int TapRewardCount() const { return _tapRewardCount; }
    int ReduceTimeCount() const { return _reduce_time_count; }
    bool IsInteractReady() const { return _IsInteractReady; }
    bool IsEnableHubCoins() const { return _IsEnableHubCoins; }
    bool IsRunningAnimation() const { return _IsRunningAnimation; }

private:
    void OnUpdateTime();
    void RedrawTapBox();
    void OnRefreshCoins(const std::any&) { UpdateTextCoins(false); }
    void OnRefreshCoca(const std::any&) { UpdateTextCoca(false); }
    void OnRefreshDiamonds(const std::any&) { UpdateTextDiamonds(false); }
    void OnStateInteractUi(const std::any& state);
    void OnRefreshLanguage(const std::any&) { UpdateTextProfitPerSec(); }
    Routine AnimationLoadDiamonds();
    void WriteDiamonds();
    glm::vec3 WorldPositionOf(const RectTransform* rect) const;
    void RegisterEvents();
    void RemoveEvents();
    // The board reaches the HUD through its hooks; the HUD fills them while it lives.
    void FillBoardHooks();
    void ClearBoardHooks();

    SceneRefs _Scene;
    HudLinks _Links;

    double _CoinDisplay = 0;
    float _CurrentProcessTimeGetReward = MaxTimeGetReward;
    float _MaxTimeGetReward = MaxTimeGetReward;
    bool _IsReady = false;
    bool _IsRunningAnimation = false;
    bool _IsEnableHubCoins = false;
    bool _IsInteractReady = false;
    bool _IsEventsRegistered = false;
    bool _IsTapBoxPulsing = false;
    int _tapRewardCount = 0;
    int _reduce_time_count = 0;
    RoutineHandle _HandleAnimationLoadDiamonds;
    RoutineHandle _HandleShowChallenge;

    TimeManager::UpdateCallback HandleOnUpdateTime;
    ActionCallback HandleOnRefreshCoins;
    ActionCallback HandleOnRefreshCoca;
    ActionCallback HandleOnRefreshDiamonds;
    ActionCallback HandleStateInteractUi;
    ActionCallback HandleStateRefreshLanguage;
};

}  // namespace mm
