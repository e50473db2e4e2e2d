#pragma once
// LevelGenerator: makes parking levels by placing cars and obstacles at random on a field and
// keeping, out of several solvable candidates, the one closest to the wanted difficulty. The
// solver proves each kept level and gives its minimum swipe count and one shortest solution.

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
    int targetRounds = 2;       // how deep the cars block each other (CountClearingRounds)
    int targetExtraSwipes = 0;  // swipes beyond one per car: cars that must first make way
    int minBlockedCars = 1;     // cars that cannot drive off at the start
};

struct GeneratorOptions {
    int candidates = 200;        // solvable candidates compared per level
    int maxTries = 4000;         // random layouts tried per level before giving up
    int64_t maxStates = 60'000;  // solver limit per tangled candidate
};

// The growth curve of the game's levels: from 4 x 5 with 3 cars to 7 x 9 with about 20.
std::vector<LevelRecipe> DefaultLevelRecipes(int count);

// A database holding only the element types (ParkingElementTypes.h), ready for levels.
std::unique_ptr<Orvane::LevelDatabase> MakeElementTypeDatabase();

// A proven level for the recipe, or null when no solvable layout was found.
std::unique_ptr<Orvane::Level> GenerateLevel(const LevelRecipe& recipe, const Orvane::LevelDatabase& types,
                                             std::mt19937& random, const GeneratorOptions& options);

}  // namespace mm
