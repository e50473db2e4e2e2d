#pragma once
// UIShopManager: the shop popup — two tabs (cars, equipment), each a scrolling list that shows
// every row of its table through five reusable row views, refilled as they scroll out of sight.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/DirectionEnums.h"

#include <any>
#include <array>
#include <functional>

namespace mm {

class GameObject;
class RectTransform;
class ScrollView;
class Text;
class Transform;
class UIItemView;
class UIOtherView;
class EquipmentGroupData;
class ItemDiamondPrices;
class ItemNodeGroupData;
class ItemShopDetail;

class UIShopManager : public Component {
public:
    static constexpr int _MaxItem = 5;

    // Scene references, set by the scene builder. Each list's row views sit in its content.
    struct Parts {
        GameObject* Hub = nullptr;   // the popup, hidden while closed
        Transform* Panel = nullptr;  // pops in on opening
        ScrollView* ItemScroll = nullptr;
        ScrollView* OtherScroll = nullptr;
        std::array<UIItemView*, _MaxItem> ItemViews{};
        std::array<UIOtherView*, _MaxItem> OtherViews{};
        GameObject* TabItemActive = nullptr;  // the tab headers' "selected" looks
        GameObject* TabOtherActive = nullptr;
        Text* LabelItem = nullptr;
        Text* LabelOther = nullptr;
        Text* LabelShop = nullptr;
        float Height = 200;   // row height
        float Distance = 16;  // gap between rows
    };
    void SetParts(const Parts& parts);

    // At the manager's creation: content sizes, the first rows of both lists, the car tab.
    void Init();
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Opens the popup; the panel pops in to its full size, or smaller on a screen too narrow for it.
    void Show();
    void Hide();
    bool IsReady() const { return _IsReady; }
    // The popup's close button.
    void Close();

    void EnableTabItem();
    void EnableTabOther();
    bool IsShopItemEnable() const { return _IsShopItemEnable; }
    bool IsShopOtherEnable() const { return _IsShopOtherEnable; }

    void RefreshItemView();
    void RefreshOtherView();
    void RefreshInteractItemView();
    void RefreshLanguage();
    void OnUpdateDiscountBuy(const std::any& param);
    void OnCurrencyChanged(const std::any& param);

    float DiscountPercent() const { return _DiscountPercent; }
    int MinLevelDiamonds() const { return _MinLevelDiamonds; }
    int MinLevelSeeDetails() const { return _MinLevelSeeDetails; }
    const Parts& GetParts() const { return _Parts; }
    // The data row a car (or equipment) row view shows, -1 when it shows none.
    int ItemIndexOf(int view) const { return IndexOf(_ItemList, view); }
    int OtherIndexOf(int view) const { return IndexOf(_OtherList, view); }

private:
    // One scrolling list: data rows [_First, _Last] are shown by the views from _FirstView on,
    // in ring order.
    struct ScrollList {
        ScrollView* Scroll = nullptr;
        std::array<RectTransform*, _MaxItem> Rows{};
        int Count = 0;  // data rows
        int Views = 0;  // views in use: at most _MaxItem
        int _First = 0;
        int _Last = -1;
        int _FirstView = 0;
        int _LastView = 0;
        float _PreviousOffset = 0;
        DirectionEnums::DirectionId _DirectionId = DirectionEnums::DirectionId::None;
    };
    using FillRow = std::function<void(int view, int dataIndex)>;

    void InitList(ScrollList& list, ScrollView* scroll, const std::array<RectTransform*, _MaxItem>& rows,
                  int count, const FillRow& fill);
    void PlaceRow(const ScrollList& list, int view, int dataIndex) const;
    // Reuses the views whose rows left the visible band for the next rows in the direction of travel.
    void Recycle(ScrollList& list, const FillRow& fill);
    static int IndexOf(const ScrollList& list, int view);
    float FitScale() const;
    void UpdateDiamondWindow();
    void FillItem(int view, int dataIndex);
    void FillOther(int view, int dataIndex);

    Parts _Parts;
    const ItemNodeGroupData* _ItemNodeGroupData = nullptr;
    const ItemShopDetail* _ItemShopDetail = nullptr;
    const ItemDiamondPrices* _ItemDiamondPrices = nullptr;
    const EquipmentGroupData* _EquipmentGroupData = nullptr;
    ScrollList _ItemList;
    ScrollList _OtherList;
    FillRow _FillItem;
    FillRow _FillOther;
    float _DiscountPercent = 0;
    int _MinLevelDiamonds = 0;
    int _MinLevelSeeDetails = 0;
    bool _IsReady = false;
    bool _IsShopItemEnable = true;
    bool _IsShopOtherEnable = false;
};

}  // namespace mm
