#pragma once
// ComponentType: a small number for each concrete component class, given when the first one is
// added, and a per-class answer to "is a component of that class also a T?". Lookups by type
// (GetComponent, FindObjectsOfType) read the answer instead of calling dynamic_cast, whose
// walk over the class tree compares type names; each answer is worked out once, on the first
// component of that class asked about.

#include <cstdint>
#include <type_traits>
#include <vector>

namespace mm {

class Component;

class ComponentType {
public:
    // The number of concrete class T (the same for every component of that class).
    template <class T>
    static int IdOf() {
        static const int id = _Count++;
        return id;
    }
    // Numbers given so far; every id is below it.
    static int Count() { return _Count; }

    // `component` as a T, or null when it is not one. Its class id must be `typeId`.
    template <class T>
    static T* Cast(Component* component, int typeId) {
        static std::vector<int8_t> answers;  // per class id: 0 not yet known, 1 a T, -1 not
        if (typeId >= static_cast<int>(answers.size())) answers.resize(typeId + 1, 0);
        int8_t& answer = answers[typeId];
        if (answer == 0) answer = dynamic_cast<T*>(component) ? 1 : -1;
        if (answer < 0) return nullptr;
        // An interface beside Component needs the cross cast; a class under Component does not.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }

private:
    static inline int _Count = 0;
};

}  // namespace mm
