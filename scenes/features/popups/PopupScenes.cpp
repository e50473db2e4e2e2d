/*
 * Assembles the message toast, the unlock, merge reward, super merge and bonus popups, and the
 * bonus car. Each popup builder creates an inactive holder, fills a Parts struct with the objects
 * its view will drive, adds the components and activates the holder last. The unlock, merge reward
 * and super merge builders then fill slots in BoardHooks, which is how the board opens or updates
 * them. Presses go the other way, to a manager singleton, to GameManager or to the view, and the
 * singletons are looked up at the moment of the call.
 */
#include "scenes/features/popups/PopupScenes.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/art/BoardProps.h"
#include "src/art/CarModel.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/message/UIMessageManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/features/unlock/UICarPicture.h"
#include "src/features/unlock/UIUnlockManager.h"
#include "src/features/unlock/UnlockManager.h"
#include "src/startup/TopSafeArea.h"

namespace mm {
namespace {

UICarPicture* MakeCarPicture(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect->GetGameObject()->AddComponent<UICarPicture>();
}

// Rays turning behind a prize: a soft glow and twelve spokes.
GameObject* MakeRays(Transform* parent, glm::vec2 position, float size) {
    // The ribbon already exists when a builder calls this, so without the move to first sibling
    // the rays would be drawn over it.
    RectTransform* rays = MakeRect(parent, "Rays", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    rays->GetTransform()->SetAsFirstSibling();  // behind the title ribbon
    Image* glow = MakePanel(rays->GetTransform(), "Glow", {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f},
                            Theme::kSun.WithAlpha(0.45f));
    glow->SetShape(ImageShape::Circle);
    // Each bar crosses the centre and so makes two opposite spokes: six bars at 0, 30, up to 150
    // degrees give twelve. A seventh at 180 would lie exactly on the first.
    for (int i = 0; i < 6; ++i) {
        Image* spoke = MakePanel(rays->GetTransform(), "Spoke", {0.5f, 0.5f}, {0, 0}, {size, 34},
                                 Theme::kSun.WithAlpha(0.30f), 17);
        spoke->GetTransform()->SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    }
    return rays->GetGameObject();
}

}  // namespace

// Built without PopupKit, since a toast has no shade, card or manager. The view gets its box and
// text through Init while the holder is still inactive, so it wakes with both in place.
GameObject* BuildMessagePopup(Transform* canvasRoot) {
    RectTransform* holder = MakeStretched(canvasRoot, "Message Popup");
    holder->GetGameObject()->SetActive(false);
    // The toast sits near the top of the screen: it only has to keep clear of a notch.
    holder->GetGameObject()->AddComponent<TopSafeArea>()->SetTransformArea(holder->GetTransform());
    // A toast in the upper part of the screen; it takes no presses.
    Image* box = MakePanel(holder->GetTransform(), "Root", {0.5f, 0.78f}, {0, 0}, {640, 150},
                           Theme::kNight.WithAlpha(0.92f), Theme::kCorner);
    box->SetBorder(Theme::kSun, 4);
    Text* text =
        MakeCaption(box->GetTransform(), "Message", Theme::kBodySize, Color::White(), {0, 0}, {600, 130});
    auto* view = holder->GetGameObject()->AddComponent<UIMessageManager>();
    view->Init(box->GetGameObject(), text);
    holder->GetGameObject()->SetActive(true);
    return holder->GetGameObject();
}

// The frame's own title serves as the "unlocked" heading, and the rays and car share the centre
// (0, 170), so move the two together.
GameObject* BuildUnlockPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Unlock Popup", {620, 860}, Theme::kGrass);
    Transform* panel = frame.panel->GetTransform();

    UIUnlockManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.unlocked = frame.title;
    parts.rays = MakeRays(panel, {0, 170}, 520);
    parts.icon = MakeCarPicture(panel, "Car", {0, 170}, {400, 300});
    parts.name = MakeCaption(panel, "Name", Theme::kTitleSize, Theme::kInk, {0, -10}, {540, 64});
    Image* badge = MakePanel(panel, "LevelBadge", {0.5f, 0.5f}, {0, -80}, {180, 56}, Theme::kSky, 28);
    parts.level =
        MakeCaption(badge->GetTransform(), "Level", Theme::kBodySize, Color::White(), {0, 0}, {170, 50});
    // MakeBar returns the fill and writes the caption through its last argument, so one call sets
    // two parts.
    parts.speedBar = PopupKit::MakeBar(panel, "SpeedBar", -160, Theme::kSky, &parts.speed);
    parts.earningBar = PopupKit::MakeBar(panel, "EarningBar", -220, Theme::kCoin, &parts.earning);
    Button* ok = PopupKit::MakeTapButton(panel, "Ok", {0.5f, 0}, {0, 90}, {360, 110}, Theme::kGrass, [] {
        if (UnlockManager* manager = UnlockManager::Instance()) manager->DisableHud();
    });
    if (Text* label = PopupKit::ButtonLabel(ok)) label->SetTextKey("Text_label_tap_to_close");
    Button* share =
        PopupKit::MakeTapButton(panel, "Share", {0, 0}, {110, 90}, {120, 96}, Theme::kSky, nullptr);
    parts.share = share->GetGameObject();

    PopupKit::Attach<UnlockManager, UIUnlockManager>(frame, parts);
    // One call from the board does two steps: the manager is given the level first and is told to
    // show the popup after that. Keep the order, so that the popup does not open before the new
    // level is known.
    BoardHooks::Shared().UnlockItemLevel = [](int level) {
        if (UnlockManager* unlock = UnlockManager::Instance()) {
            unlock->UnlockItemLevel(level);
            unlock->EnableHud();
        }
    };
    return frame.holder;
}

// The two paid buttons call GameManager and not this popup's manager, because the board carries
// out the payment. Collect just closes the popup through MergeRewardManager.
GameObject* BuildMergeRewardPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Merge Reward Popup", {620, 760}, Theme::kSun);
    Transform* panel = frame.panel->GetTransform();

    UIMergeRewardManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.congrat = frame.title;
    MakeRays(panel, {0, 150}, 380);
    RectTransform* coin = MakeRect(panel, "Coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {200, 200});
    Image* face = MakePanel(coin->GetTransform(), "Face", {0.5f, 0.5f}, {0, 0}, {190, 190}, Theme::kCoin);
    face->SetShape(ImageShape::Circle);
    face->SetBorder(Theme::kCoinEdge, 10);
    parts.reward = MakeCaption(panel, "Reward", Theme::kBodySize, Theme::kInk, {0, 10}, {500, 50});
    parts.coins = MakeCaption(panel, "Coins", 56, Theme::kCoinEdge, {0, -50}, {520, 72});

    Button* ads =
        PopupKit::MakeTapButton(panel, "WatchAds", {0.5f, 0}, {-140, 250}, {260, 110}, Theme::kSky, [] {
            if (GameManager* board = GameManager::Instance()) board->WatchAdsMergeReward();
        });
    Button* diamonds =
        PopupKit::MakeTapButton(panel, "Diamonds", {0.5f, 0}, {140, 250}, {260, 110}, Theme::kDiamond, [] {
            if (GameManager* board = GameManager::Instance()) board->RewardCoinFromDiamond();
        });
    // These are the buttons' main labels. AddCostLine later moves them up to make room for the
    // price line but keeps the same Text objects, so the pointers stay good.
    parts.get1 = PopupKit::ButtonLabel(ads);
    parts.get2 = PopupKit::ButtonLabel(diamonds);
    // Both give six times the coins; each says what it costs.
    WithTextKey(PopupKit::AddCostLine(ads, CurrencyEnums::CurrencyId::Ads), "Text_label_watch_ads");
    // The price is written once, while building. If the board exists its current value is shown,
    // otherwise the default constant, and a later change of the board's value does not reach this
    // caption.
    const GameManager* board = GameManager::Instance();
    PopupKit::AddCostLine(diamonds, CurrencyEnums::CurrencyId::Diamonds)
        ->SetText(std::to_string(board ? board->diamondPayForReward : GameManager::kDiamondPayForReward));
    Button* collect =
        PopupKit::MakeTapButton(panel, "Collect", {0.5f, 0}, {0, 100}, {360, 100}, Theme::kGrass, [] {
            if (MergeRewardManager* manager = MergeRewardManager::Instance()) manager->DisableHud();
        });
    if (Text* label = PopupKit::ButtonLabel(collect)) label->SetTextKey("Text_label_tap_to_close");

    PopupKit::Attach<MergeRewardManager, UIMergeRewardManager>(frame, parts);
    // Assigning a slot replaces its former callback, so building again does not stack calls. Each
    // lambda checks the singleton, so a call made while the manager does not exist does nothing.
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.MergeReward = [](double value, int unit) {
        if (MergeRewardManager* reward = MergeRewardManager::Instance()) reward->MergeReward(value, unit);
    };
    hooks.UpdateValueReward = [](double value, int unit) {
        if (MergeRewardManager* reward = MergeRewardManager::Instance())
            reward->UpdateValueReward(value, unit);
    };
    hooks.MergeRewardDisableHud = [] {
        if (MergeRewardManager* reward = MergeRewardManager::Instance()) reward->DisableHud();
    };
    return frame.holder;
}

GameObject* BuildSuperMergePopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Super Merge Popup", {640, 780}, Theme::kCoca);
    Transform* panel = frame.panel->GetTransform();

    UISuperMergeManager::Parts parts;
    parts.root = frame.root;
    parts.superMerge = frame.title;
    // Centred at -160 and 160 with a width of 256, the pictures leave a gap of 64 between them for
    // the plus sign.
    parts.left = MakeCarPicture(panel, "Left", {-160, 170}, {256, 192});
    parts.right = MakeCarPicture(panel, "Right", {160, 170}, {256, 192});
    Text* plus = MakeCaption(panel, "Plus", 64, Theme::kInk, {0, 170}, {80, 80});
    plus->SetText("+");
    GameObject* rays = MakeRays(panel, {0, -40}, 300);
    // The star is a child of the rays and follows whatever is done to them, while the "+1/+2"
    // caption below belongs to the card, so turning or scaling the rays leaves the text alone.
    Image* star = MakePanel(rays->GetTransform(), "Star", {0.5f, 0.5f}, {0, 0}, {150, 150}, Theme::kSun);
    star->SetShape(ImageShape::Circle);
    star->SetBorder(Theme::kCoinEdge, 8);
    // The advert's merge goes one level up, or two a quarter of the time.
    Text* levels = MakeCaption(panel, "Levels", 52, Color::White(), {0, -40}, {140, 80});
    levels->SetText("+1/+2");
    levels->SetOutline(3, Theme::kInk.WithAlpha(0.7f));
    parts.icon = rays;

    Button* ads =
        PopupKit::MakeTapButton(panel, "WatchAds", {0.5f, 0}, {0, 220}, {420, 110}, Theme::kSky, [] {
            if (GameManager* board = GameManager::Instance()) board->WatchAdsForSuperMerge();
        });
    parts.watchAds = PopupKit::ButtonLabel(ads);
    PopupKit::AddLeadingIcon(ads, CurrencyEnums::CurrencyId::Ads);
    // This button closes through DisableHud, while the board's hook below uses
    // CloseAfterSuperMerge. They are separate calls on the manager, so do not swap one for the
    // other.
    Button* free = PopupKit::MakeTapButton(panel, "Free", {0.5f, 0}, {0, 90}, {420, 100}, Theme::kGrass, [] {
        if (SuperMergeManager* manager = SuperMergeManager::Instance()) manager->DisableHud();
    });
    parts.free = PopupKit::ButtonLabel(free);
    // Without the advert it is the plain merge.
    PopupKit::MakeCornerTag(free, "Plain", "Levels", 330, 100)->SetText("+1");

    // The view is bound and the holder woken here, so parts set after this line would not reach
    // the view.
    PopupKit::Attach<SuperMergeManager, UISuperMergeManager>(frame, parts);
    BoardHooks& hooks = BoardHooks::Shared();
    hooks.SuperMergeItemLevel = [](int level) {
        if (SuperMergeManager* superMerge = SuperMergeManager::Instance()) superMerge->MergeItemLevel(level);
    };
    hooks.SuperMergeDisableHud = [] {
        if (SuperMergeManager* superMerge = SuperMergeManager::Instance()) superMerge->CloseAfterSuperMerge();
    };
    return frame.holder;
}

// Adds the components by hand instead of through PopupKit::Attach, for two reasons: the advert
// button needs the view before it can be connected, and the manager must have the bonus car before
// the holder is activated, which Attach would do too early.
GameObject* BuildBonusPopup(Transform* canvasRoot, GameObject* bonusCar) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Bonus Popup", {620, 760}, Theme::kSky);
    Transform* panel = frame.panel->GetTransform();

    UIBonusManager::Parts parts;
    parts.root = frame.root;
    parts.panel = frame.panel;
    parts.bonusReward = frame.title;
    MakeRays(panel, {0, 130}, 440);
    RectTransform* icon = MakeRect(panel, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130}, {220, 220});
    parts.icon = icon->GetGameObject()->AddComponent<UIRewardPicture>();
    parts.amount = MakeCaption(panel, "Amount", 56, Theme::kInk, {0, -40}, {520, 72});
    PopupKit::MakeCloseButton(panel, [] {
        if (BonusManager* manager = BonusManager::Instance()) manager->DisableBonusManager();
    });

    auto* manager = frame.holder->AddComponent<BonusManager>();
    auto* view = frame.holder->AddComponent<UIBonusManager>();
    Button* ads = MakeButton(panel, "WatchAds", " ", {0.5f, 0}, {0, 110}, {420, 120}, Theme::kGrass);
    // Binds the press straight to a method of the view, with no null check of its own. The view
    // sits on the holder that also contains the button, so do not remove the view while the button
    // remains.
    ads->OnClick.Add(Event<>::Handler::From(view, &UIBonusManager::WatchAdsForReward));
    parts.watchAds = PopupKit::ButtonLabel(ads);
    // The offer is paid by watching the advert: the button says so, and no tag calls it free.
    PopupKit::AddLeadingIcon(ads, CurrencyEnums::CurrencyId::Ads);
    view->Bind(parts);
    manager->SetView(view);
    // Has to come before SetActive, so that the manager already knows its car when it wakes.
    manager->SetBonusCar(bonusCar);
    frame.holder->SetActive(true);
    return frame.holder;
}

// Makes the car object that BuildBonusPopup takes as `bonusCar`, so it is built before that popup.
// It belongs to the board and not to the popup's canvas.
GameObject* BuildBonusCar(Transform* boardRoot, const glm::vec3& position) {
    GameObject* car = GameObject::Create("Bonus Car", boardRoot);
    // The position is set in world space after parenting, so it holds wherever the board root
    // stands. The gift below uses local values instead.
    car->GetTransform()->SetPosition(position);
    car->AddComponent<MeshRenderer>()->mesh = BuildCarMesh(12);
    GameObject* gift = GameObject::Create("Gift", car->GetTransform());
    // The gift is a child of the car and travels with it. The offset of 0.55 is in the car's own
    // space, so scaling the car scales this height as well.
    gift->GetTransform()->SetLocalPosition({0, 0.55f, 0});
    gift->GetTransform()->SetLocalScale(glm::vec3(0.6f));
    gift->AddComponent<MeshRenderer>()->mesh = BuildBoxMesh(BoxEnums::BoxId::RewardBox);
    return car;
}

}  // namespace mm
