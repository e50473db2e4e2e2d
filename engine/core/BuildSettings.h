#pragma once
// BuildSettings: the ordered build list of scenes (name <-> build index). Each scene's content
// comes from a builder function that creates its objects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

class BuildSettings {
public:
    using Builder = std::function<void()>;

    // Appends a scene; its build index is its position in the list.
    static int Add(std::string name, Builder builder);
    static void Clear();
    static int SceneCount();
    // -1 when there is no scene of that name.
    static int IndexOf(std::string_view name);
    // Empty when the index is out of range.
    static std::string NameOf(int buildIndex);
    static const Builder* BuilderOf(int buildIndex);
};

}  // namespace mm
