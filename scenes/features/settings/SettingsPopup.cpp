/*
 * Builds the settings popup and the language popup and connects them to their managers. Each
 * builder begins a PopupKit frame, fills its card, collects the pieces in a Parts struct, hands
 * that over, and activates the holder last, so the managers have their references when they wake.
 * Settings controls reach their view through a checked Ref, while the language close button and
 * the HUD link look up a manager instance at each press.
 */
#include "scenes/features/settings/SettingsPopup.h"

#include "engine/core/GameObject.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupKit.h"
#include "scenes/features/settings/LanguageFlags.h"
#include "src/data/GameData.h"
#include "src/features/hud/HudLinks.h"
#include "src/settingsui/SettingManager.h"
#include "src/settingsui/UILanguageManager.h"
#include "src/settingsui/UISettingManager.h"

#include <functional>

namespace mm {
namespace {

constexpr glm::vec2 kSettingsSize{600, 600};
// Row centres from the panel's middle: sound, music, language.
constexpr float kRowY[] = {110, -40, -190};
// Three flag columns take 2 * 196 + 170 = 562 units, which fits the 640 unit card.
constexpr glm::vec2 kLanguageSize{640, 520};
constexpr glm::vec2 kTrackSize{180, 96};
// Leaves 8 units of track above and below the knob.
constexpr float kKnobSize = 80;
constexpr glm::vec2 kFlagSize{170, 116};
// Distance between flag centres, not the gap: with 170 x 116 flags, 26 units stay free across and
// 44 down.
constexpr glm::vec2 kFlagStep{196, 160};
constexpr int kFlagColumns = 3;
constexpr float kFlagsTop = 50;

// The box spans x from -240 to 40, which ends short of the switch, whose track begins at 60.
Text* RowLabel(Transform* panel, const char* name, float y) {
    Text* label = MakeCaption(panel, name, Theme::kTitleSize, Theme::kInk, {-100, y}, {280, 80});
    label->SetAlignment(TextAlign::Left);
    return label;
}

// Must be made before the row's label and control, so that they are drawn over it. Rows are 150
// units apart and 130 high, leaving 20 between them.
Image* RowBack(Transform* panel, const char* name, float y) {
    Image* back = MakePanel(panel, name, kCentre, {0, y}, {520, 130}, Color::White(), Theme::kCorner);
    back->SetBorder(Theme::kPanelEdge, 4);
    back->SetRaycastTarget(false);
    return back;
}

// A switch: the track is the button, the knob slides along it.
void Switch(Transform* panel, const char* name, float y, void (UISettingManager::*action)(),
            UISettingManager* view, RectTransform** knobOut, RectTransform** trackOut, Image** trackImage) {
    // The view's handler plays the tap sound itself.
    Button* track = MakeButton(panel, name, "", kCentre, {150, y}, kTrackSize, Theme::kGrass);
    // Holds a Ref rather than the raw pointer, so a tap after the view is gone does nothing.
    track->OnClick.Add([target = Ref<UISettingManager>(view), action] {
        if (UISettingManager* v = target.Get()) (v->*action)();
    });
    Image* face = track->GetComponent<Image>();
    // A radius of half the height, 48 units, gives the track fully round ends.
    face->SetShape(ImageShape::RoundedRect, kTrackSize.y / 2);
    face->SetBorder(Theme::kInk.WithAlpha(0.25f), 4);
    Image* knob =
        MakePanel(track->GetTransform(), "Knob", kCentre, {0, 0}, {kKnobSize, kKnobSize}, Color::White());
    knob->SetShape(ImageShape::Circle);
    knob->SetBorder(Theme::kInk.WithAlpha(0.3f), 4);
    // The knob covers part of the track, so it must let taps through to the button.
    knob->SetRaycastTarget(false);
    *knobOut = knob->GetComponent<RectTransform>();
    *trackOut = track->GetComponent<RectTransform>();
    *trackImage = face;
}

// The close control for a view whose close handler plays the tap sound itself.
void CloseButton(Transform* panel, std::function<void()> action) {
    Button* button = PopupKit::MakeCloseButton(panel, {});
    // Drops the handlers that came with the button; otherwise the tap sound could play twice.
    button->OnClick.Clear();
    button->OnClick.Add(std::move(action));
}

// Inset so the button's face shows as a frame around the flag (gold on the selected one).
void ShowFlag(GameObject* target, const Picture& picture) {
    // On a 170 x 116 button this leaves a 148 x 94 flag. Its edge takes 3 of the 11 units, so 8
    // units of the face stay visible.
    ShowLanguageFlag(target, picture, 11);
}

}  // namespace

GameObject* BuildSettingsPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Settings Popup", kSettingsSize, Theme::kSky);
    Transform* panel = frame.panel->GetTransform();
    // Created before the controls because their handlers refer to it.
    auto* view = frame.holder->AddComponent<UISettingManager>();

    UISettingManager::Parts parts;
    parts._TransformSettingHud = frame.root;
    parts.Panel = frame.panel;
    parts._LabelSettings = frame.title;
    CloseButton(panel, [target = Ref<UISettingManager>(view)] {
        if (UISettingManager* v = target.Get()) v->CloseHud();
    });

    RowBack(panel, "Sound Row", kRowY[0]);
    parts._LabelSound = RowLabel(panel, "Sound Label", kRowY[0]);
    Switch(panel, "Sound Switch", kRowY[0], &UISettingManager::SetSound, view, &parts._TransformSound,
           &parts._TransformPanelSound, &parts._ImagePanelSound);
    RowBack(panel, "Music Row", kRowY[1]);
    parts._LabelMusic = RowLabel(panel, "Music Label", kRowY[1]);
    Switch(panel, "Music Switch", kRowY[1], &UISettingManager::SetMusic, view, &parts._TransformMusic,
           &parts._TransformPanelMusic, &parts._ImagePanelMusic);
    RowBack(panel, "Language Row", kRowY[2]);
    parts._LabelLanguage = RowLabel(panel, "Language Label", kRowY[2]);
    Button* flag = MakeButton(panel, "Language", "", kCentre, {150, kRowY[2]}, kFlagSize, Color::White());
    flag->OnClick.Add([target = Ref<UISettingManager>(view)] {
        if (UISettingManager* v = target.Get()) v->OpenLanguage();
    });
    flag->GetComponent<Image>()->SetShape(ImageShape::RoundedRect, 14);
    flag->GetComponent<Image>()->SetBorder(Theme::kInk.WithAlpha(0.3f), 4);
    // The button's own object is the target: showPicture puts the "Flag" child under it, over the
    // white face.
    parts._IconLanguage = flag->GetGameObject();
    parts._LanguageIcon = GameData::Current().LanguageIcons;
    parts.showPicture = ShowFlag;

    // The parts are moved out here, so everything must be filled in above and nothing read from
    // them below.
    view->SetParts(std::move(parts));
    auto* manager = frame.holder->AddComponent<SettingManager>();
    manager->SetView(view);
    frame.holder->SetActive(true);
    return frame.holder;
}

GameObject* BuildLanguagePopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Language Popup", kLanguageSize, Theme::kSky);
    Transform* panel = frame.panel->GetTransform();
    // The manager is added only at the end of this function, so the handler finds it when tapped
    // instead of capturing it.
    CloseButton(panel, [] {
        if (UILanguageManager* language = UILanguageManager::Instance()) language->Close();
    });
    RectTransform* group = MakeRect(panel, "Languages", kCentre, kCentre, {0, 0}, {kLanguageSize.x, 400});

    // Makes a flag button in the next free grid slot. The slot is the parent's child count before
    // the button is added, so other children in the group would shift the grid. Index 0 lands at
    // (-196, 50); index 4 is column 1, row 1, at (0, -110).
    auto makeFlag = [](Transform* parent) {
        const int index = parent->ChildCount();
        const int column = index % kFlagColumns;
        const int row = index / kFlagColumns;
        const glm::vec2 at{(column - (kFlagColumns - 1) / 2.0f) * kFlagStep.x, kFlagsTop - row * kFlagStep.y};
        Button* button = MakeButton(parent, "Language Button", "", kCentre, at, kFlagSize, Color::White());
        Image* face = button->GetComponent<Image>();
        face->SetShape(ImageShape::RoundedRect, 16);
        face->SetBorder(Theme::kInk.WithAlpha(0.2f), 3);
        // The selected flag is the one that cannot be pressed: it wears a gold frame.
        Button::Look look;
        look.disabled = Theme::kSun;
        button->SetLook(look);
        return button;
    };
    // The template stays hidden; the manager makes one copy per language.
    Button* prefab = makeFlag(panel);
    // Made on the card and not in the group, so it takes up no grid slot there.
    prefab->GetGameObject()->SetName("Language Template");

    UILanguageManager::Parts parts;
    parts._LanguageIcon = GameData::Current().LanguageIcons;
    parts._TransformHub = frame.root;
    parts.Panel = frame.panel;
    parts._GroupButtonLanguage = group->GetTransform();
    parts._TransformButtonLanguage = prefab->GetGameObject();
    // The manager gets the same maker, so buttons it adds to the group fall into the grid by
    // themselves.
    parts.makeButton = makeFlag;
    parts.showPicture = ShowFlag;
    parts._LabelLanguage = frame.title;
    auto* manager = frame.holder->AddComponent<UILanguageManager>();
    manager->SetParts(std::move(parts));
    frame.holder->SetActive(true);
    return frame.holder;
}

// The handler looks up the instance at each press, so linking may come before or after the popup
// is built; without a manager the press does nothing.
void LinkSettingsPopup(HudLinks& links) {
    links.OpenFeature[static_cast<size_t>(HudFeature::Settings)] = [] {
        if (SettingManager* settings = SettingManager::Instance()) settings->EnableHud();
    };
}

}  // namespace mm
