/*
 * Keeps one Event per key and cleans up late: Remove only takes callbacks out, and the next Post
 * that finds the Event empty erases the key.
 */
#include "src/shell/KeyedEvents.h"

namespace mm {

void KeyedEvents::Add(const std::string& key, Callback callback) {
    // operator[] creates the Event when a key is first used.
    _Events[key] += std::move(callback);
}

bool KeyedEvents::Remove(const std::string& key, const Callback& callback) {
    auto found = _Events.find(key);
    if (found == _Events.end()) return false;
    found->second -= callback;
    // True says only that the key exists, not that the callback was found under it.
    return true;
}

bool KeyedEvents::Post(const std::string& key, const std::any& param) {
    auto found = _Events.find(key);
    if (found == _Events.end()) return false;
    if (found->second.Empty()) {
        _Events.erase(found);
        return false;
    }
    // A copy, so callbacks may change the map (even erase this key) while they run.
    Event<const std::any&> callbacks = found->second;
    callbacks.Invoke(param);
    return true;
}

size_t KeyedEvents::Count(const std::string& key) const {
    auto found = _Events.find(key);
    return found == _Events.end() ? 0 : found->second.Count();
}

}  // namespace mm
