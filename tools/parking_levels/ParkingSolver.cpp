/*
 * Turns a level into a compact board and searches it for a shortest clearing. SolverBoard holds
 * what never changes, the walls and each car's lane and size, while a state string holds one byte
 * per car for its position. Each search, replay or count builds its own board, starts from
 * StartState, lets Fill paint a state onto a cell grid and asks Slide where a swipe ends. Slide
 * needs the grid Fill made from the same state, so the grid is filled again whenever the state
 * changes.
 */
#include "tools/parking_levels/ParkingSolver.h"

#include "src/parkingdata/MovableObject.h"
#include "src/parkingdata/Obstacle.h"

#include <fmt/format.h>

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace mm {

namespace {

using Orvane::FieldDirection;
using Orvane::Level;
using Orvane::LevelSwipe;

// One byte per car means positions up to 254 fit, which bounds how long a field axis may be.
constexpr uint8_t kGone = 0;  // positions are stored + 1 so 0 can mean "left the field"

// The fixed part of a car. Only the position along its axis changes during play, and that lives in
// the state string, so `start` serves just the first state and the walled-in test.
struct SolverCar {
    bool isHorizontal = false;  // drives along x (columns); else along y (rows)
    int lane = 0;               // first row (horizontal) or column (vertical) it covers
    int width = 1;
    int length = 2;
    int start = 0;  // first column or row it covers at the start
};

// Three outcomes: not moved, moved to a stored position (+ 1), or moved with kGone for driving
// off. An unmoved result also carries kGone, so callers must test isMoved before reading the
// position.
struct SlideResult {
    bool isMoved = false;
    uint8_t position = kGone;
};

// Answers movement questions about one level without keeping a current state: each call is given
// the state, so one board serves every state of a search.
class SolverBoard {
public:
    explicit SolverBoard(const Level& level) : _Size(level.size) {
        _Walls.assign(static_cast<size_t>(_Size.x * _Size.y), false);
        for (const auto& obstacle : level.obstacles) {
            if (obstacle.element->isMoving) continue;  // an open gate lets cars through
            for (glm::ivec2 cell :
                 obstacle.element->fieldElement.GetGridCells(obstacle.position, obstacle.angle))
                _Walls[Index(cell)] = true;
        }
        // Cars are kept in the order of level.movableObjects, so a car's index here is also its
        // byte in the state and the carId of a swipe.
        for (const auto& data : level.movableObjects) {
            const auto cells = data.element->fieldElement.GetGridCells(data.position, data.angle);
            // The car is reduced to the bounding box of its cells. front() needs at least one
            // cell. Cells (1,2) and (2,2) at angle 90 give a horizontal car with lane 2, width 1,
            // length 2 and start 1.
            glm::ivec2 low = cells.front(), high = cells.front();
            for (glm::ivec2 c : cells) {
                low = glm::min(low, c);
                high = glm::max(high, c);
            }
            SolverCar car;
            car.isHorizontal = data.angle == 90 || data.angle == 270;
            car.lane = car.isHorizontal ? low.y : low.x;
            car.width = car.isHorizontal ? high.y - low.y + 1 : high.x - low.x + 1;
            car.length = car.isHorizontal ? high.x - low.x + 1 : high.y - low.y + 1;
            car.start = car.isHorizontal ? low.x : low.y;
            _Cars.push_back(car);
        }
    }

    std::string StartState() const {
        std::string state;
        for (const SolverCar& car : _Cars) state.push_back(static_cast<char>(car.start + 1));
        return state;
    }
    int CarCount() const { return static_cast<int>(_Cars.size()); }

    // Marks the cells of every car on the field in `taken` (walls included).
    void Fill(const std::string& state, std::vector<bool>& taken) const {
        // Starting from a copy of the walls wipes what an earlier state left in `taken`, so
        // callers can reuse one vector.
        taken = _Walls;
        for (size_t i = 0; i < _Cars.size(); ++i) {
            const auto position = static_cast<uint8_t>(state[i]);
            if (position != kGone) Mark(_Cars[i], position - 1, taken, true);
        }
    }

    // Car `i` swiped towards `sign` (+1: higher column or row) on the board `taken`.
    SlideResult Slide(const std::string& state, size_t i, int sign, std::vector<bool>& taken) const {
        const SolverCar& car = _Cars[i];
        const auto stored = static_cast<uint8_t>(state[i]);
        if (stored == kGone) return {};
        const int position = stored - 1;
        const int axisLength = car.isHorizontal ? _Size.x : _Size.y;
        // The car's cells are cleared for the walk and set again below before any later return, so
        // the caller gets `taken` back as it was and can try every car and direction on one filled
        // board.
        Mark(car, position, taken, false);
        int moved = 0;
        bool isLeaving = false;
        for (;;) {
            // `next` is the line of cells just ahead of the leading edge. On 5 columns, a car of
            // length 2 at 1 going up checks 3, 4, then 5, which is off the field, so it leaves.
            // With column 4 taken it moves one cell and ends at 2, stored as 3.
            const int next = sign > 0 ? position + car.length + moved : position - 1 - moved;
            // Reaching the edge counts as leaving at once, even when moved is 0: a car already
            // touching the side drives off with that swipe.
            if (next < 0 || next >= axisLength) {
                isLeaving = true;
                break;
            }
            if (IsSliceTaken(car, next, taken)) break;
            ++moved;
        }
        Mark(car, position, taken, true);
        if (isLeaving) return {true, kGone};
        if (moved == 0) return {};
        return {true, static_cast<uint8_t>(position + sign * moved + 1)};
    }

    // A fixed obstacle stands in the car's lane on both sides of it: it can never leave.
    bool IsWalledIn(size_t i) const {
        const SolverCar& car = _Cars[i];
        const int axisLength = car.isHorizontal ? _Size.x : _Size.y;
        bool isBlockedBelow = false, isBlockedAbove = false;
        for (int along = 0; along < axisLength; ++along) {
            // The car's own cells are skipped, so each remaining slice lies clearly below or above
            // it. Only walls are tested, because other cars may still move away while walls never
            // do.
            if (along >= car.start && along < car.start + car.length) continue;
            if (IsSliceTaken(car, along, _Walls))
                (along < car.start ? isBlockedBelow : isBlockedAbove) = true;
        }
        return isBlockedBelow && isBlockedAbove;
    }

    // Sign is the way back: the direction given here for a car and sign yields the same sign
    // again, which lets a replay repeat the solver's swipes.
    FieldDirection Direction(size_t i, int sign) const {
        if (_Cars[i].isHorizontal) return sign > 0 ? FieldDirection::Right : FieldDirection::Left;
        return sign > 0 ? FieldDirection::Down : FieldDirection::Up;  // rows count downwards
    }
    static int Sign(FieldDirection direction) {
        return direction == FieldDirection::Right || direction == FieldDirection::Down ? 1 : -1;
    }
    bool IsHorizontal(size_t i) const { return _Cars[i].isHorizontal; }

private:
    // Row by row, with no range check: cells of cars and obstacles must lie inside the field.
    size_t Index(glm::ivec2 cell) const { return static_cast<size_t>(cell.y * _Size.x + cell.x); }

    // A car wider than one cell is stopped if any cell across its width is taken, not only the
    // first.
    bool IsSliceTaken(const SolverCar& car, int along, const std::vector<bool>& taken) const {
        for (int k = 0; k < car.width; ++k) {
            const glm::ivec2 cell =
                car.isHorizontal ? glm::ivec2(along, car.lane + k) : glm::ivec2(car.lane + k, along);
            if (taken[Index(cell)]) return true;
        }
        return false;
    }

    void Mark(const SolverCar& car, int position, std::vector<bool>& taken, bool value) const {
        for (int a = 0; a < car.length; ++a) {
            for (int k = 0; k < car.width; ++k) {
                const glm::ivec2 cell = car.isHorizontal ? glm::ivec2(position + a, car.lane + k)
                                                         : glm::ivec2(car.lane + k, position + a);
                taken[Index(cell)] = value;
            }
        }
    }

    glm::ivec2 _Size;
    std::vector<bool> _Walls;
    std::vector<SolverCar> _Cars;
};

// Also the search's estimate: a swipe lowers it by at most one, so it never exceeds the swipes
// still needed.
int CarsLeft(const std::string& state) {
    return static_cast<int>(std::count_if(state.begin(), state.end(), [](char c) { return c != kGone; }));
}

// The parent is an index into the node vector, not a pointer, because the vector moves its nodes
// as it grows. The start node has -1, which ends the walk back.
struct SearchNode {
    std::string state;
    int cost = 0;
    int parent = -1;
    LevelSwipe swipe;
};

}  // namespace

ParkingSolution SolveParkingLevel(const Level& level, int64_t maxStates) {
    const SolverBoard board(level);
    ParkingSolution solution;
    // One walled-in car makes the level unsolvable, so the result comes back unsolved, not cut,
    // with no states visited, sparing a search through all positions of the other cars.
    for (size_t car = 0; car < level.movableObjects.size(); ++car)
        if (board.IsWalledIn(car)) return solution;
    std::vector<SearchNode> nodes;
    std::unordered_map<std::string, int> known;
    // Entries: (estimate of the total, minus the cost so far, node); smallest first, deeper first.
    using Entry = std::tuple<int, int, int>;
    // With three cars the start has estimate 3. A swipe that takes a car off gives 1 + 2 = 3, a
    // repositioning one 1 + 3 = 4, so departures are tried first. Among equal estimates the
    // negated cost puts the deeper node on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    nodes.push_back({board.StartState(), 0, -1, {}});
    known.emplace(nodes[0].state, 0);
    open.emplace(CarsLeft(nodes[0].state), 0, 0);
    std::vector<bool> taken;
    while (!open.empty()) {
        const auto [estimate, negativeCost, index] = open.top();
        open.pop();
        // The queue can't change an entry in place, so a cheaper way adds a second one. The older
        // entry no longer matches the node's cost and is dropped here.
        if (-negativeCost != nodes[static_cast<size_t>(index)].cost)
            continue;  // a shorter way was found since
        // A copy, not a reference: the push_back below may move the nodes while this state is
        // still in use.
        const std::string state = nodes[static_cast<size_t>(index)].state;
        const int cost = nodes[static_cast<size_t>(index)].cost;
        // Tested when a node is taken from the queue, not when it is found, since only then is no
        // open entry's estimate lower. A level without cars is solved here with 0 swipes.
        if (CarsLeft(state) == 0) {
            solution.isSolved = true;
            solution.minimumSwipes = cost;
            for (int at = index; nodes[static_cast<size_t>(at)].parent >= 0;
                 at = nodes[static_cast<size_t>(at)].parent)
                solution.swipes.push_back(nodes[static_cast<size_t>(at)].swipe);
            // The walk goes from the last swipe back to the start, so the list has to be turned
            // round.
            std::reverse(solution.swipes.begin(), solution.swipes.end());
            break;
        }
        // Counts states that are expanded. With a limit of 10, the eleventh stops the search, and
        // isCut tells that apart from a search that ran dry and so proved there is no solution.
        if (++solution.statesVisited > maxStates) {
            solution.isCut = true;
            break;
        }
        board.Fill(state, taken);
        for (size_t car = 0; car < state.size(); ++car) {
            for (int sign : {-1, 1}) {
                const SlideResult slide = board.Slide(state, car, sign, taken);
                if (!slide.isMoved) continue;
                std::string next = state;
                next[car] = static_cast<char>(slide.position);
                // Stores the index the node is about to get. The map copies `next`, so the string
                // can still be moved into the node; for a known state the old index stays.
                const auto [it, isNew] = known.emplace(next, static_cast<int>(nodes.size()));
                if (!isNew && nodes[static_cast<size_t>(it->second)].cost <= cost + 1) continue;
                const LevelSwipe swipe{static_cast<int>(car), board.Direction(car, sign)};
                if (isNew) {
                    nodes.push_back({std::move(next), cost + 1, index, swipe});
                } else {
                    // A known state reached in fewer swipes keeps its index but gets the new cost,
                    // parent and swipe together, so the path walked back matches the cost.
                    nodes[static_cast<size_t>(it->second)].cost = cost + 1;
                    nodes[static_cast<size_t>(it->second)].parent = index;
                    nodes[static_cast<size_t>(it->second)].swipe = swipe;
                }
                const int target = it->second;
                open.emplace(cost + 1 + CarsLeft(nodes[static_cast<size_t>(target)].state), -(cost + 1),
                             target);
            }
        }
    }
    return solution;
}

// Stops at the first bad swipe, counted from 0 in the message. `error` is left untouched on
// success.
bool ReplayParkingSwipes(const Level& level, const std::vector<LevelSwipe>& swipes, std::string& error) {
    const SolverBoard board(level);
    std::string state = board.StartState();
    std::vector<bool> taken;
    for (size_t i = 0; i < swipes.size(); ++i) {
        const LevelSwipe& swipe = swipes[i];
        if (swipe.carId < 0 || swipe.carId >= board.CarCount()) {
            error = fmt::format("swipe {} names car {}, which is not on the level", i, swipe.carId);
            return false;
        }
        const auto car = static_cast<size_t>(swipe.carId);
        const bool isAcross =
            swipe.direction == FieldDirection::Left || swipe.direction == FieldDirection::Right;
        if (isAcross != board.IsHorizontal(car)) {
            error = fmt::format("swipe {} drives car {} across its own axis", i, swipe.carId);
            return false;
        }
        board.Fill(state, taken);
        const SlideResult slide = board.Slide(state, car, SolverBoard::Sign(swipe.direction), taken);
        // Also catches a swipe of a car that has already left, since Slide reports no move for it.
        if (!slide.isMoved) {
            error = fmt::format("swipe {} does not move car {}", i, swipe.carId);
            return false;
        }
        state[car] = static_cast<char>(slide.position);
    }
    if (CarsLeft(state) != 0) {
        error = fmt::format("{} cars are still on the field after the last swipe", CarsLeft(state));
        return false;
    }
    return true;
}

int CountFreeCars(const Level& level) {
    const SolverBoard board(level);
    const std::string state = board.StartState();
    std::vector<bool> taken;
    board.Fill(state, taken);
    int free = 0;
    for (size_t car = 0; car < state.size(); ++car) {
        for (int sign : {-1, 1}) {
            const SlideResult slide = board.Slide(state, car, sign, taken);
            // A car that only slides within the field doesn't count, and the break keeps a car
            // with both ways open from being counted twice.
            if (slide.isMoved && slide.position == kGone) {
                ++free;
                break;
            }
        }
    }
    return free;
}

int CountClearingRounds(const Level& level) {
    const SolverBoard board(level);
    std::string state = board.StartState();
    std::vector<bool> taken;
    int rounds = 0;
    while (CarsLeft(state) > 0) {
        board.Fill(state, taken);
        // Leaving cars are gathered first and removed after the loop, so a car freed in this round
        // waits for the next. If A blocks B and B blocks C, that makes 3 rounds, not 1.
        std::vector<size_t> leaving;
        for (size_t car = 0; car < state.size(); ++car) {
            for (int sign : {-1, 1}) {
                const SlideResult slide = board.Slide(state, car, sign, taken);
                if (slide.isMoved && slide.position == kGone) {
                    leaving.push_back(car);
                    break;
                }
            }
        }
        // Each round must remove a car or end here, so the loop can't run forever. A level without
        // cars also gives 0.
        if (leaving.empty()) return 0;
        for (size_t car : leaving) state[car] = static_cast<char>(kGone);
        ++rounds;
    }
    return rounds;
}

}  // namespace mm
