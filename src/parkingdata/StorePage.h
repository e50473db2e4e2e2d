#pragma once
// StorePage: one page of the store — a grid of product cells, two across and two down.

#include "engine/core/Component.h"

#include <vector>

namespace mm {
class StoreProduct;
class Transform;
}  // namespace mm

namespace mm::Orvane {

class StoreItemUI;

class StorePage : public Component {
public:
    static constexpr int kColumns = 2;
    static constexpr int kRows = 2;

    // A page of `products` (at most kColumns x kRows are shown) under `parent`, its centre
    // `x` canvas units right of the parent's.
    static StorePage* Build(Transform* parent, const std::vector<StoreProduct*>& products, float x);

    const std::vector<StoreItemUI*>& Cells() const { return _Cells; }
    std::vector<StoreProduct*> Products() const;
    StoreItemUI* CellOf(const StoreProduct* product) const;

    bool WantsUpdate() const override { return false; }

private:
    std::vector<StoreItemUI*> _Cells;
};

}  // namespace mm::Orvane
