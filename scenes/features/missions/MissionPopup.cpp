/*
 * Builds the daily quest popup in code and connects it to the board and the HUD. BuildMissionPopup
 * starts from a frame whose holder is inactive, fills the card while collecting what the view
 * needs in a Parts struct, adds the pools, dispatcher, manager and view, and then activates the
 * holder. MissionRow and RewardBadge are handed to the pools as factories and are not called
 * directly. LinkReports runs last and points the outside callbacks at the mission code.
 */
#include "scenes/features/missions/MissionPopup.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/board/BoardHooks.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/missions/MissionEventDispatcher.h"
#include "src/features/missions/MissionItems.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/missions/MissionManagerExtension.h"
#include "src/features/missions/UIMissionManager.h"
#include "src/features/missions/UIMissionPicture.h"
#include "src/features/missions/UIMissionReward.h"
#include "src/pool/PoolRegister.h"

namespace mm {
namespace {

// Six stacked rows fit the card: 6 x 124 plus 5 gaps of 12 is 804, and the list starts 124 below
// the top edge, so they end at 928 of 980. Redo this sum before changing a height or the gap.
constexpr glm::vec2 kMissionPanelSize{636, 980};
constexpr float kRowWidth = 596;
constexpr float kRowHeight = 124;
constexpr float kRowGap = 12;
// Rows made ahead: one per daily quest of the tables, a badge or two each.
constexpr int kRowsAhead = 6;
constexpr int kBadgesAhead = 8;

Text* Label(Transform* parent, const char* name, int size, const Color& color, glm::vec2 position,
            glm::vec2 box, TextAlign align = TextAlign::Center) {
    Text* text = MakeCaption(parent, name, size, color, position, box);
    text->SetAlignment(align);
    return text;
}

UIMissionPicture* MissionPicture(Transform* parent, const char* name, glm::vec2 position, float size) {
    RectTransform* rect = MakeRect(parent, name, kCentre, kCentre, position, {size, size});
    return rect->GetGameObject()->AddComponent<UIMissionPicture>();
}

// Pool factory for one reward, an icon above its value. The face takes no raycasts, so a badge
// never blocks a press meant for something behind it.
GameObject* RewardBadge(Transform* parent) {
    Image* face =
        MakePanel(parent, "Reward Badge", kCentre, {0, 0}, {88, 104}, Theme::kSun.WithAlpha(0.35f), 18);
    face->SetRaycastTarget(false);
    UIMissionReward::Parts parts;
    parts._RewardIcon = MissionPicture(face->GetTransform(), "Icon", {0, 14}, 60);
    parts._RewardValue =
        Label(face->GetTransform(), "Value", Theme::kSmallSize, Theme::kInk, {0, -32}, {84, 34});
    auto* badge = face->GetGameObject()->AddComponent<UIMissionReward>();
    badge->SetParts(parts);
    return face->GetGameObject();
}

// Pool factory for one quest row. Offsets count from the row's middle: text and bar, centred at
// -98 and 190 wide, end at -3, and the claim button, centred at 242 and 104 wide, starts at 190.
// The rewards have the stretch between, so widening either side eats into it.
GameObject* MissionRow(Transform* parent) {
    RectTransform* rect =
        MakeRect(parent, "Mission Row", {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
    // With the pivot on the top edge a row's position is that of its top, so stacked rows step
    // down by height plus gap, 124 + 12 = 136.
    rect->SetPivot({0.5f, 1});
    Image* card = rect->GetGameObject()->AddComponent<Image>();
    card->SetColor(Color::White());
    card->SetShape(ImageShape::RoundedRect, Theme::kCorner);
    card->SetBorder(Theme::kPanelEdge, 3);
    Transform* row = rect->GetTransform();

    MissionItems::Parts parts;
    Image* disc = MakePanel(row, "Icon Disc", kCentre, {-246, 0}, {84, 84}, Theme::kSky.WithAlpha(0.25f));
    disc->SetShape(ImageShape::Circle);
    disc->SetRaycastTarget(false);
    parts._MissionIcon = MissionPicture(disc->GetTransform(), "Icon", {0, 0}, 64);
    parts._DescriptionMission =
        Label(row, "Description", Theme::kSmallSize, Theme::kInk, {-98, 28}, {190, 56}, TextAlign::Left);
    Image* track = MakePanel(row, "Bar", kCentre, {-98, -30}, {190, 34}, Theme::kPanelEdge, 17);
    track->SetRaycastTarget(false);
    Image* fill = MakePanel(track->GetTransform(), "Fill", kCentre, {0, 0}, {190, 34}, Theme::kGrass, 17);
    fill->SetRaycastTarget(false);
    // The fill has the full size of its track and is cropped from the left, so progress is a fill
    // amount and not a change of width.
    fill->SetFilled(true);
    fill->SetFillMethod(FillMethod::Horizontal, FillOrigin::Left);
    parts._ProcessMission = fill;
    parts._ValueMission = Label(track->GetTransform(), "Value", 24, Color::White(), {0, 0}, {180, 30});
    parts._ValueMission->SetOutline(2, Theme::kInk.WithAlpha(0.6f));
    parts._TransformReward = MakeRect(row, "Rewards", kCentre, kCentre, {48, 0}, {0, 0})->GetTransform();

    Button* claim = MakeButton(row, "Claim", " ", kCentre, {242, 0}, {104, 96}, Theme::kDisabled);
    // Its own caption, sized like the ready look's, so both read the same.
    Text* caption = Label(claim->GetTransform(), "Caption", 24, Color::White(), {0, 0}, {100, 80});
    caption->SetTextKey("Text_label_reward");
    caption->SetOutline(2, Theme::kInk.WithAlpha(0.35f));
    // The ready look is a cover of the button's own 104 x 96 size: switching this one object on
    // hides the disabled face and its caption. It takes no raycasts, so a press still lands on the
    // button beneath.
    Image* ready =
        MakePanel(claim->GetTransform(), "Ready", kCentre, {0, 0}, {104, 96}, Theme::kGrass, Theme::kCorner);
    ready->SetRaycastTarget(false);
    ready->SetBorder(Color::White(), 4);
    Text* readyLabel = Label(ready->GetTransform(), "Label", 24, Color::White(), {0, 0}, {100, 80});
    readyLabel->SetTextKey("Text_label_reward");
    readyLabel->SetOutline(2, Theme::kInk.WithAlpha(0.5f));
    parts.ClaimReady = ready->GetGameObject();
    ready->GetGameObject()->SetActive(false);

    auto* view = rect->GetGameObject()->AddComponent<MissionItems>();
    view->SetParts(parts);
    Ref<MissionItems> item(view);
    // The press is passed on in both looks, so telling them apart is left to the item.
    claim->OnClick.Add([item] {
        if (item) item->OnTouchReceiveReward();
    });
    return rect->GetGameObject();
}

// Slots are assigned, not added to, so a second build replaces the callbacks and no event is
// reported twice. The lambdas capture nothing and so hold no pointer into this popup.
void LinkReports() {
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.PostMissionTapOnItem = [] {
        MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::TapOnItem);
    };
    hooks.PostMissionReachLevel = [] {
        MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::ReachLevel);
    };
    // Nothing here tries again later, so without a HUD at this moment these two links stay unset.
    if (UIGameManager* hud = UIGameManager::Instance()) {
        HudLinks& links = hud->Links();
        links.PostMissionTapOnBox = [] {
            MissionManagerExtension::PostMissionEvent(nullptr, MissionEnums::MissionId::TapOnBox);
        };
        links.OpenFeature[static_cast<int>(HudFeature::Mission)] = [] {
            if (UIMissionManager* missions = UIMissionManager::Instance()) missions->EnableHud();
        };
    }
}

}  // namespace

GameObject* BuildMissionPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Mission Popup", kMissionPanelSize, Theme::kGrass);
    // Closed from the start; otherwise activating the holder further down would show the card at
    // once.
    frame.root->SetActive(false);
    Transform* panel = frame.panel->GetTransform();

    UIMissionManager::Parts parts;
    parts._TransformHub = frame.root;
    parts.Panel = panel;
    parts.label_daily_quest = frame.title;
    parts.label_daily_quest->SetTextKey("Text_label_daily_quest");
    parts.RowHeight = kRowHeight;
    parts.RowGap = kRowGap;

    RectTransform* list = MakeRect(panel, "Daily Missions", {0.5f, 1}, {0.5f, 1}, {0, -124}, {kRowWidth, 0});
    parts._TransformViewDailyMission = list->GetTransform();

    Image* notice = MakePanel(panel, "Out Of Daily Quest", kCentre, {0, 40}, {560, 300},
                              Theme::kSun.WithAlpha(0.3f), Theme::kCorner);
    notice->SetRaycastTarget(false);
    Image* star = MakePanel(notice->GetTransform(), "Star", kCentre, {0, 70}, {110, 110}, Theme::kSun);
    star->SetShape(ImageShape::Circle);
    star->SetBorder(Theme::kCoinEdge, 8);
    Text* done = Label(notice->GetTransform(), "Text", Theme::kBodySize, Theme::kInk, {0, -60}, {520, 110});
    done->SetOverflow(TextOverflow::Wrap);
    done->SetTextKey("Text_description_out_of_daily_quest");
    notice->GetGameObject()->SetActive(false);
    parts._OutOfDailyQuest = notice->GetGameObject();
    // The countdown is a sibling of the notice, not its child, so each has to be shown and hidden
    // by itself.
    parts._TextTimeDailyReset = Label(panel, "Time Daily Reset", 56, Theme::kCoca, {0, -160}, {400, 80});
    parts._TextTimeDailyReset->SetOutline(3, Color::White());
    parts._TextTimeDailyReset->GetGameObject()->SetActive(false);

    Button* close = MakeButton(panel, "Close", "X", {1, 1}, {-20, -20}, {96, 96}, Theme::kCoca);
    Image* face = close->GetComponent<Image>();
    face->SetShape(ImageShape::Circle);
    face->SetBorder(Color::White(), 5);
    if (Text* label = PopupKit::ButtonLabel(close)) label->SetFontSize(Theme::kTitleSize);

    auto* pools = frame.holder->AddComponent<PoolRegister>();
    // The entries hold the builder functions themselves, which make an object under whatever
    // parent they are given. They are filled in before the register wakes.
    pools->poolData = {
        {PoolEnums::PoolId::Mission_Layout, MissionRow, kRowsAhead, true},
        {PoolEnums::PoolId::Reward_Layout, RewardBadge, kBadgesAhead, true},
    };
    frame.holder->AddComponent<MissionEventDispatcher>();
    frame.holder->AddComponent<MissionManager>();
    auto* view = frame.holder->AddComponent<UIMissionManager>();
    view->SetParts(parts);
    // The components added above wake here, with the pool entries and the view's parts already
    // set. Activating earlier would wake the view without its parts.
    frame.holder->SetActive(true);

    Ref<UIMissionManager> missions(view);
    close->OnClick.Add([missions] {
        if (missions) missions->Close();
    });
    LinkReports();
    return frame.holder;
}

}  // namespace mm
