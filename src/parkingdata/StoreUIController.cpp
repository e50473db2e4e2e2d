/*
 * Runs the skin store screen: opening and closing, switching product type, laying out pages and
 * dots, and spinning the random unlock. Products, coins and the selection come from
 * StoreController; a tap or a win is passed to it, and its selection event brings the preview and
 * cells up to date. Three flags guard the flow: _IsOpen, _IsAnimating and _IsRouletteRunning
 * decide which presses are accepted. SetParts has to come before the screen is opened or a tab is
 * chosen, because the views are used there without checks.
 */
#include "src/parkingdata/StoreUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "src/parkingdata/SkinIcons.h"
#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreDragPanel.h"
#include "src/parkingdata/StoreHost.h"
#include "src/parkingdata/StoreItemUI.h"
#include "src/parkingdata/StorePage.h"
#include "src/parkingdata/StoreRoulette.h"
#include "src/parkingdata/StoreTab.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

namespace mm::Orvane {

namespace {

constexpr float kDotSize = 18;
constexpr float kDotGap = 14;
constexpr Color kDotOn = Color::Hex(0x27344F);
constexpr Color kDotOff = Color::Hex(0xC9D2E6);

template <class Value>
Value StoreStageLerp(const Value& a, const Value& b, float t) {
    return a + (b - a) * t;
}
// Colours are blended by Color::Lerp instead of the plain arithmetic above.
template <>
Color StoreStageLerp(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

// Starts one tween per stage, all at once, so the stages follow one another only through their
// delays. An empty list leaves the property as it is.
template <class Value, class Apply>
void PlayStoreStages(const std::vector<StoreAnimationStage<Value>>& stages, const void* target,
                     GameObject* link, Apply apply) {
    if (stages.empty()) return;
    // Snaps to the first stage's start value right away, so the view does not show its old state
    // while that stage waits out its delay.
    apply(stages.front().minValue);
    for (const auto& stage : stages) {
        // Held by shared pointer because the tween's callbacks outlive this call. Each stage runs
        // its own 0 to 1 progress, and the value is blended from that.
        auto progress = std::make_shared<float>(0);
        Tweens::To(
            progress.get(), [progress] { return *progress; },
            [progress, stage, apply](float t) {
                *progress = t;
                apply(StoreStageLerp(stage.minValue, stage.maxValue, t));
            },
            1.f, stage.duration)
            .SetDelay(stage.delay)
            .SetEase(stage.ease)
            .SetTarget(target)
            .SetLink(link);
    }
}

}  // namespace

void StoreUIController::SetParts(Parts parts, StoreAnimationConfig config) {
    _Parts = std::move(parts);
    _Config = std::move(config);
}

void StoreUIController::Awake() {
    // The latest controller to wake takes over the pointer.
    instance = this;
}

void StoreUIController::OnEnable() {
    StoreController::OnProductSelected().Add(
        Event<StoreProduct*>::Handler::From(this, &StoreUIController::OnProductSelected));
}

void StoreUIController::OnDisable() {
    // Undoes the subscription made in OnEnable, so that a disabled screen gets no selection events
    // and enabling it again does not add a second handler.
    StoreController::OnProductSelected().RemoveTarget(this);
}

void StoreUIController::OnDestroy() {
    // Another controller may have replaced this one in Awake; its pointer must survive.
    if (instance == this) instance = nullptr;
}

void StoreUIController::PlayButtonSound() {
    if (StoreHost* host = StoreController::Host()) host->PlayButtonSound();
}

void StoreUIController::OpenStore() {
    if (_IsOpen) return;
    if (!StoreController::instance) {
        Log::Error("[Store Module] No store in the scene; the store screen stays closed");
        return;
    }
    // Set before anything is shown, so a second call returns early. _IsAnimating stays on until
    // the opening duration has passed, and CloseStore is refused until then.
    _IsOpen = true;
    _IsAnimating = true;
    UpdateCoins();
    _Parts.canvasObject->SetActive(true);
    // The selection is read afresh on each opening, because selection events are ignored while the
    // store is closed.
    Preview(StoreController::instance->GetSelectedProduct(_CurrentType));
    RunStages(true);
    for (StoreTab* tab : _Parts.tabs) tab->SetSelected(tab->type == _CurrentType);
    BuildPages();
    PopIn(_Parts.coinPanel->GetTransform());
    PopIn(_Parts.closeButton->GetTransform());
    Invoke([this] { _IsAnimating = false; }, _Config.OpeningDuration());
}

void StoreUIController::CloseStore() {
    if (!_IsOpen || _IsAnimating || _IsRouletteRunning) return;
    PlayButtonSound();
    _IsAnimating = true;
    RunStages(false);
    PopOut(_Parts.coinPanel->GetTransform());
    PopOut(_Parts.closeButton->GetTransform());
    // _IsOpen stays true until this runs, so the store cannot be reopened halfway through closing.
    // The canvas is hidden last; backDuration has to cover the back stages and the 0.35 s of
    // PopOut for them to be seen in full.
    Invoke(
        [this] {
            _Parts.canvasObject->SetActive(false);
            _IsOpen = false;
            _IsAnimating = false;
        },
        _Config.backDuration);
}

void StoreUIController::SelectType(StoreProductType type) {
    // Refused during a roulette because BuildPages would destroy the page and cells that the
    // routine is still highlighting.
    if (_IsRouletteRunning || type == _CurrentType) return;
    PlayButtonSound();
    _CurrentType = type;
    for (StoreTab* tab : _Parts.tabs) tab->SetSelected(tab->type == type);
    // With the store closed, the new type is just remembered and the tabs recoloured; OpenStore
    // builds the pages later.
    if (!_IsOpen || !StoreController::instance) return;
    BuildPages();
    Preview(StoreController::instance->GetSelectedProduct(type));
}

void StoreUIController::RunStages(bool isOpening) {
    const StoreAnimationConfig& c = _Config;
    Transform* circle = _Parts.circle->GetTransform();
    Image* circleImage = _Parts.circle.Get();
    RectTransform* panel = _Parts.panel.Get();
    CanvasGroup* panelGroup = _Parts.panelGroup.Get();
    RectTransform* preview = _Parts.preview.Get();
    CanvasGroup* previewGroup = _Parts.previewGroup.Get();
    GameObject* link = _Parts.canvasObject.Get();
    // Stops what an earlier run left on these six targets, so that opening and closing tweens do
    // not write the same property together. Scale and colour of the circle have separate targets,
    // its transform and its image, and the keys must match those given to PlayStoreStages below.
    for (const void* target : {static_cast<const void*>(circle), static_cast<const void*>(circleImage),
                               static_cast<const void*>(panel), static_cast<const void*>(panelGroup),
                               static_cast<const void*>(preview), static_cast<const void*>(previewGroup)})
        Tweens::Kill(target);
    auto scale = [circle](glm::vec3 v) { circle->SetLocalScale(v); };
    auto tint = [circleImage](Color v) { circleImage->SetColor(v); };
    auto movePanel = [panel](glm::vec2 v) { panel->SetAnchoredPosition(v); };
    auto fadePanel = [panelGroup](float v) { panelGroup->SetAlpha(v); };
    auto movePreview = [preview](glm::vec2 v) { preview->SetAnchoredPosition(v); };
    auto fadePreview = [previewGroup](float v) { previewGroup->SetAlpha(v); };
    PlayStoreStages(isOpening ? c.circleScale : c.circleScaleBack, circle, link, scale);
    PlayStoreStages(isOpening ? c.circleColor : c.circleColorBack, circleImage, link, tint);
    PlayStoreStages(isOpening ? c.panelPosition : c.panelPositionBack, panel, link, movePanel);
    PlayStoreStages(isOpening ? c.panelFade : c.panelFadeBack, panelGroup, link, fadePanel);
    PlayStoreStages(isOpening ? c.previewPosition : c.previewPositionBack, preview, link, movePreview);
    PlayStoreStages(isOpening ? c.previewFade : c.previewFadeBack, previewGroup, link, fadePreview);
}

// Grows from nothing to half size in 0.2 s, then to full size in 0.3 s with a slight overshoot.
// The first Kill stops a PopOut still running on the same transform.
void StoreUIController::PopIn(Transform* transform) {
    Tweens::Kill(transform);
    transform->SetLocalScale(glm::vec3(0));
    Tweens::Scale(transform, 0.5f, 0.2f).OnComplete([transform] {
        Tweens::Scale(transform, 1.f, 0.3f).SetEase(Ease::OutBack);
    });
}

// Starts from the current scale, unlike PopIn, and takes 0.3 s to reach half size and 0.05 s more
// to vanish.
void StoreUIController::PopOut(Transform* transform) {
    Tweens::Kill(transform);
    Tweens::Scale(transform, 0.5f, 0.3f).SetEase(Ease::InBack).OnComplete([transform] {
        Tweens::Scale(transform, 0.f, 0.05f);
    });
}

// Rebuilds the pages and dots for the current type. StoreController::instance is used unchecked
// here, so callers test it first, as OpenStore and SelectType do.
void StoreUIController::BuildPages() {
    for (StorePage* page : _Pages) GameObject::Destroy(page->GetGameObject());
    _Pages.clear();
    StoreController* store = StoreController::instance;
    // The ordered map puts pages in StorePageName order, while products on a page keep their
    // database order. A page name without products of this type gets no page, so a page's index
    // can differ from its enum value.
    std::map<StorePageName, std::vector<StoreProduct*>> groups;
    for (const auto& product : store->storeDatabase->products)
        if (product->type == _CurrentType) groups[product->page].push_back(product.get());
    const StoreProduct* selected = store->GetSelectedProduct(_CurrentType);
    // Stays on the first page when nothing is selected.
    int selectedPage = 0;
    for (auto& [name, products] : groups) {
        // The number of pages built so far is the index this page is about to get; it also sets
        // the page's offset below, one canvas width per page.
        if (selected && selected->page == name) selectedPage = static_cast<int>(_Pages.size());
        StorePage* page =
            StorePage::Build(_Parts.pagesContent->GetTransform(), products,
                             _Parts.pagesContent->GetCanvas()->Size().x * static_cast<float>(_Pages.size()));
        for (StoreItemUI* cell : page->Cells())
            cell->OnTapped.Add(Event<StoreItemUI*>::Handler::From(this, &StoreUIController::OnCellTapped));
        _Pages.push_back(page);
    }
    // One dot per page, the current one dark.
    for (Image* dot : _Dots) GameObject::Destroy(dot->GetGameObject());
    _Dots.clear();
    // Total width of the row, without a gap after the last dot. Three pages give 3 * 32 - 14 = 82,
    // which puts the dot centres at -32, 0 and 32.
    const float width = static_cast<float>(_Pages.size()) * (kDotSize + kDotGap) - kDotGap;
    std::vector<GameObject*> pageObjects;
    for (size_t i = 0; i < _Pages.size(); ++i) {
        pageObjects.push_back(_Pages[i]->GetGameObject());
        GameObject* dot = GameObject::Create("Dot", _Parts.dots->GetTransform());
        auto* rect = dot->AddComponent<RectTransform>();
        rect->SetSizeDelta({kDotSize, kDotSize});
        rect->SetAnchoredPosition(
            {-width / 2 + kDotSize / 2 + static_cast<float>(i) * (kDotSize + kDotGap), 0});
        auto* image = dot->AddComponent<Image>();
        image->SetShape(ImageShape::Circle);
        // Dots are only indicators and must not take presses or drags.
        image->SetRaycastTarget(false);
        _Dots.push_back(image);
    }
    // BuildPages runs many times on one drag panel, so the old handler is removed first; otherwise
    // each rebuild would add another call of ShowPage.
    _Parts.dragPanel->OnPageChanged.RemoveTarget(this);
    // Attached before Show, so that a page change raised by Show already reaches ShowPage, which
    // colours the new dots.
    _Parts.dragPanel->OnPageChanged.Add(Event<int>::Handler::From(this, &StoreUIController::ShowPage));
    _Parts.dragPanel->Show(selectedPage, std::move(pageObjects));
    RefreshCells();
}

void StoreUIController::ShowPage(int index) {
    for (size_t i = 0; i < _Dots.size(); ++i)
        _Dots[i]->SetColor(static_cast<int>(i) == index ? kDotOn : kDotOff);
    // Each page has its own locked products, so the button is checked again on every flip.
    UpdateRandomUnlockButton();
}

StorePage* StoreUIController::CurrentPage() const {
    const int index = _Parts.dragPanel ? _Parts.dragPanel->CurrentPage() : 0;
    // Null when there are no pages or the panel's index lies outside the list.
    return index >= 0 && index < static_cast<int>(_Pages.size()) ? _Pages[static_cast<size_t>(index)]
                                                                 : nullptr;
}

void StoreUIController::RefreshCells() {
    if (!StoreController::instance) return;
    const int selectedId = StoreController::instance->GetSelectedProductSkinID(_CurrentType);
    for (StorePage* page : _Pages)
        for (StoreItemUI* cell : page->Cells()) cell->Refresh(selectedId);
    UpdateRandomUnlockButton();
}

bool StoreUIController::IsRandomUnlockShown() const {
    return _Parts.randomUnlockButton && _Parts.randomUnlockButton->ActiveSelf();
}

// Shows the button while the page on view has something to win, even if the coins fall short;
// RandomUnlock checks the price. The price depends on the product type, not on the page.
void StoreUIController::UpdateRandomUnlockButton() {
    const StorePage* page = CurrentPage();
    const bool hasLocked = page && !StoreRoulette::LockedSet(page->Products()).empty();
    _Parts.randomUnlockButton->SetActive(hasLocked);
    if (StoreController::instance) {
        _Parts.randomUnlockPrice->SetText(
            fmt::format("{}", StoreController::instance->storeDatabase->GetProductPrice(_CurrentType)));
        _Parts.getCoinsLabel->SetText(
            fmt::format("+{}", StoreController::instance->storeDatabase->coinsForAdsAmount));
    }
}

namespace {

// A skin's name in the player's language ("City" has "Text_label_skin_city"), else as it is.
std::string ShownName(const std::string& productName) {
    std::string key = "Text_label_skin_";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII names can be. Spaces and punctuation go into the key unchanged.
    for (char c : productName) key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const Localization& texts = Localization::Shared();
    return texts.Has(key) ? texts.Get(key) : productName;
}

}  // namespace

void StoreUIController::UpdateCoins() {
    if (StoreController::instance)
        _Parts.coinText->SetText(fmt::format("{}", StoreController::instance->CoinsCount()));
}

void StoreUIController::Preview(const StoreProduct* product) {
    // Without a product the previous preview stays.
    if (!product) return;
    const std::optional<Sprite> picture = SkinIcons::Get(*product, false, SkinIcons::kPreviewSize);
    _Parts.previewImage->SetSprite(picture);
    // A product without a picture hides the image, but its name and background colour are still
    // shown.
    _Parts.previewImage->GetGameObject()->SetActive(picture.has_value());
    _Parts.productName->SetText(ShownName(product->productName));
    _Parts.background->SetColor(product->storeBackgroundColor);
}

void StoreUIController::OnCellTapped(StoreItemUI* cell) {
    if (_IsRouletteRunning || !StoreController::instance || !cell->ProductRef) return;
    // Locked cells ignore taps without a sound; from this screen they are won through the
    // roulette.
    if (!cell->ProductRef->IsUnlocked()) return;
    PlayButtonSound();
    // Nothing is redrawn here: the screen follows when the selection event reaches
    // OnProductSelected.
    StoreController::instance->TryToSelectProduct(cell->ProductRef);
}

void StoreUIController::OnProductSelected(StoreProduct* product) {
    if (!_IsOpen || !product || product->type != _CurrentType) return;
    Preview(product);
    RefreshCells();
}

void StoreUIController::GetCoins() {
    PlayButtonSound();
}

// The click sounds even when the unlock is then refused. The locked set is worked out once, and
// the same list serves for the check and for the spin.
void StoreUIController::RandomUnlock() {
    PlayButtonSound();
    StoreController* store = StoreController::instance;
    const StorePage* page = CurrentPage();
    if (!store || !page || !_IsOpen) return;
    const std::vector<StoreProduct*> locked = StoreRoulette::LockedSet(page->Products());
    const int price = store->storeDatabase->GetProductPrice(_CurrentType);
    if (!StoreRoulette::CanStart(locked, store->CoinsCount(), price, _IsRouletteRunning)) return;
    // The price is taken before the spin starts, so the coin panel shows the new amount while the
    // highlight runs.
    store->SpendCoins(price);
    UpdateCoins();
    StartRoutine(Roulette(locked));
}

// The set is taken by value because the routine goes on after RandomUnlock has returned and its
// local list is gone.
Routine StoreUIController::Roulette(std::vector<StoreProduct*> lockedSet) {
    _IsRouletteRunning = true;
    // Keeps the player on this page. With the drag locked and tab changes and closing refused, the
    // page pointer taken below stays valid through the waits.
    _Parts.dragPanel->isLocked = true;
    StorePage* page = CurrentPage();
    // For a single locked product this pick is already the winner, since there are no ticks to
    // change it.
    StoreProduct* candidate = StoreRoulette::PickOther(lockedSet, nullptr, Random::Engine());
    const std::vector<float> delays = StoreRoulette::TickDelays(lockedSet.size());
    if (!delays.empty())
        for (StoreItemUI* cell : page->Cells()) cell->SetHighlighted(false);
    for (float delay : delays) {
        PlayButtonSound();
        // Passing the current candidate makes the highlight move on every tick. There is no
        // separate draw for the prize: whichever product the last tick lands on is won.
        candidate = StoreRoulette::PickOther(lockedSet, candidate, Random::Engine());
        for (StoreItemUI* cell : page->Cells()) cell->SetHighlighted(cell->ProductRef == candidate);
        co_await WaitForSeconds{delay};
    }
    co_await WaitForSeconds{StoreRoulette::FinalWait(lockedSet.size())};
    // The controller is looked up again because it may have gone during the waits.
    if (StoreController* store = StoreController::instance) store->TryToBuyProduct(candidate);
    Preview(candidate);
    RefreshCells();
    _Parts.dragPanel->isLocked = false;
    // Cleared last, once the win is on screen, so tabs, taps, closing and a new spin stay blocked
    // until then.
    _IsRouletteRunning = false;
}

}  // namespace mm::Orvane
