/*
 * Builds the two popups out of widgets and joins each to its view and manager. A builder lays out
 * the panel, gathers the pointers the view needs in a Parts struct, turns the root off, then adds
 * the view and the manager to the holder and switches the holder on last. Presses go to a view
 * held by Ref or to a manager looked up through Instance, and are dropped when there is none. The
 * HUD opens the popups through the same managers.
 */
#include "scenes/features/diamonds/DiamondPopup.h"

#include "engine/core/GameObject.h"
#include "scenes/common/Theme.h"
#include "scenes/common/UiFactory.h"
#include "scenes/features/popups/PopupKit.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondItemView.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/features/diamonds/UICocaManager.h"
#include "src/features/diamonds/UIDiamondManager.h"
#include "src/features/hud/HudLinks.h"
#include "src/features/shop/UICurrencyIcon.h"

namespace mm {
namespace {

constexpr glm::vec2 kDiamondPanel{640, 780};
constexpr glm::vec2 kCocaPanel{640, 760};
// Two rows of 220 centred at 130 and -130 cover 20 to 240 and -240 to -20, which leaves 40 between
// them and 150 above for the title.
constexpr glm::vec2 kRowSize{560, 220};

// The shop's two offers: a fixed free pack, and a random one whose row shows what it may pay.
const DiamondItemData kOffers[] = {
    {IapEnums::IapId::FreePack, IapEnums::TypeIap::FreeAds, 3, ""},
    {IapEnums::IapId::Tapjoy, IapEnums::TypeIap::FreeAds, 24, ""},
};

// Builds one offer card and returns its view. `countdown` is both a switch and an output: null
// means no timer label, otherwise the new label is stored through it.
DiamondItemView* OfferRow(Transform* panel, const DiamondItemData& data, float y, Text** countdown) {
    Image* card = MakePanel(panel, "Offer", kCentre, {0, y}, kRowSize, Color::White(), Theme::kCorner);
    card->SetBorder(Theme::kPanelEdge, 4);
    Transform* row = card->GetTransform();
    DiamondItemView::Parts parts;

    RectTransform* gem = MakeRect(row, "Diamond", kCentre, kCentre, {-190, 10}, {140, 140});
    gem->GetGameObject()->AddComponent<UIRewardPicture>()->SetPicture("icon_diamond");
    parts._TextValue = MakeCaption(row, "Value", 56, Theme::kInk, {-40, 10}, {150, 80});

    Button* watch = MakeButton(row, "Watch", " ", kCentre, {160, -10}, {210, 110}, Theme::kGrass);
    parts._TextPrices = PopupKit::ButtonLabel(watch);
    if (parts._TextPrices) {
        parts._TextPrices->SetTextKey("Text_label_watch_ads");
        parts._TextPrices->SetOverflow(TextOverflow::ShrinkToFit);
        parts._TextPrices->SetOutline(2, Theme::kInk.WithAlpha(0.5f));
        // Makes room for the icon on the left: the caption now spans -46 to 94 and the advert icon
        // -96 to -44, inside a button that reaches 105 each way.
        parts._TextPrices->GetComponent<RectTransform>()->SetAnchoredPosition({24, 0});
        parts._TextPrices->GetComponent<RectTransform>()->SetSizeDelta({140, 90});
    }
    UICurrencyIcon::Create(watch->GetTransform(), {-70, 0}, {52, 52})
        ->SetCurrency(CurrencyEnums::CurrencyId::Ads);

    Image* sale = MakePanel(row, "Sale", kCentre, {-190, 84}, {150, 44}, Theme::kCoca, 22);
    sale->SetRaycastTarget(false);
    parts._TransformSale = sale->GetTransform();
    parts._TextSalePercents =
        MakeCaption(sale->GetTransform(), "Percent", 26, Color::White(), {0, 0}, {140, 40});

    if (countdown)
        *countdown = MakeCaption(row, "Next Time", Theme::kBodySize, Theme::kInk, {-40, -70}, {180, 44});

    // Over the whole row while locked: it also takes the presses.
    Image* lock =
        MakePanel(row, "Lock", kCentre, {0, 0}, kRowSize, Theme::kNight.WithAlpha(0.45f), Theme::kCorner);
    lock->SetRaycastTarget(true);
    UICurrencyIcon::Create(lock->GetTransform(), {160, -10}, {80, 80})
        ->SetCurrency(CurrencyEnums::CurrencyId::Lock);
    parts._TransformLock = lock->GetTransform();

    auto* view = card->GetGameObject()->AddComponent<DiamondItemView>();
    view->SetParts(parts);
    view->SetData(data);
    // The handler keeps a Ref, not the raw pointer, and tests it on each press, so a press without
    // a view does nothing.
    Ref<DiamondItemView> self(view);
    watch->OnClick.Add([self] {
        if (self) self->DoBuy();
    });
    return view;
}

// `label` may be null for a fixed caption. It is also left untouched when the button has no label,
// so the caller's field keeps its earlier value.
Button* StepButton(Transform* panel, const char* name, const char* text, glm::vec2 position, glm::vec2 size,
                   const Color& color, Text** label) {
    Button* button = MakeButton(panel, name, text, kCentre, position, size, color);
    if (Text* caption = PopupKit::ButtonLabel(button)) {
        caption->SetFontSize(Theme::kTitleSize);
        caption->SetOutline(3, Theme::kInk.WithAlpha(0.5f));
        if (label) *label = caption;
    }
    return button;
}

}  // namespace

GameObject* BuildDiamondShopPopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Diamond Shop Popup", kDiamondPanel, Theme::kDiamond);
    Transform* panel = frame.panel->GetTransform();
    // The manager is only added further down, so the handler looks it up at press time instead of
    // capturing it here.
    PopupKit::MakeCloseButton(panel, [] {
        if (DiamondManager* shop = DiamondManager::Instance()) shop->DisableHud();
    });

    UIDiamondManager::Parts parts;
    parts._TransformHud = frame.root->GetTransform();
    parts.Panel = panel;
    parts._LabelDiamondShop = frame.title;
    // The free row sits in its own field and also first in the list, so the list holds both offers
    // in the order of kOffers.
    parts._ItemViewFree = OfferRow(panel, kOffers[0], 130, &parts._TextNextTimeViewFree);
    parts._ItemViews.push_back(parts._ItemViewFree);
    parts._ItemViews.push_back(OfferRow(panel, kOffers[1], -130, nullptr));
    frame.root->SetActive(false);

    auto* view = frame.holder->AddComponent<UIDiamondManager>();
    view->SetParts(parts);
    frame.holder->AddComponent<DiamondManager>()->SetView(view);
    // Comes after SetParts and SetView, so code that runs on activation finds the widgets and the
    // view already set.
    frame.holder->SetActive(true);
    return frame.holder;
}

GameObject* BuildCocaExchangePopup(Transform* canvasRoot) {
    PopupFrame frame = PopupKit::BeginFrame(canvasRoot, "Coca Exchange Popup", kCocaPanel, Theme::kCoca);
    Transform* panel = frame.panel->GetTransform();
    PopupKit::MakeCloseButton(panel, [] {
        if (CocaManager* exchange = CocaManager::Instance()) exchange->DisableHud();
    });

    UICocaManager::Parts parts;
    parts._TransformHud = frame.root->GetTransform();
    parts.Panel = panel;
    parts._LabelCurrencyExchange = frame.title;

    // The rate: 10000 coins for one coca.
    Image* rate = MakePanel(panel, "Rate", kCentre, {0, 200}, {500, 96}, Theme::kPanelEdge, 48);
    // The row is display only. Icon, number, sign, number and icon cover -210 to -150, -145 to 5,
    // 10 to 70, 80 to 140 and 150 to 210, so none overlap. The figures are literals, so a
    // different rate has to be changed here as well.
    rate->SetRaycastTarget(false);
    UICurrencyIcon::Create(rate->GetTransform(), {-180, 0}, {60, 60})
        ->SetCurrency(CurrencyEnums::CurrencyId::Cash);
    MakeCaption(rate->GetTransform(), "Coins", Theme::kBodySize, Theme::kInk, {-70, 0}, {150, 60})
        ->SetText("10000");
    MakeCaption(rate->GetTransform(), "Equals", Theme::kBodySize, Theme::kInk, {40, 0}, {60, 60})
        ->SetText("=");
    MakeCaption(rate->GetTransform(), "Coca", Theme::kBodySize, Theme::kInk, {110, 0}, {60, 60})
        ->SetText("1");
    UICurrencyIcon::Create(rate->GetTransform(), {180, 0}, {60, 60})
        ->SetCurrency(CurrencyEnums::CurrencyId::Coca);

    Image* field = MakePanel(panel, "Field", kCentre, {0, 50}, {260, 120}, Color::White(), Theme::kCorner);
    field->SetBorder(Theme::kPanelEdge, 4);
    field->SetRaycastTarget(false);
    parts._IPValueExchange = MakeCaption(field->GetTransform(), "Value", 60, Theme::kInk, {0, 0}, {240, 100});

    // The signs of these two are fixed, so they pass no label out. The next three start with a
    // blank caption and hand their labels to the view.
    Button* minus = StepButton(panel, "Minus", "-", {-210, 50}, {120, 120}, Theme::kSky, nullptr);
    Button* plus = StepButton(panel, "Plus", "+", {210, 50}, {120, 120}, Theme::kSky, nullptr);
    Button* min = StepButton(panel, "Min", " ", {-130, -110}, {220, 100}, Theme::kSky, &parts._LabelMin);
    Button* max = StepButton(panel, "Max", " ", {130, -110}, {220, 100}, Theme::kSky, &parts._LabelMax);
    Button* exchange =
        StepButton(panel, "Exchange", " ", {0, -260}, {420, 120}, Theme::kGrass, &parts._LabelExchange);
    frame.root->SetActive(false);

    auto* ui = frame.holder->AddComponent<UICocaManager>();
    ui->SetParts(parts);
    frame.holder->AddComponent<CocaManager>()->SetView(ui);
    frame.holder->SetActive(true);
    Ref<UICocaManager> target(ui);
    const std::pair<Button*, void (UICocaManager::*)()> buttons[] = {
        {minus, &UICocaManager::Minus}, {plus, &UICocaManager::Plus},         {min, &UICocaManager::Min},
        {max, &UICocaManager::Max},     {exchange, &UICocaManager::Exchange},
    };
    // `press = press` copies the method pointer into the handler: a structured binding can't be
    // captured by plain name before C++20, and the table is gone once this function returns.
    for (const auto& [button, press] : buttons)
        button->OnClick.Add([target, press = press] {
            if (target) (target.Get()->*press)();
        });
    return frame.holder;
}

void LinkDiamondPopups(HudLinks& links) {
    // The feature's enum value is the slot's index, and the assignment replaces what was there.
    // The manager is looked up at press time, so linking may happen before the popups are built.
    links.OpenFeature[static_cast<size_t>(HudFeature::DiamondsShop)] = [] {
        if (DiamondManager* shop = DiamondManager::Instance()) shop->EnableHud();
    };
    links.OpenFeature[static_cast<size_t>(HudFeature::TradeCoca)] = [] {
        if (CocaManager* exchange = CocaManager::Instance()) exchange->EnableHud();
    };
}

}  // namespace mm
