#pragma once
// Delegate: one callback with an identity. Two delegates made from the same object and member
// function compare equal, so a freshly made one removes the one registered earlier. A delegate
// made from a lambda is equal only to its copies, unless it is given an explicit key.
// Event: a multicast list of delegates that may be changed while it is being invoked (the
// change applies from the next invocation on).

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace mm {

struct DelegateIdentity {
    const void* object = nullptr;
    std::array<unsigned char, 16> method{};
    uint64_t serial = 0;  // unique per keyless lambda delegate

    bool operator==(const DelegateIdentity&) const = default;
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A lambda or function object: unique identity unless `key` names one.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& function, const void* key = nullptr) : _Function(std::forward<F>(function)) {
        _Identity.object = key;
        if (!key) _Identity.serial = NextSerial();
    }

    template <class T>
    static Delegate From(T* object, R (T::*method)(Args...)) {
        return FromMember(object, method, [object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        });
    }
    template <class T>
    static Delegate From(const T* object, R (T::*method)(Args...) const) {
        return FromMember(object, method, [object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        });
    }
    static Delegate From(R (*function)(Args...)) {
        Delegate d;
        d._Function = function;
        d._Identity.object = reinterpret_cast<const void*>(function);
        return d;
    }

    R operator()(Args... args) const { return _Function(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(_Function); }
    bool operator==(const Delegate& other) const { return _Identity == other._Identity; }
    const void* Target() const { return _Identity.object; }

private:
    template <class T, class M, class F>
    static Delegate FromMember(const T* object, M method, F&& call) {
        static_assert(sizeof(M) <= 16, "member function pointer too large");
        Delegate d;
        d._Function = std::forward<F>(call);
        d._Identity.object = object;
        std::memcpy(d._Identity.method.data(), &method, sizeof(M));
        return d;
    }
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> serial{1};
        return serial++;
    }

    std::function<R(Args...)> _Function;
    DelegateIdentity _Identity;
};

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler) Mutable().push_back(std::move(handler));
    }
    // Removes the most recently added equal delegate; returns whether one was found.
    bool Remove(const Handler& handler) {
        auto& list = Mutable();
        auto found = std::find(list.rbegin(), list.rend(), handler);
        if (found == list.rend()) return false;
        list.erase(std::next(found).base());
        return true;
    }
    // Removes every delegate bound to `object`.
    void RemoveTarget(const void* object) {
        auto& list = Mutable();
        std::erase_if(list, [object](const Handler& h) { return h.Target() == object; });
    }
    void Clear() { _Handlers.reset(); }
    bool Contains(const Handler& handler) const {
        return _Handlers && std::find(_Handlers->begin(), _Handlers->end(), handler) != _Handlers->end();
    }
    size_t Count() const { return _Handlers ? _Handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Invokes a snapshot of the list: handlers added or removed meanwhile take effect next time.
    void Invoke(Args... args) const {
        if (!_Handlers) return;
        std::shared_ptr<const std::vector<Handler>> snapshot = _Handlers;
        for (const Handler& handler : *snapshot) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    // Copy on write: an invocation in progress keeps its snapshot alive.
    std::vector<Handler>& Mutable() {
        if (!_Handlers)
            _Handlers = std::make_shared<std::vector<Handler>>();
        else if (_Handlers.use_count() > 1)
            _Handlers = std::make_shared<std::vector<Handler>>(*_Handlers);
        return *_Handlers;
    }

    std::shared_ptr<std::vector<Handler>> _Handlers;
};

}  // namespace mm
