#pragma once
// Ease curves: map the linear progress of a tween (0..1) to the progress of its value. Back and
// Elastic curves leave 0..1 on the way (overshoot); every curve starts at 0 and ends at 1.

#include <string_view>

namespace mm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve used when a tween does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EaseValue(Ease ease, float t);

// Reads a curve name from data: "Linear", "OutBack" or the same with the parts swapped,
// "BackOut". Returns false (and leaves `ease` alone) for an unknown name.
bool TryParseEase(std::string_view name, Ease& ease);

}  // namespace mm
