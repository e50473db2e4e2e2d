/*
 * Maps scene ids to names by position, so the table must keep the order of the SceneID values.
 */
#include "src/shell/SceneEnums.h"

namespace mm {

const std::array<std::string, 5>& SceneEnums::SceneString() {
    static const std::array<std::string, 5> names = {"Scene-Empty", "Scene-Dev", "Scene-Init",
                                                     "Scene-Loading", "game"};
    return names;
}

const std::string& SceneEnums::GetSceneString(SceneID id) {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    int index = static_cast<int>(id);
    return index >= 0 && index < static_cast<int>(SceneString().size()) ? SceneString()[index] : none;
}

}  // namespace mm
