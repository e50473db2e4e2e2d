/*
 * Builds two framed prompts, hidden from the start, and a holder object carrying the
 * RateGameScript that receives them. MakePrompt gives each prompt its frame, title key and pop-in;
 * BuildRatingPopups adds the contents, then passes both roots and the level label to the script in
 * one SetPopups call. Taps travel the other way: each button looks up the script instance when it
 * is pressed and runs one of its methods.
 */
#include "scenes/features/rating/RatingScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/hud/HudIcons.h"
#include "scenes/features/popups/PopupKit.h"
#include "scenes/features/rating/UIPopInOnShow.h"
#include "src/ads/RateGameScript.h"

namespace mm {
namespace {

// A null `key` leaves the label empty for text supplied later, as with the level number.
Text* MakeBody(Transform* parent, const char* name, const char* key, glm::vec2 position, glm::vec2 size,
               int fontSize, const Color& color = Theme::kInk) {
    Text* label = MakeLabel(parent, name, "", fontSize, color, {0.5f, 0.5f}, position, size);
    label->SetFont(Theme::kFontBold);
    label->SetOverflow(TextOverflow::ShrinkToFit);
    if (key) label->SetTextKey(key);
    return label;
}

// A gold star badge: two rounded squares a quarter turn apart.
void MakeStar(Transform* parent, glm::vec2 position, float size) {
    for (float angle : {0.0f, 45.0f}) {
        // The corner radius follows the size: a 70 unit star gets 8.4 unit corners.
        Image* part =
            MakePanel(parent, "Star", {0.5f, 0.5f}, position, {size, size}, Theme::kSun, size * 0.12f);
        part->SetBorder(Theme::kCoinEdge, 4);
        part->SetRaycastTarget(false);
        part->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    }
}

// A framed popup that starts hidden and pops its card in whenever it is shown.
PopupFrame MakePrompt(Transform* parent, const char* name, glm::vec2 size, const Color& ribbon,
                      const char* titleKey) {
    PopupFrame frame = PopupKit::MakeFrame(parent, name, size, ribbon);
    frame.title->SetTextKey(titleKey);
    // Setting the panel plays nothing by itself; the component's OnEnable does, and it skips a
    // panel that is not set.
    frame.root->AddComponent<UIPopInOnShow>()->SetPanel(frame.panel);
    // Must start inactive, because the pop-in runs when the root is switched on.
    frame.root->SetActive(false);
    return frame;
}

}  // namespace

GameObject* BuildRatingPopups(Transform* canvasRoot) {
    GameObject* holder = MakeStretched(canvasRoot, "Rate Game")->GetGameObject();
    auto* script = holder->AddComponent<RateGameScript>();
    // Turns a RateGameScript method into a click handler. The instance is looked up at each tap,
    // so no pointer is held and a tap without an instance does nothing.
    auto call = [](void (RateGameScript::*operation)()) {
        return [operation] {
            if (RateGameScript* rate = RateGameScript::Instance()) (rate->*operation)();
        };
    };

    // The prompts sit on the canvas itself: only its direct children keep to the safe area.
    PopupFrame rate = MakePrompt(canvasRoot, "Rating Popup", {620, 620}, Theme::kSun, "Text_title_rate_game");
    Transform* ratePanel = rate.panel->GetTransform();
    // Five stars 100 units apart, centred on the card: x runs -200, -100, 0, 100, 200.
    for (int i = 0; i < 5; ++i) MakeStar(ratePanel, {-200.0f + 100.0f * static_cast<float>(i), 120}, 70);
    MakeBody(ratePanel, "Description", "Text_description_rate_game", {0, -20}, {540, 120}, Theme::kBodySize);
    Button* rateNow = PopupKit::MakeTapButton(ratePanel, "Rate", {0.5f, 0}, {0, 90}, {380, 110},
                                              Theme::kGrass, call(&RateGameScript::GotoStoreView));
    if (Text* label = PopupKit::ButtonLabel(rateNow)) label->SetTextKey("Text_label_rate_game");
    PopupKit::MakeCloseButton(ratePanel, call(&RateGameScript::DisableHub));

    PopupFrame invite =
        MakePrompt(canvasRoot, "Parking Time Popup", {620, 720}, Theme::kSky, "Text_title_parking_time");
    Transform* invitePanel = invite.panel->GetTransform();
    MakeHudIcon(invitePanel, HudIcon::Parking, {0, 170}, 150);
    MakeBody(invitePanel, "Description", "Text_description_parking_time", {0, 40}, {540, 90},
             Theme::kBodySize);
    Image* badge = MakePanel(invitePanel, "LevelBadge", {0.5f, 0.5f}, {0, -70}, {240, 110}, Theme::kSky, 40);
    badge->SetBorder(Theme::kInk.WithAlpha(0.35f), 4);
    // No text key here: this label is handed to the script below, which needs it as a plain number
    // field.
    Text* level = MakeBody(badge->GetTransform(), "Level", nullptr, {0, 0}, {220, 96}, 64, Color::White());
    Button* go = PopupKit::MakeTapButton(invitePanel, "Go", {0.5f, 0}, {0, 90}, {380, 110}, Theme::kGrass,
                                         call(&RateGameScript::GotoParkingCarScreen));
    if (Text* label = PopupKit::ButtonLabel(go)) label->SetTextKey("Text_description_go_go");
    PopupKit::MakeCloseButton(invitePanel, call(&RateGameScript::DisableParkingTimeHub));

    // Comes last because it needs both roots and the level label.
    script->SetPopups(rate.root, invite.root, level);
    return holder;
}

}  // namespace mm
