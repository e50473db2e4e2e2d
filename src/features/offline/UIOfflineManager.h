#pragma once
// UIOfflineManager: the offline-earnings popup — the amount earned while away, a button that
// doubles it through an advertisement, and the collect button.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/vec3.hpp>

#include <string>

namespace mm {

class GameObject;
class Text;

class UIOfflineManager : public Component {
public:
    // Opacity of the double button's group once used.
    static constexpr float kUsedAlpha = 0.5f;

    struct Parts {
        GameObject* root = nullptr;
        GameObject* panel = nullptr;  // what pops in (the root when unset)
        Text* textRevenue = nullptr;
        GameObject* watchAds = nullptr;
        CanvasGroup* groupWatchAds = nullptr;
        GameObject* iconReward = nullptr;
        Text* labelOfflineEarning = nullptr;
        Text* labelEarned = nullptr;
        Text* labelGetDoubleReward = nullptr;
        Text* labelWatchAds = nullptr;
    };
    void Bind(const Parts& parts);
    bool WantsUpdate() const override { return false; }

    void UpdateTextRevenue(const std::string& text);
    void EnableWatchAds();
    void DisableWatchAds();
    void EnableHud();
    void Close();
    void RefreshLanguage();
    // The double button: nothing at all once used.
    void WatchAdsForX2();
    glm::vec3 GetPositionRewardIcon() const;
    glm::vec3 GetPositionWatchAds() const;

    bool IsOpen() const;
    bool IsWatchAds() const { return _IsWatchAds; }
    CanvasGroup* GroupWatchAds() const { return _GroupWatchAds.Get(); }
    std::string RevenueText() const;

private:
    Ref<GameObject> _TransformBonusHud;
    Ref<GameObject> _Panel;
    Ref<Text> _TextRevenue;
    Ref<GameObject> _WatchAds;
    Ref<CanvasGroup> _GroupWatchAds;
    Ref<GameObject> _IconReward;
    Ref<Text> _LabelOfflineEarning;
    Ref<Text> _LabelEarned;
    Ref<Text> _LabelGetDoubleReward;
    Ref<Text> _LabelWatchAds;
    bool _IsWatchAds = false;
};

}  // namespace mm
