#pragma once
// ValueTween: tweens one value read and written through a getter/setter pair. Vectors blend
// linearly (the ease may overshoot); rotations blend spherically.

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace mm {

template <class T>
T Blend(const T& from, const T& to, float t) {
    // Exact ends: a finished tween must show its end value, not one rounded near it.
    if (t == 0) return from;
    if (t == 1) return to;
    return from + (to - from) * t;
}
inline glm::quat Blend(const glm::quat& from, const glm::quat& to, float t) {
    if (t == 0) return from;
    if (t == 1) return to;
    return glm::slerp(from, to, t);
}

// The end value of a relative tween: an offset added to (or a rotation applied after) the start.
template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
inline glm::quat Offset(const glm::quat& start, const glm::quat& by) {
    return start * by;
}

template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : TweenCore(duration), _Getter(std::move(getter)), _Setter(std::move(setter)), _EndSetting(end) {}

protected:
    void Begin() override {
        _Start = _Getter();
        _End = IsRelative() ? Offset(_Start, _EndSetting) : _EndSetting;
    }
    void Render(float eased, bool) override { _Setter(Blend(_Start, _End, eased)); }

    Getter _Getter;
    Setter _Setter;
    T _EndSetting;
    T _Start{};
    T _End{};
};

// Euler angles in degrees; each axis turns the short way (at most 180 degrees).
class EulerTween final : public ValueTween<glm::vec3> {
public:
    using ValueTween::ValueTween;

protected:
    void Begin() override {
        ValueTween::Begin();
        if (IsRelative()) return;  // a relative turn is meant literally, e.g. 360 for a full spin
        glm::vec3 delta = _End - _Start;
        delta -= 360.0f * glm::floor((delta + 180.0f) / 360.0f);
        _End = _Start + delta;
    }
};

}  // namespace mm
