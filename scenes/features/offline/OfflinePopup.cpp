/*
 * Builds the offline earnings popup and joins it to the board. The card's texts, icon and advert
 * button are collected in a Parts struct, which PopupKit::Attach binds to the view before it wakes
 * the holder. After that the board's hook leads to OfflineManager with the amount, the collect
 * button closes through the same manager, and the advert button goes to the view.
 */
#include "scenes/features/offline/OfflinePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/board/BoardHooks.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/offline/UIOfflineManager.h"

namespace mm {
GameObject* BuildOfflinePopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Offline Popup", {620, 820}, Theme::kNight);
    Transform* panel = frame.panel->GetTransform();

    UIOfflineManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.labelOfflineEarning = frame.title;

    // A coin in a moonlit circle: earned while the player slept.
    Image* night = MakePanel(panel, "Night", {0.5f, 0.5f}, {0, 200}, {240, 240}, Theme::kNight);
    night->SetShape(ImageShape::Circle);
    night->SetBorder(Theme::kSun.WithAlpha(0.6f), 6);
    // Placed inside the night circle: the moon's centre is about 88 from the middle and its radius
    // is 29, which makes 117 against the circle's radius of 120.
    Image* moon = MakePanel(night->GetTransform(), "Moon", {0.5f, 0.5f}, {62, 62}, {58, 58}, Theme::kSun);
    moon->SetShape(ImageShape::Circle);
    parts.iconReward = MakeHudIcon(panel, HudIcon::Coin, {0, 190}, 140)->GetGameObject();

    parts.labelEarned = MakeCaption(panel, "Earned", Theme::kBodySize, Theme::kInk, {0, 45}, {540, 50});
    parts.textRevenue = MakeCaption(panel, "Revenue", 60, Theme::kCoinEdge, {0, -25}, {540, 80});
    parts.labelGetDoubleReward =
        MakeCaption(panel, "GetDoubleReward", Theme::kSmallSize, Theme::kSky, {0, -95}, {540, 44});

    // The buttons hang from the card's bottom edge while the texts count from its middle, so
    // changing the card's height of 820 moves them against each other. At 820, an offset of 235 is
    // 175 below the middle.
    Button* x2 = MakeButton(panel, "WatchAds", " ", {0.5f, 0}, {0, 235}, {460, 110}, Theme::kSky);
    x2->GetGameObject()->AddComponent<CanvasGroup>();
    parts.watchAds = x2->GetGameObject();
    parts.groupWatchAds = x2->GetGameObject()->GetComponent<CanvasGroup>();
    parts.labelWatchAds = PopupKit::ButtonLabel(x2);
    PopupKit::MakeCornerTag(x2, "X2", "X2Text", 36, 96)->SetText("x2");

    // Both buttons play the tap sound in the manager (the double button only when it reacts).
    Button* collect = MakeButton(panel, "Collect", " ", {0.5f, 0}, {0, 100}, {360, 100}, Theme::kGrass);
    collect->OnClick.Add([] {
        if (OfflineManager* manager = OfflineManager::Instance()) manager->DisableOfflineManager();
    });
    if (Text* label = PopupKit::ButtonLabel(collect)) label->SetTextKey("Text_label_tap_to_close");

    UIOfflineManager* view = PopupKit::Attach<OfflineManager, UIOfflineManager>(frame, parts).second;
    // Connected after Attach because the view does not exist before it. The Ref is checked at
    // press time, so a press does nothing once the view is gone.
    x2->OnClick.Add([view = Ref<UIOfflineManager>(view)] {
        if (UIOfflineManager* live = view.Get()) live->WatchAdsForX2();
    });

    BoardHooks::Shared().EnableOfflineProfit = [](double value, int unit) {
        if (OfflineManager* offline = OfflineManager::Instance()) offline->EnableOfflineProfit(value, unit);
    };
    return frame.holder;
}

}  // namespace mm
