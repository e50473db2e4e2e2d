// What the browser test reads of the merge board (web build only): the cars parked on it, with
// their levels and where their cells are on the screen. The board's own picture cannot say which
// cells the game picked: those picks follow the C++ library's random distributions, which differ
// between the web and the native build.

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/GameManager.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <string>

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
            json += fmt::format("{}{{\"level\": {}, \"x\": {:.0f}, \"y\": {:.0f}}}", json.size() > 1 ? ", " : "",
                                node->GetLevel(), screen.x, mm::RenderSystem::ScreenSize().y - screen.y);
        }
    json += "]";
    return json.c_str();
}
