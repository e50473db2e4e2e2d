#pragma once
// Object: the base of game objects and components. Every object has an instance id that stays
// registered while it lives, so a Ref can tell whether what it points at was destroyed.

#include <cstdint>

namespace mm {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return _InstanceId; }
    static bool IsAlive(uint64_t instanceId);

private:
    uint64_t _InstanceId;
};

// A pointer that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _Object(object), _Id(object ? object->InstanceId() : 0) {}

    T* Get() const { return _Object && Object::IsAlive(_Id) ? _Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _Object = nullptr;
    uint64_t _Id = 0;
};

}  // namespace mm
