/*
 * Holds the singleton code that does not depend on the manager's type.
 */
#include "src/shell/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mm {

void SingletonBase::SetIsPersistent(bool persistent) {
    _IsPersistent = persistent;
    // Before Awake has registered the object, only the flag is stored, and Awake applies it later.
    if (persistent && IsInstance()) GameObject::DontDestroyOnLoad(GetGameObject());
}

std::string SingletonBase::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view prefix = "mm::";
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

}  // namespace mm
