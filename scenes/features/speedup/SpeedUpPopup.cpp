#include "scenes/features/speedup/SpeedUpPopup.h"

#include "engine/core/GameObject.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/board/BoardHooks.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/speedup/UISpeedUpHub.h"
#include "src/features/speedup/UISpeedUpManager.h"

namespace mm {
namespace {

Text* Caption(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size, int fontSize,
              const Color& color = Theme::kInk) {
    Text* label = MakeLabel(parent, name, "", fontSize, color, {0.5f, 0.5f}, position, size);
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    return label;
}

// The popup's buttons play the tap sound in the manager, so they are plain buttons.
template <class Method>
Button* ManagerButton(Transform* panel, const char* name, glm::vec2 position, glm::vec2 size,
                      const Color& color, Method method) {
    Button* button = MakeButton(panel, name, " ", {0.5f, 0}, position, size, color);
    button->OnClick.Add([method] {
        if (SpeedUpManager* manager = SpeedUpManager::Instance()) (manager->*method)();
    });
    return button;
}

}  // namespace

GameObject* BuildSpeedUpPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::MakeFrame(canvasRoot, "Speed Up Popup", {620, 880}, Theme::kSky);
    frame.holder->SetActive(false);
    Transform* panel = frame.panel->GetTransform();

    UISpeedUpManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.labelSpeedUp = frame.title;
    PopupKit::MakeCloseButton(panel, [] {
        if (SpeedUpManager* manager = SpeedUpManager::Instance()) manager->DisableHud();
    });

    Image* glow = MakePanel(panel, "Glow", {0.5f, 0.5f}, {0, 220}, {230, 230}, Theme::kSun.WithAlpha(0.45f));
    glow->SetShape(ImageShape::Circle);
    Image* disc = MakePanel(panel, "Disc", {0.5f, 0.5f}, {0, 220}, {180, 180}, Theme::kNight);
    disc->SetShape(ImageShape::Circle);
    disc->SetBorder(Theme::kSun, 8);
    MakeHudIcon(disc->GetTransform(), HudIcon::SpeedUp, {0, 0}, 120);

    parts.descriptionAddSeconds = Caption(panel, "AddSeconds", {0, 80}, {540, 56}, Theme::kBodySize);
    parts.imageProcessTime =
        PopupKit::MakeBar(panel, "ProcessTime", 0, Theme::kGrass, &parts.descriptionSpeedIn);
    parts.textProcessTime =
        Caption(panel, "ProcessTimeText", {90, 0}, {280, 34}, Theme::kSmallSize, Color::White());
    parts.textProcessTime->SetOutline(2, Theme::kInk.WithAlpha(0.7f));
    parts.textDescription =
        Caption(panel, "Description", {0, -70}, {540, 44}, Theme::kSmallSize, Theme::kSky);

    Button* ads = ManagerButton(panel, "FreeSpeedUp", {0, 250}, {460, 110}, Theme::kGrass,
                                &SpeedUpManager::FreeSpeedUp);
    parts.labelWatchAds = PopupKit::ButtonLabel(ads);
    Image* tag = MakePanel(ads->GetTransform(), "FreeTag", {0, 1}, {40, -6}, {120, 48}, Theme::kCoca, 24);
    tag->SetBorder(Color::White(), 3);
    tag->SetRaycastTarget(false);
    parts.textFree =
        Caption(tag->GetTransform(), "Free", {0, 0}, {110, 40}, Theme::kSmallSize, Color::White());

    Button* diamonds = ManagerButton(panel, "BuySpeedUpDiamonds", {0, 110}, {460, 110}, Theme::kDiamond,
                                     &SpeedUpManager::BuySpeedUpDiamonds);
    if (Text* label = PopupKit::ButtonLabel(diamonds)) {
        label->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({30, 0});
        parts.textDiamonds = label;
    }
    MakeHudIcon(diamonds->GetTransform(), HudIcon::Diamond, {-40, 0}, 60);

    auto* manager = frame.holder->AddComponent<SpeedUpManager>();
    auto* view = frame.holder->AddComponent<UISpeedUpManager>();
    view->Bind(parts);
    manager->SetView(view);
    frame.holder->SetActive(true);

    BoardHooks::Shared().IsEnableSpeedUp = [] { return SpeedUpManager::IsEnableSpeedUp(); };
    if (UIGameManager* hud = UIGameManager::Instance()) {
        hud->Links().OpenFeature[static_cast<int>(HudFeature::SpeedUp)] = [] {
            if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->EnableHud();
        };
    }
    return frame.holder;
}

GameObject* BuildSpeedUpHub(Transform* speedUpButton) {
    RectTransform* group =
        MakeRect(speedUpButton, "TimeProcess", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {120, 60});
    Image* pill =
        MakePanel(group->GetTransform(), "Pill", {0.5f, 0.5f}, {0, 0}, {120, 52}, Theme::kNight, 26);
    pill->SetBorder(Theme::kSun, 3);
    pill->SetRaycastTarget(false);
    Text* time = Caption(group->GetTransform(), "Time", {0, 0}, {110, 44}, Theme::kSmallSize, Theme::kSun);
    Transform* icon = speedUpButton->Find("Icon");
    auto* hub = speedUpButton->GetGameObject()->AddComponent<UISpeedUpHub>();
    hub->Bind(group->GetGameObject(), icon ? icon->GetGameObject() : nullptr, time);
    // Bound after it was added: apply the state now that the parts are known.
    hub->OnEnable();
    return group->GetGameObject();
}

}  // namespace mm
