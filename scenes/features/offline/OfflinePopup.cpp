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
namespace {

Text* Caption(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size, int fontSize,
              const Color& color = Theme::kInk) {
    Text* label = MakeLabel(parent, name, "", fontSize, color, {0.5f, 0.5f}, position, size);
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

}  // namespace

GameObject* BuildOfflinePopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::MakeFrame(canvasRoot, "Offline Popup", {620, 820}, Theme::kNight);
    frame.holder->SetActive(false);
    Transform* panel = frame.panel->GetTransform();

    UIOfflineManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.labelOfflineEarning = frame.title;

    // A coin in a moonlit circle: earned while the player slept.
    Image* night = MakePanel(panel, "Night", {0.5f, 0.5f}, {0, 200}, {240, 240}, Theme::kNight);
    night->SetShape(ImageShape::Circle);
    night->SetBorder(Theme::kSun.WithAlpha(0.6f), 6);
    Image* moon = MakePanel(night->GetTransform(), "Moon", {0.5f, 0.5f}, {62, 62}, {58, 58}, Theme::kSun);
    moon->SetShape(ImageShape::Circle);
    parts.iconReward = MakeHudIcon(panel, HudIcon::Coin, {0, 190}, 140)->GetGameObject();

    parts.labelEarned = Caption(panel, "Earned", {0, 45}, {540, 50}, Theme::kBodySize);
    parts.textRevenue = Caption(panel, "Revenue", {0, -25}, {540, 80}, 60, Theme::kCoinEdge);
    parts.labelGetDoubleReward =
        Caption(panel, "GetDoubleReward", {0, -95}, {540, 44}, Theme::kSmallSize, Theme::kSky);

    Button* x2 = MakeButton(panel, "WatchAds", " ", {0.5f, 0}, {0, 235}, {460, 110}, Theme::kSky);
    x2->GetGameObject()->AddComponent<CanvasGroup>();
    parts.watchAds = x2->GetGameObject();
    parts.groupWatchAds = x2->GetGameObject()->GetComponent<CanvasGroup>();
    parts.labelWatchAds = PopupKit::ButtonLabel(x2);
    Image* badge = MakePanel(x2->GetTransform(), "X2", {0, 1}, {36, -6}, {96, 48}, Theme::kCoca, 24);
    badge->SetBorder(Color::White(), 3);
    badge->SetRaycastTarget(false);
    Caption(badge->GetTransform(), "X2Text", {0, 0}, {86, 40}, Theme::kSmallSize, Color::White())
        ->SetText("x2");

    // Both buttons play the tap sound in the manager (the double button only when it reacts).
    Button* collect = MakeButton(panel, "Collect", " ", {0.5f, 0}, {0, 100}, {360, 100}, Theme::kGrass);
    collect->OnClick.Add([] {
        if (OfflineManager* manager = OfflineManager::Instance()) manager->DisableOfflineManager();
    });
    if (Text* label = PopupKit::ButtonLabel(collect)) label->SetTextKey("Text_label_tap_to_close");

    auto* manager = frame.holder->AddComponent<OfflineManager>();
    auto* view = frame.holder->AddComponent<UIOfflineManager>();
    view->Bind(parts);
    manager->SetView(view);
    x2->OnClick.Add([view = Ref<UIOfflineManager>(view)] {
        if (UIOfflineManager* live = view.Get()) live->WatchAdsForX2();
    });
    frame.holder->SetActive(true);

    BoardHooks::Shared().EnableOfflineProfit = [](double value, int unit) {
        if (OfflineManager* offline = OfflineManager::Instance()) offline->EnableOfflineProfit(value, unit);
    };
    return frame.holder;
}

}  // namespace mm
