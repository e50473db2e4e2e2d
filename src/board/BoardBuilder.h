#pragma once
// BoardBuilder: puts the merge board into the active scene — the board controller with its cells,
// the track with its waypoints, drop zone, markers and finish line, the earnings and experience
// managers, and the pools of cars, boxes and effects. Pictures are art keys; the art code draws
// them. The shell's services (event bus, pool manager, sound) come from the scene that holds it.
#include "engine/render/TextLayout.h"
#include "src/pool/PoolRegister.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

#include <vector>

namespace mm {

class EarningManager;
class GameActionManager;
class GameManager;
class GameMovingManager;

struct BoardLayout {
    glm::vec3 centre{0, 1, 0};
    int maxRow = 5;
    int maxColumn = 4;
    float cellWidth = 1;
    float cellHeight = 1;
    float cellGap = 0.2f;
    // Drop zone, below the board; the finish line on the track to its right.
    glm::vec3 line{0, -3.8f, 0};
    float lineWidth = 1.6f;
    float lineHeight = 1.4f;
    glm::vec3 endLine{2.2f, -3.8f, 0};
    float markerHeight = 0.25f;
    float markerGap = 0.05f;
    // Height of the trash on the board; unset, just above the top row.
    std::optional<float> trashY;
    // Turns the drop zone about the view axis; its place markers stack along its own up axis,
    // so -90 lays them out as a row running right.
    float lineTurnDegrees = 0;
    // The "x/y" counter follows the last marker: centred above a column, starting after a row.
    TextAlign counterAlign = TextAlign::Center;
    int counterPixelSize = 40;
    // A closed loop around the drop zone; new cars start at startIndexPoint.
    std::vector<glm::vec3> waypoints{
        {-2.6f, -3.0f, 0}, {2.6f, -3.0f, 0}, {2.6f, -4.6f, 0}, {-2.6f, -4.6f, 0}};
    int startIndexPoint = 0;
    // Copies made ahead per pool; every pool grows on demand.
    int poolQuantity = 4;
    // Give the effect objects their look (particles) as they are made; the board draws nothing.
    std::function<void(PoolEnums::PoolId id, GameObject* effect)> decorateEffect;
    std::function<void(GameObject* goldBurst)> decorateGoldBurst;
};

struct Board {
    GameManager* gameManager = nullptr;
    GameMovingManager* movingManager = nullptr;
    EarningManager* earningManager = nullptr;
    GameActionManager* actionManager = nullptr;
    PoolRegister* pools = nullptr;
};

class BoardBuilder {
public:
    static Board Build(const BoardLayout& layout = {});
};

}  // namespace mm
