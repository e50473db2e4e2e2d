#pragma once
// SceneEnums: the scenes the game loads by name.

#include <array>
#include <string>

namespace mm {

class SceneEnums {
public:
    enum class SceneID { SceneEmpty = 0, SceneDev = 1, SceneInit = 2, SceneLoading = 3, SceneGame = 4 };

    static const std::array<std::string, 5>& SceneString();
    // Empty for a value outside the table.
    static const std::string& GetSceneString(SceneID id);
};

}  // namespace mm
