/*
 * Builds a page of store cells as a centred grid and answers lookups on it. Build lays out the
 * page and creates each cell through BuildCell, which wires the button, picture, question mark and
 * StoreItemUI together. Cells keep plain pointers to their products, so the products must outlive
 * the page.
 */
#include "src/parkingdata/StorePage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/parkingdata/StoreItemUI.h"
#include "src/parkingdata/StoreProduct.h"

namespace mm::Orvane {

namespace {

constexpr glm::vec2 kCellSize{290, 175};
constexpr glm::vec2 kCellGap{24, 20};
constexpr Color kCellFace = Color::Hex(0xFFFFFF);
constexpr Color kQuestionMark = Color::Hex(0xA7B0C2);

RectTransform* StoreRect(Transform* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

StoreItemUI* BuildCell(Transform* parent, StoreProduct* product, glm::vec2 position) {
    RectTransform* rect = StoreRect(parent, "Cell", position, kCellSize);
    auto* outline = rect->GetGameObject()->AddComponent<Image>();
    outline->SetColor(kCellFace);
    outline->SetShape(ImageShape::RoundedRect, 22);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(outline);

    // The picture is smaller than its cell, 266 by 159 against 290 by 175, which leaves room for
    // the outline around it.
    RectTransform* pictureRect =
        StoreRect(rect->GetTransform(), "Picture", {0, 0}, kCellSize - glm::vec2(24, 16));
    auto* picture = pictureRect->GetGameObject()->AddComponent<Image>();
    // The picture and the question mark lie over the button's graphic, so both ignore raycasts and
    // let the tap through.
    picture->SetRaycastTarget(false);

    RectTransform* markRect = StoreRect(rect->GetTransform(), "QuestionMark", {0, 0}, kCellSize);
    auto* mark = markRect->GetGameObject()->AddComponent<Text>();
    mark->SetText("?");
    mark->SetFontSize(96);
    mark->SetColor(kQuestionMark);
    mark->SetAlignment(TextAlign::Center);
    mark->SetRaycastTarget(false);

    // Nothing is drawn from the product yet: the picture and question mark get their proper state
    // when Refresh is called.
    auto* cell = rect->GetGameObject()->AddComponent<StoreItemUI>();
    cell->productImage = picture;
    cell->outlineImage = outline;
    cell->questionMarkObject = markRect->GetGameObject();
    cell->ProductRef = product;
    // The cell is captured by plain pointer, which works because it sits on the same object as the
    // button.
    button->OnClick.Add([cell] { cell->Tap(); });
    return cell;
}

}  // namespace

StorePage* StorePage::Build(Transform* parent, const std::vector<StoreProduct*>& products, float x) {
    RectTransform* rect = StoreRect(parent, "Page", {x, 0},
                                    {kColumns * kCellSize.x + (kColumns - 1) * kCellGap.x,
                                     kRows * kCellSize.y + (kRows - 1) * kCellGap.y});
    auto* page = rect->GetGameObject()->AddComponent<StorePage>();
    const glm::vec2 step = kCellSize + kCellGap;
    // Centre of the top-left cell, with the grid centred on the page. The step is 314 by 195, so
    // two columns would put the cells at x = -157 and 157.
    const glm::vec2 first{-(kColumns - 1) * step.x / 2, (kRows - 1) * step.y / 2};
    // Products beyond the page's capacity get no cell, so the caller has to split longer lists
    // over several pages.
    for (size_t i = 0; i < products.size() && i < static_cast<size_t>(kColumns * kRows); ++i) {
        // Cells fill each row from left to right, then move down. With two columns, index 3 gives
        // column 1 and row 1.
        const glm::vec2 position = first + glm::vec2(static_cast<float>(i % kColumns) * step.x,
                                                     -static_cast<float>(i / kColumns) * step.y);
        page->_Cells.push_back(BuildCell(rect->GetTransform(), products[i], position));
    }
    return page;
}

std::vector<StoreProduct*> StorePage::Products() const {
    std::vector<StoreProduct*> products;
    for (StoreItemUI* cell : _Cells) products.push_back(cell->ProductRef);
    return products;
}

// Compares pointers, not ids, and gives null when the product has no cell on this page.
StoreItemUI* StorePage::CellOf(const StoreProduct* product) const {
    for (StoreItemUI* cell : _Cells)
        if (cell->ProductRef == product) return cell;
    return nullptr;
}

}  // namespace mm::Orvane
