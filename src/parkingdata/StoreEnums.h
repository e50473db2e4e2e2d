#pragma once
// The skin store's enumerations.

#include <cstdint>

namespace mm::Orvane {

enum class StoreProductType : int32_t {
    CharacterSkin = 0,    // car skins
    EnvironmentSkin = 1,  // environment skins
};

enum class StorePageName : int32_t {
    Page1 = 0,
    Page2 = 1,
};

enum class BehaviourType : int32_t {
    Default = 0,
    Dummy = 1,  // shown on its page but never unlocked
};

}  // namespace mm::Orvane
