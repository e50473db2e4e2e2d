#pragma once
// ParkingSolver: the exact solver of the parking levels. A move is one swipe of one car along
// its own axis, forwards or backwards: the car slides until the cell ahead is taken (it stops
// next to it) or until it leaves the field through the side it drives to (every side has a
// road). A swipe that moves nothing is no move. Moving obstacles (gates) open and close; the
// solver counts them as open, that is, a player who waits for the gate.
//
// Search: A* over board states with "cars left on the field" as the estimate (each swipe takes
// at most one car off), so the first solution found is a shortest one.

#include "src/parkingdata/Level.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mm {

struct ParkingSolution {
    bool isSolved = false;
    bool isCut = false;  // the search stopped at its state limit before it knew
    int minimumSwipes = 0;
    int64_t statesVisited = 0;
    std::vector<Orvane::LevelSwipe> swipes;
};

ParkingSolution SolveParkingLevel(const Orvane::Level& level, int64_t maxStates = 2'000'000);

// Plays `swipes` from the level's start. True when every swipe moves its car and the field ends
// empty; otherwise false with `error` naming the first swipe that fails.
bool ReplayParkingSwipes(const Orvane::Level& level, const std::vector<Orvane::LevelSwipe>& swipes,
                         std::string& error);

// Cars that can drive off at once, in one direction or the other.
int CountFreeCars(const Orvane::Level& level);

// How many rounds clear the field when every round drives off all the cars that can leave, and
// no car is ever moved within the field; 0 when that gets stuck (the level needs cars to make
// way, or has no solution). The rounds are how deep the cars block each other.
int CountClearingRounds(const Orvane::Level& level);

}  // namespace mm
