#pragma once
// LevelGenerator: makes parking levels from random layouts of cars and obstacles. Levels that
// should need repositioning swipes (swipes beyond one per car: cars that must make way without
// leaving) are seeded with rings of four cars that block each other, one of which has room to
// move aside; the rest of the field is filled at random. Of the solvable layouts tried, the one
// closest to the recipe is kept; the solver proves it and gives its fewest swipes and one
// shortest solution.

#include "src/parkingdata/LevelDatabase.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace mm {

struct LevelRecipe {
    glm::ivec2 size{4, 5};
    int cars = 3;
    float truckShare = 0;  // share of the cars that are long trucks
    int obstacles = 0;     // fixed ones
    int gates = 0;
    int rings = 0;              // planted pinwheels of four cars (LevelGenerator.cpp)
    int targetExtraSwipes = 0;  // repositioning swipes the climb aims for
};

struct GeneratorOptions {
    int layouts = 30;                  // random layouts tried per level
    int64_t maxStates = 200'000;       // solver limit per layout
    int64_t maxPositions = 1'500'000;  // a kept level's whole state space must be smaller
};

// What the tool measures of a level.
struct LevelMeasure {
    int cars = 0;
    int minimumSwipes = 0;
    int repositioningSwipes = 0;  // fewest swipes minus cars
    int dependencyDepth = 0;
    int64_t positions = 0;  // reachable positions
    double deadEndShare = 0;
    bool isComplete = false;  // the whole state space was explored
    // The order of play: long solutions, cars that must make way, deep chains, traps.
    double Difficulty() const {
        return minimumSwipes + 2.0 * repositioningSwipes + dependencyDepth + 20.0 * deadEndShare;
    }
};

LevelMeasure MeasureLevel(const Orvane::Level& level, int64_t maxPositions);

// The growth curve of the game's levels: from 4 x 5 with 3 cars to 8 x 9 with about 18, asking
// for repositioning swipes from the 16th level on (one to four planted rings).
std::vector<LevelRecipe> DefaultLevelRecipes(int count);

// A database holding only the element types (ParkingElementTypes.h), ready for levels.
std::unique_ptr<Orvane::LevelDatabase> MakeElementTypeDatabase();

// A proven level for the recipe, or null when no solvable layout was found.
std::unique_ptr<Orvane::Level> GenerateLevel(const LevelRecipe& recipe, const Orvane::LevelDatabase& types,
                                             std::mt19937& random, const GeneratorOptions& options);

}  // namespace mm
