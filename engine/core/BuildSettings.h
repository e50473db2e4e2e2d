#pragma once
// BuildSettings: the ordered build list of scenes (name <-> build index). Each scene's content
// comes from a builder function that creates its objects; a scene may also name its loading work
// (reading files its builder will want), which an asynchronous load runs beside the main thread
// before the builder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

class BuildSettings {
public:
    using Builder = std::function<void()>;
    // Runs off the main thread: it may only fill caches that are safe to fill from there.
    using Preload = std::function<void()>;

    // Appends a scene; its build index is its position in the list.
    static int Add(std::string name, Builder builder, Preload preload = {});
    static void Clear();
    static int SceneCount();
    // -1 when there is no scene of that name.
    static int IndexOf(std::string_view name);
    // Empty when the index is out of range.
    static std::string NameOf(int buildIndex);
    static const Builder* BuilderOf(int buildIndex);
    // Null when the index is out of range or the scene has no loading work.
    static const Preload* PreloadOf(int buildIndex);
};

}  // namespace mm
