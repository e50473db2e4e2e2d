#pragma once
// ParkingSolver: the parking field's rules as a search. A swipe sends one car along its own axis,
// forwards or backwards. It slides until it touches a car or a fixed obstacle and stays in the
// cell next to it (a car that touches after whole cells snaps back onto the cell where it
// touched), or it leaves the field by the road on the side it drives to (every side has one).
// A gate opens and closes by itself and closes only into an empty cell; the player picks the
// moment of a swipe, so a car may drive through an open gate or stop in front of a closed one.
// A swipe that moves nothing is no move.
//
// The level tool proves its levels with it, and the game's hint asks it for the next swipe.

#include "src/parkingdata/Level.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mm {

// The field between two swipes: for each car of the level, in `movableObjects` order, its first
// cell along its axis plus one, or 0 once it has left.
using ParkingPosition = std::vector<uint8_t>;

struct ParkingSolution {
    bool isSolved = false;
    bool isCut = false;  // the search stopped at its state limit before it knew
    int minimumSwipes = 0;
    int64_t statesVisited = 0;
    int64_t bytesUsed = 0;  // the search's own memory at its end
    std::vector<Orvane::LevelSwipe> swipes;
};

// Every position the player can reach from the start.
struct ParkingStateSpace {
    bool isComplete = false;  // all of them were visited within the limit
    int64_t positions = 0;
    int64_t deadEnds = 0;  // positions from which the field can no longer be cleared
    // The winnable position, with no car under a gate, whose fewest swipes exceed its cars on the
    // field the most (ties: the most swipes), with its fewest swipes.
    ParkingPosition hardest;
    int hardestSwipes = 0;
    double DeadEndShare() const {
        return positions > 0 ? static_cast<double>(deadEnds) / static_cast<double>(positions) : 0.0;
    }
};

class ParkingSolver {
public:
    explicit ParkingSolver(const Orvane::Level& level);
    ~ParkingSolver();
    ParkingSolver(const ParkingSolver&) = delete;
    ParkingSolver& operator=(const ParkingSolver&) = delete;

    // Fields of up to 128 cells and 15 cells along a side, with up to 32 cars.
    bool IsSupported() const;
    ParkingPosition StartPosition() const;
    // The position after `swipe`, or none when the swipe does not move its car.
    std::optional<ParkingPosition> Apply(const ParkingPosition& position,
                                         const Orvane::LevelSwipe& swipe) const;
    // A shortest way to clear the field from `position` (A*, "cars left" as the estimate).
    ParkingSolution Solve(const ParkingPosition& position, int64_t maxStates = 2'000'000) const;
    // True when some cars of `position` can be proven never to leave (a quick test, no search):
    // each is boxed in along its axis by fixed obstacles and by other such cars.
    bool IsLocked(const ParkingPosition& position) const;
    ParkingStateSpace Explore(int64_t maxStates) const;
    // The longest chain of `swipes` (played from the start) in which each swipe drives through
    // a cell that the one before it had to leave, or moves the same car again.
    int DependencyDepth(const std::vector<Orvane::LevelSwipe>& swipes) const;

private:
    struct Rules;
    std::unique_ptr<Rules> _Rules;
};

// Shortest solution of a level from its start.
ParkingSolution SolveParkingLevel(const Orvane::Level& level, int64_t maxStates = 2'000'000);

// Plays `swipes` from the level's start. True when every swipe moves its car and the field ends
// empty; otherwise false with `error` naming the first swipe that fails.
bool ReplayParkingSwipes(const Orvane::Level& level, const std::vector<Orvane::LevelSwipe>& swipes,
                         std::string& error);

}  // namespace mm
