#pragma once
// LevelDatabase: every parking level, obstacle type and car type of the game, read from the
// level file that tools/parking_levels writes. The array index of a level is its id. Records are
// handed out by pointer and stay put for the database's life.

#include "src/parkingdata/Level.h"
#include "src/parkingdata/MovableObject.h"
#include "src/parkingdata/Obstacle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mm::Orvane {

class LevelDatabase {
public:
    // "<assets>/parking/levels.json".
    static std::string DefaultPath();
    // Reads and checks a level file. On failure returns null and sets `error` to one line naming
    // the file, the level and the field ("levels.json: levels[3].movableObjects[1].position: ...").
    static std::unique_ptr<LevelDatabase> LoadFile(const std::string& path, std::string& error);
    // The same from text; `fileName` only names the source in errors.
    static std::unique_ptr<LevelDatabase> LoadText(std::string_view json, std::string_view fileName,
                                                   std::string& error);

    LevelDatabase() = default;
    LevelDatabase(const LevelDatabase&) = delete;
    LevelDatabase& operator=(const LevelDatabase&) = delete;

    int LevelsCount() const { return static_cast<int>(levels.size()); }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    int MovableObjectsCount() const { return static_cast<int>(movableObjects.size()); }
    // Null for an index below 0 or not below the count.
    const Level* GetLevel(int index) const;
    const mm::Obstacle* GetObstacle(int index) const;
    const mm::MovableObject* GetMovableObject(int index) const;

    std::vector<std::unique_ptr<Level>> levels;
    std::vector<std::unique_ptr<mm::Obstacle>> obstacles;
    std::vector<std::unique_ptr<mm::MovableObject>> movableObjects;
    // Pictures of the level tool, by name; the game does not draw them.
    std::string placeholderTexture, greenTexture, redTexture, itemBackgroundTexture;
};

}  // namespace mm::Orvane
