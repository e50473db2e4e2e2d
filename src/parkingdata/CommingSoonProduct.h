#pragma once
// CommingSoonProduct: a placeholder cell ("coming soon"); never unlocked, never bought.

#include "src/parkingdata/StoreProduct.h"

namespace mm {

class CommingSoonProduct : public StoreProduct {};

}  // namespace mm
