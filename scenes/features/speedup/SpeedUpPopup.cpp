/*
 * Builds three separate pieces of the boost's UI: the popup, the pooled celebration banner and the
 * countdown on the HUD button. The popup builder gathers its widgets in a UISpeedUpManager::Parts
 * value and hands them over with the frame at the end. Button handlers keep no pointer to the
 * manager; they look up SpeedUpManager::Instance() at each press and do nothing when there is
 * none. The board's hook and the HUD's link are set while the popup is built, so both must be
 * ready by then.
 */
#include "scenes/features/speedup/SpeedUpPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameMovingManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/speedup/UISpeedUpDisplay.h"
#include "src/features/speedup/UISpeedUpHub.h"
#include "src/features/speedup/UISpeedUpManager.h"
#include "src/pool/PoolComponent.h"
#include "src/pool/PoolRegister.h"

#include <fmt/format.h>

namespace mm {
namespace {

// The popup's buttons play the tap sound in the manager, so they are plain buttons.
template <class Method>
Button* ManagerButton(Transform* panel, const char* name, glm::vec2 position, glm::vec2 size,
                      const Color& color, Method method) {
    // The caption starts as a single space; the callers fetch the label with PopupKit::ButtonLabel
    // and pass it to the view. The anchor {0.5, 0} measures `position` from the middle of the
    // panel's bottom edge.
    Button* button = MakeButton(panel, name, " ", {0.5f, 0}, position, size, color);
    // The member pointer is captured by value, so the handler stays valid after this function
    // returns.
    button->OnClick.Add([method] {
        if (SpeedUpManager* manager = SpeedUpManager::Instance()) (manager->*method)();
    });
    return button;
}

// The celebration the pool hands out: a banner across the screen naming the boost and how much
// faster the cars run. It takes no presses, so the board stays playable under it.
GameObject* MakeSpeedUpDisplay(Transform* parent) {
    RectTransform* root = MakeStretched(parent, "FxUIDisplaySpeedUp");
    GameObject* object = root->GetGameObject();
    // Switched off before the components go on, so their fields and the Bind below are set before
    // the object is first active. Nothing here switches it back on.
    object->SetActive(false);
    auto* pooled = object->AddComponent<PoolComponent>();
    pooled->poolID = PoolEnums::PoolId::FxUIDisplaySpeedUp;
    // The pool and the view share one constant, so the pooled lifetime follows any change to the
    // view's length.
    pooled->duration = UISpeedUpDisplay::kSeconds;
    auto* group = object->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);

    Image* band = MakePanel(root->GetTransform(), "Banner", {0.5f, 0.62f}, {0, 0}, {760, 230},
                            Theme::kNight.WithAlpha(0.88f));
    band->SetBorder(Theme::kSun, 6);
    Transform* banner = band->GetTransform();
    MakeHudIcon(banner, HudIcon::SpeedUp, {-230, 0}, 150);
    WithTextKey(MakeCaption(banner, "Title", Theme::kTitleSize, Color::White(), {70, 50}, {420, 64}),
                "Text_label_speed_up");
    Text* factor = MakeCaption(banner, "Factor", 88, Theme::kSun, {70, -30}, {420, 110});
    // The number comes from the constant in the board code, so the banner follows it: a value of 2
    // would read "×2".
    factor->SetText(fmt::format("\u00d7{}", GameMovingManager::kSpeedUp));
    factor->SetOutline(4, Theme::kInk);
    object->AddComponent<UISpeedUpDisplay>()->Bind(group, band->GetGameObject());
    return object;
}

}  // namespace

GameObject* BuildSpeedUpPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Speed Up Popup", {620, 880}, Theme::kSky);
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

    parts.descriptionAddSeconds =
        MakeCaption(panel, "AddSeconds", Theme::kBodySize, Theme::kInk, {0, 80}, {540, 56});
    // The bar is the return value, and its caption comes back through the last argument.
    parts.imageProcessTime =
        PopupKit::MakeBar(panel, "ProcessTime", 0, Theme::kGrass, &parts.descriptionSpeedIn);
    parts.textProcessTime =
        MakeCaption(panel, "ProcessTimeText", Theme::kSmallSize, Color::White(), {90, 0}, {280, 34});
    parts.textProcessTime->SetOutline(2, Theme::kInk.WithAlpha(0.7f));
    parts.textDescription =
        MakeCaption(panel, "Description", Theme::kSmallSize, Theme::kSky, {0, -70}, {540, 44});

    // This button and the next are 140 apart and 110 high, which leaves a gap of 30 between them.
    Button* ads = ManagerButton(panel, "FreeSpeedUp", {0, 250}, {460, 110}, Theme::kGrass,
                                &SpeedUpManager::FreeSpeedUp);
    parts.labelWatchAds = PopupKit::ButtonLabel(ads);
    parts.textFree = PopupKit::MakeCornerTag(ads, "FreeTag", "Free", 40, 120);

    Button* diamonds = ManagerButton(panel, "BuySpeedUpDiamonds", {0, 110}, {460, 110}, Theme::kDiamond,
                                     &SpeedUpManager::BuySpeedUpDiamonds);
    // ButtonLabel can return null, and then textDiamonds keeps its default. The label moves 30 to
    // the right to make room for the 60-wide diamond centred at -40.
    if (Text* label = PopupKit::ButtonLabel(diamonds)) {
        label->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({30, 0});
        parts.textDiamonds = label;
    }
    MakeHudIcon(diamonds->GetTransform(), HudIcon::Diamond, {-40, 0}, 60);

    // Comes after the last assignment to `parts`, because this call hands the collected widgets
    // over.
    PopupKit::Attach<SpeedUpManager, UISpeedUpManager>(frame, parts);

    // The hooks are one shared object that BuildMergeScene resets at its start; a reset after this
    // line would drop the connection.
    BoardHooks::Shared().IsEnableSpeedUp = [] { return SpeedUpManager::IsEnableSpeedUp(); };
    // Without a HUD at this moment the link is skipped, and nothing here tries again later.
    if (UIGameManager* hud = UIGameManager::Instance()) {
        hud->Links().OpenFeature[static_cast<int>(HudFeature::SpeedUp)] = [] {
            if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->EnableHud();
        };
    }
    return frame.holder;
}

GameObject* BuildSpeedUpDisplay(Transform* canvasRoot) {
    RectTransform* holder = MakeStretched(canvasRoot, "Speed Up Display");
    holder->SetSafeArea(true);
    GameObject* object = holder->GetGameObject();
    // Kept inactive until poolData is filled, so the register first becomes active with its table
    // in place.
    object->SetActive(false);
    // MakeSpeedUpDisplay is passed as a function, not called here. The id must match the poolID it
    // writes on the object.
    object->AddComponent<PoolRegister>()->poolData = {
        {PoolEnums::PoolId::FxUIDisplaySpeedUp, MakeSpeedUpDisplay, 1, true},
    };
    object->SetActive(true);
    return object;
}

GameObject* BuildSpeedUpHub(Transform* speedUpButton) {
    RectTransform* group =
        MakeRect(speedUpButton, "TimeProcess", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {120, 60});
    Image* pill =
        MakePanel(group->GetTransform(), "Pill", {0.5f, 0.5f}, {0, 0}, {120, 52}, Theme::kNight, 26);
    pill->SetBorder(Theme::kSun, 3);
    // The pill lies on top of the button, so it must let presses through to it.
    pill->SetRaycastTarget(false);
    Text* time =
        MakeCaption(group->GetTransform(), "Time", Theme::kSmallSize, Theme::kSun, {0, 0}, {110, 44});
    // A button without an "Icon" child is accepted: the hub is then bound with a null icon.
    Transform* icon = speedUpButton->Find("Icon");
    // The hub sits on the button and not on the group, so hiding the group does not switch off the
    // hub itself.
    auto* hub = speedUpButton->GetGameObject()->AddComponent<UISpeedUpHub>();
    hub->Bind(group->GetGameObject(), icon ? icon->GetGameObject() : nullptr, time);
    // Bound after it was added: apply the state now that the parts are known.
    hub->OnEnable();
    return group->GetGameObject();
}

}  // namespace mm
