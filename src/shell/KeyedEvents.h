#pragma once
// KeyedEvents: callbacks kept per text key and called synchronously, in registration order, with
// a post's one optional argument. Both of the game's buses (actions and missions) store their
// listeners here and add their own ids and log lines on top.

#include "engine/core/Delegate.h"

#include <any>
#include <string>
#include <unordered_map>

namespace mm {

class KeyedEvents {
public:
    using Callback = Delegate<void(const std::any&)>;

    void Add(const std::string& key, Callback callback);
    // False when nothing was ever registered under the key. An emptied key stays until the next
    // post drops it.
    bool Remove(const std::string& key, const Callback& callback);
    // True when callbacks ran. A callback that registers or removes callbacks meanwhile (even
    // under this key) changes only later posts.
    bool Post(const std::string& key, const std::any& param);
    void Clear() { _Events.clear(); }

    // Callbacks stored under the key; 0 when the key is absent.
    size_t Count(const std::string& key) const;
    bool Has(const std::string& key) const { return _Events.contains(key); }

private:
    std::unordered_map<std::string, Event<const std::any&>> _Events;
};

}  // namespace mm
