// What the browser test and the web benchmark read of the game (web build only): whether the
// merge board takes input, and the cars parked on it with their levels and where their cells are
// on the screen. The board's picture cannot say which cells the game picked: those picks follow
// the C++ library's random distributions, which differ between the web and the native build.

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/GameManager.h"
#include "src/startup/LoadingManager.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <string>

// The merge scene is up and its loading screen has gone (the benchmarks' "interactive" frame).
extern "C" EMSCRIPTEN_KEEPALIVE int mm_web_is_interactive() {
    if (mm::SceneManager::GetActiveScene().name != "Scene-Dev") return 0;
    mm::LoadingManager* loading = mm::LoadingManager::Instance();
    return !loading || !loading->IsLoading();
}

// JSON: [{"level": 1, "x": 312, "y": 530}, ...] in window pixels from the top left; [] without
// a board.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mm_web_board_cars() {
    static std::string json;
    json = "[";
    mm::GameManager* board = mm::GameManager::Instance();
    for (int y = 0; board && y < board->_MaxRow; ++y)
        for (int x = 0; x < board->_MaxColumn; ++x) {
            mm::NodeComponent* node = board->GetNodeInGrid(x, y);
            if (!node || !dynamic_cast<mm::BasePlaneComponent*>(node)) continue;
            glm::vec3 screen = mm::Camera::Main()->WorldToScreenPoint(board->GetPositionWithIndex(x, y));
            json +=
                fmt::format("{}{{\"level\": {}, \"x\": {:.0f}, \"y\": {:.0f}}}", json.size() > 1 ? ", " : "",
                            node->GetLevel(), screen.x, mm::RenderSystem::ScreenSize().y - screen.y);
        }
    json += "]";
    return json.c_str();
}
