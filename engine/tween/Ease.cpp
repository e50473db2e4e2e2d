/*
 * Maps a tween's progress to an eased value through tweeny's curves, and turns curve names into
 * Ease values. The two functions share no state, but both depend on the Ease enum: EaseValue by
 * enumerator, TryParseEase by numeric position. Reordering the enum therefore affects parsing
 * while leaving evaluation intact.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <string>

namespace mm {
namespace {

// A template because each tweeny curve is an object of its own type. The curve runs from 0 to 1,
// so the result is a factor the caller can scale to its own range.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

// Progress outside 0..1 is held at the nearer end. Between the ends the result may still leave
// 0..1, as the Back and Elastic curves overshoot, so callers must not assume a bounded factor.
float EaseValue(Ease ease, float t) {
    // Pinned ends: some curves (Expo, Bounce) miss 0 or 1 by a rounding error, and tweens must
    // land exactly on their end values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
    }
    // Reached only when `ease` holds a value that matches no case; progress then passes through as
    // if linear.
    return t;
}

// Matching is case-sensitive and accepts either word order, such as "OutCubic" or "CubicOut". On
// an unknown name it returns false and leaves `ease` untouched, so a default set by the caller
// survives.
bool TryParseEase(std::string_view name, Ease& ease) {
    if (name == "Linear") {
        ease = Ease::Linear;
        return true;
    }
    // The enum lists each family as In, Out, InOut, in this order of families.
    static_assert(static_cast<int>(Ease::InOutBounce) == 30);
    static constexpr std::string_view kFamilies[] = {"Sine", "Quad", "Cubic", "Quart",   "Quint",
                                                     "Expo", "Circ", "Back",  "Elastic", "Bounce"};
    static constexpr std::string_view kKinds[] = {"In", "Out", "InOut"};
    // The bounds 10 and 3 must match the lengths of the two arrays.
    for (int family = 0; family < 10; ++family) {
        for (int kind = 0; kind < 3; ++kind) {
            std::string kindFirst = std::string(kKinds[kind]).append(kFamilies[family]);
            std::string familyFirst = std::string(kFamilies[family]).append(kKinds[kind]);
            if (name == kindFirst || name == familyFirst) {
                // The 1 skips Linear. "OutCubic" has family 2 and kind 1, giving 1 + 6 + 1 = 8.
                ease = static_cast<Ease>(1 + family * 3 + kind);
                return true;
            }
        }
    }
    return false;
}

}  // namespace mm
