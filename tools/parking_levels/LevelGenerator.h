#pragma once
// LevelGenerator: makes parking levels that need the repositioning swipes a recipe asks for
// (swipes beyond one per car: cars that must make way without leaving). A few random layouts,
// seeded with rings of four cars that block each other, give a start; a climb by small changes
// then looks for harder layouts, each judged by its whole state space, whose hardest position
// (the most swipes beyond its cars) becomes the level's start. The solver proves the kept level
// and gives its fewest swipes and one shortest solution.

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
    int obstacles = 0;     // fixed ones in the first layouts
    int maxObstacles = 0;  // fixed ones the climb may grow to
    int gates = 0;
    int rings = 0;              // pinwheels of four cars planted in the first layouts
    int targetExtraSwipes = 0;  // repositioning swipes the climb aims for
};

struct GeneratorOptions {
    int layouts = 30;                // random layouts tried before the climb
    int climbSteps = 2500;           // small changes tried at most by the climb
    int64_t maxStates = 200'000;     // solver limit per layout
    int64_t maxPositions = 100'000;  // a kept level's whole state space must be smaller: it
                                     // bounds the in-game hint's search from a dead end
};

// What the tool measures of a level.
struct LevelMeasure {
    int cars = 0;
    int minimumSwipes = 0;
    int repositioningSwipes = 0;  // fewest swipes minus cars
    int dependencyDepth = 0;
    int carsFreeAtStart = 0;  // cars that can drive off with the first swipe
    int64_t positions = 0;    // reachable positions
    double deadEndShare = 0;
    bool isComplete = false;  // the whole state space was explored
    // The order of play: the swipes a level needs first (what a player feels most); among
    // levels of as many swipes, cars that must make way and deep chains come later; traps weigh
    // most. A level that needs one car moved aside comes soon after the plain levels of its
    // length, so such levels appear from about the 20th on.
    double Difficulty() const {
        return minimumSwipes + (repositioningSwipes + dependencyDepth) / 6.0 + 20.0 * deadEndShare;
    }
};

LevelMeasure MeasureLevel(const Orvane::Level& level, int64_t maxPositions);

// The growth curve of the game's levels: from 4 x 5 with 3 cars to 8 x 9 with about 12, asking
// for repositioning swipes from the 16th level on (every fourth a breather), rising to 13.
std::vector<LevelRecipe> DefaultLevelRecipes(int count);

// A database holding only the element types (ParkingElementTypes.h), ready for levels.
std::unique_ptr<Orvane::LevelDatabase> MakeElementTypeDatabase();

// A proven level for the recipe, or null when no solvable layout was found.
std::unique_ptr<Orvane::Level> GenerateLevel(const LevelRecipe& recipe, const Orvane::LevelDatabase& types,
                                             std::mt19937& random, const GeneratorOptions& options);

}  // namespace mm
