/*
 * Runs the shop popup, whose two tabs each scroll a long table through a few row views. Init binds
 * the data tables and lays out both lists through InitList; after that LateUpdate lets Recycle
 * move views that left the visible band to the rows coming in, while the popup is open. FillItem
 * and FillOther turn a data index into row content, and the refresh methods reuse the current
 * view-to-row mapping, so the scroll position is kept. SetParts has to come before Init, because
 * Init reads the views and scroll areas from the parts.
 */
#include "src/features/shop/UIShopManager.h"

#include "src/features/equipment/EquipmentManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/shop/ShopManager.h"
#include "src/features/shop/UIItemView.h"
#include "src/features/shop/UIOtherView.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/sound/SoundManagerExtension.h"

#include <algorithm>

namespace mm {
namespace {

constexpr float kPopInSeconds = 0.25f;
// Canvas units kept clear around the panel when a narrow screen makes it shrink.
constexpr float kFitMargin = 8;

// The discount comes from the equipment manager's DiscountBuy level; without it there is none.
float CurrentDiscount() {
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment ? equipment->GetPercents(EquipmentEnums::AbilityId::DiscountBuy) : 0;
}

}  // namespace

void UIShopManager::SetParts(const Parts& parts) {
    _Parts = parts;
}

// The tables, fill callbacks and diamond window must be ready before InitList, which fills the
// first rows at once. The discount is still at its initial 0 here; Start reads the real one and
// refills the car rows.
void UIShopManager::Init() {
    const GameData& data = GameData::Current();
    _ItemNodeGroupData = &data.ItemNodes;
    _ItemShopDetail = &data.ShopDetail;
    _ItemDiamondPrices = &data.DiamondPrices;
    _EquipmentGroupData = &data.Equipment;
    _FillItem = [this](int view, int dataIndex) { FillItem(view, dataIndex); };
    _FillOther = [this](int view, int dataIndex) { FillOther(view, dataIndex); };

    std::array<RectTransform*, _MaxItem> itemRows{}, otherRows{};
    for (int i = 0; i < _MaxItem; ++i) {
        // A missing view leaves a null entry, and InitList stops counting usable rows at the first
        // null.
        if (UIItemView* view = _Parts.ItemViews[i]) itemRows[i] = view->GetComponent<RectTransform>();
        if (UIOtherView* view = _Parts.OtherViews[i]) otherRows[i] = view->GetComponent<RectTransform>();
    }
    UpdateDiamondWindow();
    InitList(_ItemList, _Parts.ItemScroll, itemRows, _ItemNodeGroupData->GetSize(), _FillItem);
    InitList(_OtherList, _Parts.OtherScroll, otherRows, _EquipmentGroupData->GetSize(), _FillOther);
    EnableTabItem();
}

namespace {
// Earnings keep arriving while the shop is open: the buy buttons follow what the player can pay.
constexpr ActionEnums::ActionID kCurrencyRefreshes[] = {ActionEnums::ActionID::RefreshUICoins,
                                                        ActionEnums::ActionID::RefreshUICoca,
                                                        ActionEnums::ActionID::RefreshUIDiamonds};
}  // namespace

void UIShopManager::Start() {
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::UpdateDiscountBuy,
        ActionCallback::From(this, &UIShopManager::OnUpdateDiscountBuy));
    for (ActionEnums::ActionID id : kCurrencyRefreshes)
        ActionManagerExtension::RegisterActionEvent(
            this, id, ActionCallback::From(this, &UIShopManager::OnCurrencyChanged));
    // Fetches the discount once by hand, since an update posted before the registration above
    // would have been missed.
    OnUpdateDiscountBuy({});
}

void UIShopManager::OnDestroy() {
    // The dispatcher may already be gone at shutdown. The callbacks removed here have to match the
    // ones Start registered, so change both places together.
    if (ActionEventDispatcher::Instance()) {
        ActionManagerExtension::RemoveActionEvent(
            this, ActionEnums::ActionID::UpdateDiscountBuy,
            ActionCallback::From(this, &UIShopManager::OnUpdateDiscountBuy));
        for (ActionEnums::ActionID id : kCurrencyRefreshes)
            ActionManagerExtension::RemoveActionEvent(
                this, id, ActionCallback::From(this, &UIShopManager::OnCurrencyChanged));
    }
}

void UIShopManager::OnCurrencyChanged(const std::any&) {
    // A balance change affects what can be bought, not the row contents, so the car rows are not
    // refilled.
    RefreshInteractItemView();
}

// A closed popup is skipped. Each list keeps its last handled offset, so a change made meanwhile
// is caught up after the next Show.
void UIShopManager::LateUpdate() {
    if (!_IsReady) return;
    Recycle(_ItemList, _FillItem);
    Recycle(_OtherList, _FillOther);
}

void UIShopManager::Show() {
    _IsReady = true;
    if (_Parts.Hub) _Parts.Hub->SetActive(true);
    if (Transform* panel = _Parts.Panel) {
        // Ends a tween still running on the panel, which would otherwise fight the new one over
        // the scale when the shop is reopened quickly.
        Tweens::Kill(panel);
        panel->SetLocalScale(glm::vec3(0));
        Tweens::Scale(panel, FitScale(), kPopInSeconds).SetEase(Ease::OutBack);
    }
}

// Takes the tighter of the two axes and never enlarges. A 640 by 900 panel in a 600 by 1000 area
// has 584 by 984 of room, so the scale is 584 / 640 = 0.9125. Without a parent rect or a positive
// panel size it returns 1. The panel itself must exist, which Show checks first.
float UIShopManager::FitScale() const {
    const RectTransform* panel = _Parts.Panel->GetGameObject()->GetComponent<RectTransform>();
    const RectTransform* area = panel ? panel->ParentRect() : nullptr;
    if (!area) return 1;
    const glm::vec2 room = area->Size() - 2 * kFitMargin;
    const glm::vec2 size = panel->Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    return std::min({1.0f, room.x / size.x, room.y / size.y});
}

void UIShopManager::Hide() {
    _IsReady = false;
    if (Transform* panel = _Parts.Panel) Tweens::Kill(panel, true);
    if (_Parts.Hub) _Parts.Hub->SetActive(false);
}

// Closes by way of ShopManager instead of calling Hide directly; without a ShopManager the tap
// just plays its sound.
void UIShopManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ShopManager* shop = ShopManager::Instance()) shop->DisableShop();
}

void UIShopManager::EnableTabItem() {
    _IsShopItemEnable = true;
    _IsShopOtherEnable = false;
    if (_Parts.ItemScroll) _Parts.ItemScroll->GetGameObject()->SetActive(true);
    if (_Parts.OtherScroll) _Parts.OtherScroll->GetGameObject()->SetActive(false);
    if (_Parts.TabItemActive) _Parts.TabItemActive->SetActive(true);
    if (_Parts.TabOtherActive) _Parts.TabOtherActive->SetActive(false);
}

void UIShopManager::EnableTabOther() {
    _IsShopItemEnable = false;
    _IsShopOtherEnable = true;
    if (_Parts.ItemScroll) _Parts.ItemScroll->GetGameObject()->SetActive(false);
    if (_Parts.OtherScroll) _Parts.OtherScroll->GetGameObject()->SetActive(true);
    if (_Parts.TabItemActive) _Parts.TabItemActive->SetActive(false);
    if (_Parts.TabOtherActive) _Parts.TabOtherActive->SetActive(true);
}

// The window is recomputed before the rows are filled, because FillItem reads it to choose
// currency and visibility. Before Init there are no views, so the loop does nothing.
void UIShopManager::RefreshItemView() {
    UpdateDiamondWindow();
    for (int view = 0; view < _ItemList.Views; ++view) FillItem(view, IndexOf(_ItemList, view));
}

void UIShopManager::RefreshOtherView() {
    for (int view = 0; view < _OtherList.Views; ++view) {
        if (UIOtherView* row = _Parts.OtherViews[view]) row->UpdateView();
    }
}

void UIShopManager::RefreshInteractItemView() {
    for (int view = 0; view < _ItemList.Views; ++view) {
        if (UIItemView* row = _Parts.ItemViews[view]) row->RefreshInteract();
    }
}

void UIShopManager::RefreshLanguage() {
    if (_Parts.LabelItem) _Parts.LabelItem->SetText(ApplicationLanguage::Text_label_item);
    if (_Parts.LabelOther) _Parts.LabelOther->SetText(ApplicationLanguage::Text_label_other);
    if (_Parts.LabelShop) _Parts.LabelShop->SetText(ApplicationLanguage::Text_label_shop);
}

void UIShopManager::OnUpdateDiscountBuy(const std::any&) {
    // Stored before the refill, since FillItem passes this value to the row prices.
    _DiscountPercent = CurrentDiscount();
    RefreshItemView();
}

void UIShopManager::InitList(ScrollList& list, ScrollView* scroll,
                             const std::array<RectTransform*, _MaxItem>& rows, int count,
                             const FillRow& fill) {
    list = ScrollList{};
    list.Scroll = scroll;
    list.Rows = rows;
    list.Count = count;
    while (list.Views < _MaxItem && rows[list.Views]) ++list.Views;
    // With five row views and three data rows, three views are used and the loop below hides the
    // other two. An empty table gives no views and a _Last of -1.
    list.Views = std::min(list.Views, count);
    list._Last = list.Views - 1;
    list._LastView = std::max(0, list.Views - 1);
    for (int view = 0; view < _MaxItem; ++view) {
        if (rows[view]) rows[view]->GetGameObject()->SetActive(view < list.Views);
    }
    if (scroll && scroll->Content()) {
        RectTransform* content = scroll->Content();
        // Every row counts with its gap, the last one too: at height 200 and distance 16, 40 rows
        // need 40 * 216 = 8640 units.
        content->SetSizeDelta({content->SizeDelta().x, (_Parts.Height + _Parts.Distance) * count});
        scroll->SetScrollOffset(0);
    }
    for (int view = 0; view < list.Views; ++view) {
        PlaceRow(list, view, view);
        fill(view, view);
    }
}

// Positions the row by its centre, downwards from the content's top. With height 200 and distance
// 16, row 2 sits at -(100 + 2 * 216) = -532. The x position is kept.
void UIShopManager::PlaceRow(const ScrollList& list, int view, int dataIndex) const {
    RectTransform* row = list.Rows[view];
    const float step = _Parts.Height + _Parts.Distance;
    row->SetAnchoredPosition({row->AnchoredPosition().x, -(_Parts.Height / 2 + dataIndex * step)});
}

void UIShopManager::Recycle(ScrollList& list, const FillRow& fill) {
    // Besides skipping an unbound list, this keeps the ring arithmetic below from taking a
    // remainder by zero.
    if (!list.Scroll || list.Views == 0) return;
    const float offset = list.Scroll->ScrollOffset();
    if (offset == list._PreviousOffset) return;
    list._DirectionId =
        offset > list._PreviousOffset ? DirectionEnums::DirectionId::Up : DirectionEnums::DirectionId::Down;
    list._PreviousOffset = offset;

    // Distances from the content's top: row i spans [i * step, i * step + height]; the band
    // reaches one row height past each edge of the viewport.
    const float step = _Parts.Height + _Parts.Distance;
    const float viewport = list.Scroll->GetComponent<RectTransform>()->Size().y;
    const float bandTop = offset - _Parts.Height;
    const float bandBottom = offset + viewport + _Parts.Height;
    if (list._DirectionId == DirectionEnums::DirectionId::Up) {
        // A loop rather than a single step, so a large jump in one frame still catches up. With
        // height 200, step 216 and offset 700, bandTop is 500: rows 0 and 1 end at 200 and 416 and
        // are reused, while row 2 ends at 632 and stays. Five views then show rows 2 to 6.
        while (list._Last < list.Count - 1 && list._First * step + _Parts.Height < bandTop) {
            const int view = list._FirstView;
            ++list._First;
            ++list._Last;
            // The view that leaves the top becomes the last in the ring, and its neighbour becomes
            // the first. All four indices must move together, or IndexOf reports wrong rows.
            list._FirstView = (view + 1) % list.Views;
            list._LastView = view;
            PlaceRow(list, view, list._Last);
            fill(view, list._Last);
        }
    } else {
        // The mirror case. Back at offset 0 with a viewport of 800, bandBottom is 1000: rows 6 and
        // 5 start at 1296 and 1080, so their views are reused for rows 1 and 0, where the loop
        // stops.
        while (list._First > 0 && list._Last * step > bandBottom) {
            const int view = list._LastView;
            --list._First;
            --list._Last;
            list._LastView = (view + list.Views - 1) % list.Views;
            list._FirstView = view;
            PlaceRow(list, view, list._First);
            fill(view, list._First);
        }
    }
}

int UIShopManager::IndexOf(const ScrollList& list, int view) {
    if (view < 0 || view >= list.Views) return -1;
    // Counts the view's distance from _FirstView around the ring; adding Views keeps the remainder
    // from going negative. With _First 2, _FirstView 2 and five views, view 0 shows row 2 + (0 - 2
    // + 5) % 5 = 5.
    return list._First + (view - list._FirstView + list.Views) % list.Views;
}

// Sets the two levels that are sold for diamonds, just above BuyFromLevel. A BuyFromLevel of 5
// gives bounds 6 and 8, so levels 6 and 7 cost diamonds. Without a matching row the base is 0.
void UIShopManager::UpdateDiamondWindow() {
    const ItemNodeData* row = _ItemNodeGroupData
                                  ? _ItemNodeGroupData->GetDataItemWithLevel(PlayerData::LastLevelUnlocked)
                                  : nullptr;
    const int buyFrom = row ? row->BuyFromLevel : 0;
    _MinLevelDiamonds = buyFrom + 1;
    _MinLevelSeeDetails = buyFrom + 3;
}

void UIShopManager::FillItem(int view, int dataIndex) {
    UIItemView* row = _Parts.ItemViews[view];
    const ItemNodeData* data = _ItemNodeGroupData->GetDataWithIndex(dataIndex);
    if (!row || !data) return;
    const int level = data->Level;
    const ItemShopProperty detail = _ItemShopDetail->GetItem(level);
    const bool isDiamonds = _MinLevelDiamonds <= level && level < _MinLevelSeeDetails;
    // A negative detail level makes the row take its name from the node table; speed and earning
    // still come from the detail.
    row->Init(level, detail.Level < 0 ? data->Name : detail.Name, detail.Speed, detail.Earning,
              isDiamonds ? CurrencyEnums::CurrencyId::Diamonds : data->CurrencyId);
    if (isDiamonds) {
        // Diamond prices come from their own table and go in with a discount of 0, so DiscountBuy
        // does not lower them.
        row->SetPrices(_ItemDiamondPrices->GetPrice(level), 0, 0, 0);
    } else {
        row->SetPrices(data->Prices, data->PricesUnit, data->PricesCoefficient, _DiscountPercent);
    }
    row->UpdateUI(level <= PlayerData::LastLevelUnlocked, level < _MinLevelSeeDetails);
}

void UIShopManager::FillOther(int view, int dataIndex) {
    UIOtherView* row = _Parts.OtherViews[view];
    const EquipmentData* data = _EquipmentGroupData->GetDataWithIndex(dataIndex);
    if (!row || !data) return;
    // Init hands over the data before UpdateView draws it. RefreshOtherView can later call
    // UpdateView alone, as the view still belongs to the same data row.
    row->Init(*data);
    row->UpdateView();
}

}  // namespace mm
