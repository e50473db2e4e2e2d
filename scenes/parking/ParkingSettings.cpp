/*
 * Builds the parking HUD's gear button, the settings card and two short notes, and hands pointers
 * to them to one SettingsPanel. The switch pictures are made of plain shapes: AddStrokes lays out
 * a list of strokes, MakePicture composes an on or off picture from them, and MakeToggle puts both
 * pictures on one OrvaneToggle. The gear and the notes are children of the HUD's safe area, while
 * the card sits on a canvas of its own.
 */
#include "scenes/parking/ParkingSettings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/parking/DelayedObjectDisabler.h"
#include "src/parking/OrvaneToggle.h"
#include "src/parking/SettingsPanel.h"

#include <glm/glm.hpp>

#include <initializer_list>

namespace mm {
// File-local helpers, named so that a unity build keeps them apart from other scenes' helpers.
namespace parking_settings {

// Under the coin counter, right of the level label; a full finger wide.
constexpr glm::vec2 kGearPosition{-70, -182};
constexpr float kGearSize = 100;
constexpr glm::vec2 kCardSize{560, 420};
constexpr float kToggleSize = 170;
// The switches sit at -130 and 130; at 170 wide they leave 90 between them and reach 215 from the
// middle, inside the card's half width of 280.
constexpr float kToggleX = 130;
constexpr float kToggleY = 0;
constexpr glm::vec2 kNoteSize{150, 100};

enum class Pictogram { Speaker, Phone };

// One shape of a pictogram, in fractions of its size about its centre.
struct Stroke {
    ImageShape shape;
    glm::vec2 center;
    glm::vec2 size;
    Color color;
    // Corner radius, also a fraction of the picture's size; the rotation below is in degrees about
    // z.
    float radius = 0;
    float rotation = 0;
};

// Strokes are drawn in list order, so a later one covers an earlier one. They ignore raycasts,
// which lets a tap reach the frame behind the picture.
void AddStrokes(Transform* parent, float size, std::initializer_list<Stroke> strokes) {
    for (const Stroke& stroke : strokes) {
        Image* image =
            MakePanel(parent, "Stroke", kCentre, stroke.center * size, stroke.size * size, stroke.color);
        image->SetShape(stroke.shape, stroke.radius * size);
        image->SetRaycastTarget(false);
        if (stroke.rotation != 0) image->GetTransform()->SetLocalEulerAngles({0, 0, stroke.rotation});
    }
}

// A speaker with sound waves or a phone with buzz marks on a coloured disc; the off picture drops
// the waves and crosses the device out.
GameObject* MakePicture(Transform* parent, Pictogram pictogram, bool isOn, float size) {
    Image* disc = MakePanel(parent, isOn ? "On" : "Off", kCentre, {0, 0}, {size, size},
                            isOn ? Theme::kGrass : Theme::kDisabled);
    disc->SetShape(ImageShape::Circle);
    disc->SetRaycastTarget(false);
    Transform* t = disc->GetTransform();
    constexpr Color white = Color::White();
    constexpr ImageShape box = ImageShape::None, rounded = ImageShape::RoundedRect;
    // The diamond is a 0.3 square turned by 45 degrees, so its tips lie 0.212 from the centre. The
    // cover runs from x 0 to 0.24 and is 0.44 high, just enough to hide the right half.
    if (pictogram == Pictogram::Speaker) {
        // The cone is the left half of a diamond: its right half is covered in the disc's colour.
        AddStrokes(t, size,
                   {{box, {-0.2f, 0}, {0.12f, 0.2f}, white},
                    {box, {0, 0}, {0.3f, 0.3f}, white, 0, 45},
                    {box, {0.12f, 0}, {0.24f, 0.44f}, disc->GetColor()}});
        // The waves come after the cover, which would otherwise hide the inner one at radius 0.14.
        if (isOn)
            for (float radius : {0.14f, 0.27f})
                for (float angle : {-38.0f, 0.0f, 38.0f}) {
                    // Three bars stand in for an arc. A step of 38 degrees spans about 0.66 of the
                    // radius, so bars 0.7 of it long meet without gaps; turning a bar by its own
                    // angle keeps it square to the radius.
                    const glm::vec2 at =
                        radius * glm::vec2(glm::cos(glm::radians(angle)), glm::sin(glm::radians(angle)));
                    AddStrokes(t, size, {{rounded, at, {0.05f, radius * 0.7f}, white, 0.025f, angle}});
                }
    } else {
        AddStrokes(t, size,
                   {{rounded, {0, 0}, {0.3f, 0.52f}, white, 0.06f},
                    {rounded, {0, 0.02f}, {0.22f, 0.36f}, Theme::kSky, 0.03f}});
        if (isOn)
            for (float side : {-1.0f, 1.0f})
                AddStrokes(t, size,
                           {{rounded, {side * 0.24f, 0}, {0.05f, 0.24f}, white, 0.025f},
                            {rounded, {side * 0.33f, 0}, {0.05f, 0.14f}, white, 0.025f}});
    }
    // Added last so that the bar crosses over the finished device.
    if (!isOn) AddStrokes(t, size, {{rounded, {0, 0}, {0.09f, 0.8f}, Theme::kCoca, 0.045f, 45}});
    return disc->GetGameObject();
}

OrvaneToggle* MakeToggle(Transform* card, const char* name, Pictogram pictogram, float x) {
    Image* frame = MakePanel(card, name, kCentre, {x, kToggleY}, {kToggleSize, kToggleSize}, Color::White());
    frame->SetShape(ImageShape::Circle);
    frame->SetBorder(Theme::kInk.WithAlpha(0.35f), 5);
    frame->SetRaycastTarget(true);
    OrvaneToggle* toggle = frame->GetGameObject()->AddComponent<OrvaneToggle>();
    // Leaves 11 units of the white frame showing around the picture, room for the border of 5.
    const float inner = kToggleSize - 22;
    toggle->trueSprite = MakePicture(frame->GetTransform(), pictogram, true, inner);
    toggle->falseSprite = MakePicture(frame->GetTransform(), pictogram, false, inner);
    return toggle;
}

// A note under the gear that hides itself: the off picture of the switch just turned off.
GameObject* MakeOffNote(Transform* hudSafeArea, const char* name, Pictogram pictogram) {
    // Hangs from the top right corner like the gear: (-70, -182) less (50, 110) gives (-120,
    // -292), so the note's top edge is 10 below the gear's bottom edge.
    Image* note = MakePanel(hudSafeArea, name, {1, 1}, kGearPosition - glm::vec2(50, 110), kNoteSize,
                            Theme::kInk.WithAlpha(0.8f), kNoteSize.y / 2);
    note->SetRaycastTarget(false);
    MakePicture(note->GetTransform(), pictogram, false, kNoteSize.y - 16);
    note->GetGameObject()->AddComponent<DelayedObjectDisabler>()->delay = SettingsPanel::kNoteSeconds;
    note->GetGameObject()->SetActive(false);
    return note->GetGameObject();
}

}  // namespace parking_settings

void BuildParkingSettings(Transform* hudSafeArea, int sortOrder) {
    using namespace parking_settings;
    Canvas* canvas = MakeCanvas("Settings Canvas", sortOrder);
    SettingsPanel* panel = canvas->GetGameObject()->AddComponent<SettingsPanel>();

    Button* gear =
        MakeButton(hudSafeArea, "Settings", "", {1, 1}, kGearPosition, {kGearSize, kGearSize}, Theme::kSky);
    gear->GetComponent<Image>()->SetShape(ImageShape::Circle);
    MakeHudIcon(gear->GetTransform(), HudIcon::Settings, {0, 0}, kGearSize * 0.62f);
    panel->openButton = gear;

    PopupFrame frame = PopupKit::MakeFrame(canvas->GetTransform(), "Settings Panel", kCardSize, Theme::kSky);
    frame.title->SetTextKey("Text_label_settings");
    panel->panelRoot = frame.root;
    // Looked up by name: if PopupKit's frame has no child called "Shade", outsideButton is null
    // and nothing here reports it.
    Transform* shade = frame.root->GetTransform()->Find("Shade");
    panel->outsideButton = shade ? shade->GetGameObject()->AddComponent<Button>() : nullptr;
    Button* close = PopupKit::MakeCloseButton(frame.panel->GetTransform(), {});
    // Clear drops the handlers already on the button, so any new handler must be added after this
    // line.
    close->OnClick.Clear();  // the panel plays the parking mode's own button sound
    panel->closeButton = close;

    Transform* card = frame.panel->GetTransform();
    panel->soundToggle = MakeToggle(card, "Sound", Pictogram::Speaker, -kToggleX);
    panel->vibrationToggle = MakeToggle(card, "Vibration", Pictogram::Phone, kToggleX);
    Text* sound = MakeCaption(card, "Sound Label", Theme::kTitleSize, Theme::kInk,
                              {-kToggleX, kToggleY - kToggleSize / 2 - 50}, {240, 64});
    sound->SetTextKey("Text_label_sound");

    // Both notes share one spot under the gear, so they overlap if shown together.
    panel->soundOffNote = MakeOffNote(hudSafeArea, "Sound Off", Pictogram::Speaker);
    panel->vibrationOffNote = MakeOffNote(hudSafeArea, "Vibration Off", Pictogram::Phone);
}

}  // namespace mm
