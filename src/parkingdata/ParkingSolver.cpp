#include "src/parkingdata/ParkingSolver.h"

#include "src/parkingdata/MovableObject.h"
#include "src/parkingdata/Obstacle.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mm {

namespace {

using Orvane::FieldDirection;
using Orvane::Level;
using Orvane::LevelSwipe;

using CellMask = unsigned __int128;  // one bit per cell, row by row
constexpr int kMaxCells = 128;
constexpr int kMaxCars = 32;
constexpr int kMaxAxis = 15;  // a car's stored position fits in four bits

// A position packed four bits per car: the search's key.
struct PackedPosition {
    uint64_t low = 0, high = 0;

    int Get(int car) const {
        const uint64_t word = car < 16 ? low : high;
        return static_cast<int>((word >> (4 * (car & 15))) & 15);
    }
    void Set(int car, int value) {
        uint64_t& word = car < 16 ? low : high;
        const int shift = 4 * (car & 15);
        word = (word & ~(uint64_t{15} << shift)) | (static_cast<uint64_t>(value) << shift);
    }
    bool operator==(const PackedPosition&) const = default;
};

uint64_t Hash(const PackedPosition& key) {
    uint64_t x = key.low ^ (key.high * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x;
}

// Open addressing from a position to its node index; grows at half load.
class PositionTable {
public:
    PositionTable() { Resize(1 << 12); }

    // The index stored for `key`, or -1 after storing `index` for it.
    int32_t FindOrInsert(const PackedPosition& key, int32_t index) {
        if (2 * (_Count + 1) > _Slots.size()) Resize(_Slots.size() * 2);
        for (size_t at = Hash(key) & _Mask;; at = (at + 1) & _Mask) {
            Slot& slot = _Slots[at];
            if (slot.index < 0) {
                slot = {key, index};
                ++_Count;
                return -1;
            }
            if (slot.key == key) return slot.index;
        }
    }
    size_t Bytes() const { return _Slots.capacity() * sizeof(Slot); }
    int32_t Find(const PackedPosition& key) const {
        for (size_t at = Hash(key) & _Mask;; at = (at + 1) & _Mask) {
            const Slot& slot = _Slots[at];
            if (slot.index < 0) return -1;
            if (slot.key == key) return slot.index;
        }
    }

private:
    struct Slot {
        PackedPosition key;
        int32_t index = -1;
    };
    void Resize(size_t size) {
        std::vector<Slot> old = std::move(_Slots);
        _Slots.assign(size, Slot{});
        _Mask = size - 1;
        _Count = 0;
        for (const Slot& slot : old)
            if (slot.index >= 0) FindOrInsert(slot.key, slot.index);
    }
    std::vector<Slot> _Slots;
    size_t _Mask = 0;
    size_t _Count = 0;
};

struct SolverCar {
    bool isHorizontal = false;  // drives along x (columns); else along y (rows)
    int length = 2;
    int axisLength = 0;
    int start = 0;                    // first cell along the axis at the start
    std::vector<CellMask> footprint;  // by first cell along the axis
    std::vector<CellMask> slice;      // the cells across the car at each step along the axis
};

// One swipe that moves a car, with where it ends (0: it left).
struct Move {
    int car = 0;
    int sign = 1;  // +1: towards the higher column or row
    int position = 0;
    bool isGateClosed = false;
};

}  // namespace

struct ParkingSolver::Rules {
    glm::ivec2 size{0};
    bool isSupported = false;
    CellMask walls = 0;
    CellMask gates = 0;
    std::vector<SolverCar> cars;

    explicit Rules(const Level& level) : size(level.size) {
        isSupported = size.x * size.y <= kMaxCells && size.x <= kMaxAxis && size.y <= kMaxAxis &&
                      level.movableObjects.size() <= static_cast<size_t>(kMaxCars);
        if (!isSupported) return;
        for (const auto& obstacle : level.obstacles) {
            for (glm::ivec2 cell :
                 obstacle.element->fieldElement.GetGridCells(obstacle.position, obstacle.angle))
                (obstacle.element->isMoving ? gates : walls) |= Bit(cell);
        }
        for (const auto& data : level.movableObjects) {
            const auto cells = data.element->fieldElement.GetGridCells(data.position, data.angle);
            glm::ivec2 low = cells.front(), high = cells.front();
            for (glm::ivec2 c : cells) {
                low = glm::min(low, c);
                high = glm::max(high, c);
            }
            SolverCar car;
            car.isHorizontal = data.angle % 180 != 0;
            const int along = car.isHorizontal ? 0 : 1;
            const int across = 1 - along;
            car.length = high[along] - low[along] + 1;
            car.axisLength = size[along];
            car.start = low[along];
            for (int step = 0; step < car.axisLength; ++step) {
                CellMask cells = 0;
                for (int k = low[across]; k <= high[across]; ++k) {
                    glm::ivec2 cell;
                    cell[along] = step;
                    cell[across] = k;
                    cells |= Bit(cell);
                }
                car.slice.push_back(cells);
            }
            for (int first = 0; first + car.length <= car.axisLength; ++first) {
                CellMask cells = 0;
                for (int a = 0; a < car.length; ++a) cells |= car.slice[static_cast<size_t>(first + a)];
                car.footprint.push_back(cells);
            }
            cars.push_back(std::move(car));
        }
    }

    CellMask Bit(glm::ivec2 cell) const { return CellMask{1} << (cell.y * size.x + cell.x); }
    int CarCount() const { return static_cast<int>(cars.size()); }

    CellMask Occupied(const PackedPosition& position) const {
        CellMask taken = walls;
        for (int i = 0; i < CarCount(); ++i) {
            const int stored = position.Get(i);
            if (stored != 0) taken |= cars[static_cast<size_t>(i)].footprint[static_cast<size_t>(stored - 1)];
        }
        return taken;
    }

    // Calls `use(Move)` for every swipe of car `i` towards `sign` that moves it: the slide to the
    // first thing it touches (or off the field), and a stop in front of each gate on the way.
    template <class Use>
    void ForEachSlide(const PackedPosition& position, CellMask taken, int i, int sign, Use&& use) const {
        const SolverCar& car = cars[static_cast<size_t>(i)];
        const int first = position.Get(i) - 1;
        for (int moved = 0;; ++moved) {
            const int next = sign > 0 ? first + car.length + moved : first - 1 - moved;
            if (next < 0 || next >= car.axisLength) {
                use(Move{i, sign, 0, false});
                return;
            }
            const CellMask cells = car.slice[static_cast<size_t>(next)];
            if (cells & taken) {
                if (moved > 0) use(Move{i, sign, first + sign * moved + 1, false});
                return;
            }
            if ((cells & gates) && moved > 0) use(Move{i, sign, first + sign * moved + 1, true});
        }
    }

    template <class Use>
    void ForEachMove(const PackedPosition& position, Use&& use) const {
        const CellMask taken = Occupied(position);
        for (int i = 0; i < CarCount(); ++i) {
            if (position.Get(i) == 0) continue;
            for (int sign : {-1, 1}) ForEachSlide(position, taken, i, sign, use);
        }
    }

    PackedPosition Start() const {
        PackedPosition position;
        for (int i = 0; i < CarCount(); ++i) position.Set(i, cars[static_cast<size_t>(i)].start + 1);
        return position;
    }

    std::optional<PackedPosition> Pack(const ParkingPosition& position) const {
        if (position.size() != cars.size()) return std::nullopt;
        PackedPosition packed;
        for (int i = 0; i < CarCount(); ++i) {
            const int stored = position[static_cast<size_t>(i)];
            if (stored > static_cast<int>(cars[static_cast<size_t>(i)].footprint.size())) return std::nullopt;
            packed.Set(i, stored);
        }
        return packed;
    }

    ParkingPosition Unpack(const PackedPosition& packed) const {
        ParkingPosition position(cars.size());
        for (int i = 0; i < CarCount(); ++i)
            position[static_cast<size_t>(i)] = static_cast<uint8_t>(packed.Get(i));
        return position;
    }

    LevelSwipe SwipeOf(const Move& move) const {
        FieldDirection direction;
        if (cars[static_cast<size_t>(move.car)].isHorizontal)
            direction = move.sign > 0 ? FieldDirection::Right : FieldDirection::Left;
        else
            direction = move.sign > 0 ? FieldDirection::Down : FieldDirection::Up;  // rows count downwards
        return {move.car, direction, move.isGateClosed};
    }

    // True when some cars can provably never leave, whatever is swiped: each of them is boxed in
    // along its axis by fixed obstacles and by cells that another boxed car covers wherever it
    // stands in its own box. Found from all cars by letting each car's box grow until it is
    // stopped, and dropping cars whose box reaches the field's edge (they might drive off), until
    // nothing changes. Cars outside the boxed set count as gone and gates as open, so the answer
    // errs towards "not locked". Cheap: a locked field is a dead end known without a search.
    bool IsLocked(const PackedPosition& position) const {
        struct Box {
            int low, high;  // first cell along the axis: the range the car may stand in
        };
        std::array<Box, kMaxCars> boxes{};
        uint32_t boxed = 0;
        for (int i = 0; i < CarCount(); ++i) {
            const int stored = position.Get(i);
            if (stored == 0) continue;
            boxes[static_cast<size_t>(i)] = {stored - 1, stored - 1};
            boxed |= uint32_t{1} << i;
        }
        // The cells a boxed car covers wherever in its box it stands.
        auto alwaysCovered = [&](int i) {
            const SolverCar& car = cars[static_cast<size_t>(i)];
            const Box& box = boxes[static_cast<size_t>(i)];
            return car.footprint[static_cast<size_t>(box.low)] & car.footprint[static_cast<size_t>(box.high)];
        };
        for (bool isChanged = true; isChanged && boxed != 0;) {
            isChanged = false;
            CellMask blocked = walls;
            for (int i = 0; i < CarCount(); ++i)
                if (boxed >> i & 1) blocked |= alwaysCovered(i);
            for (int i = 0; i < CarCount(); ++i) {
                if (!(boxed >> i & 1)) continue;
                const SolverCar& car = cars[static_cast<size_t>(i)];
                Box& box = boxes[static_cast<size_t>(i)];
                // A car's own covered cells lie inside its box, so they never stop it growing.
                const Box before = box;
                while (box.low > 0 && !(car.slice[static_cast<size_t>(box.low - 1)] & blocked)) --box.low;
                while (box.high + car.length < car.axisLength &&
                       !(car.slice[static_cast<size_t>(box.high + car.length)] & blocked))
                    ++box.high;
                // A box that reaches the edge lets the car drive off.
                const bool isFree = box.low == 0 || box.high + car.length == car.axisLength;
                if (isFree) boxed &= ~(uint32_t{1} << i);
                isChanged |= isFree || box.low != before.low || box.high != before.high;
            }
        }
        return boxed != 0;
    }

    static int CarsLeft(const PackedPosition& position, int count) {
        int left = 0;
        for (int i = 0; i < count; ++i) left += position.Get(i) != 0;
        return left;
    }

    // The position after `swipe`, or none when it does not move its car.
    std::optional<PackedPosition> Apply(const PackedPosition& position, const LevelSwipe& swipe) const {
        if (swipe.carId < 0 || swipe.carId >= CarCount() || position.Get(swipe.carId) == 0)
            return std::nullopt;
        const bool isAcross =
            swipe.direction == FieldDirection::Left || swipe.direction == FieldDirection::Right;
        if (isAcross != cars[static_cast<size_t>(swipe.carId)].isHorizontal) return std::nullopt;
        const int sign =
            swipe.direction == FieldDirection::Right || swipe.direction == FieldDirection::Down ? 1 : -1;
        // A closed gate stops the car at the first gate on its way; open ones let it slide on.
        std::optional<Move> chosen;
        ForEachSlide(position, Occupied(position), swipe.carId, sign, [&](const Move& move) {
            if (swipe.isGateClosed ? (move.isGateClosed && !chosen) : !move.isGateClosed) chosen = move;
        });
        if (!chosen) return std::nullopt;
        PackedPosition next = position;
        next.Set(chosen->car, chosen->position);
        return next;
    }
};

ParkingSolver::ParkingSolver(const Level& level) : _Rules(std::make_unique<Rules>(level)) {}
ParkingSolver::~ParkingSolver() = default;

bool ParkingSolver::IsSupported() const {
    return _Rules->isSupported;
}

ParkingPosition ParkingSolver::StartPosition() const {
    return _Rules->Unpack(_Rules->Start());
}

std::optional<ParkingPosition> ParkingSolver::Apply(const ParkingPosition& position,
                                                    const LevelSwipe& swipe) const {
    if (!IsSupported()) return std::nullopt;
    const auto packed = _Rules->Pack(position);
    if (!packed) return std::nullopt;
    const auto next = _Rules->Apply(*packed, swipe);
    if (!next) return std::nullopt;
    return _Rules->Unpack(*next);
}

bool ParkingSolver::IsLocked(const ParkingPosition& position) const {
    const auto packed = IsSupported() ? _Rules->Pack(position) : std::nullopt;
    return packed && _Rules->IsLocked(*packed);
}

ParkingSolution ParkingSolver::Solve(const ParkingPosition& from, int64_t maxStates) const {
    ParkingSolution solution;
    const Rules& rules = *_Rules;
    const auto start = rules.isSupported ? rules.Pack(from) : std::nullopt;
    if (!start) return solution;
    const int carCount = rules.CarCount();

    struct Node {
        PackedPosition position;
        int32_t parent = -1;
        int16_t cost = 0;
        bool isExpanded = false;
        Move move;
    };
    std::vector<Node> nodes;
    PositionTable known;
    // Open nodes by their estimate of the whole way (cost + cars left); last in, first out
    // within a bucket, so the search dives deep first among equals.
    std::vector<std::vector<int32_t>> open;
    auto push = [&](int32_t index) {
        const Node& node = nodes[static_cast<size_t>(index)];
        const size_t estimate = static_cast<size_t>(node.cost + Rules::CarsLeft(node.position, carCount));
        if (open.size() <= estimate) open.resize(estimate + 1);
        open[estimate].push_back(index);
    };
    auto measure = [&] {
        size_t bytes = nodes.capacity() * sizeof(Node) + known.Bytes();
        for (const auto& bucket : open) bytes += bucket.capacity() * sizeof(int32_t);
        solution.bytesUsed = static_cast<int64_t>(bytes);
    };
    auto finish = [&](int32_t index) {
        measure();
        solution.isSolved = true;
        solution.minimumSwipes = nodes[static_cast<size_t>(index)].cost;
        for (int32_t at = index; nodes[static_cast<size_t>(at)].parent >= 0;
             at = nodes[static_cast<size_t>(at)].parent)
            solution.swipes.push_back(rules.SwipeOf(nodes[static_cast<size_t>(at)].move));
        std::reverse(solution.swipes.begin(), solution.swipes.end());
    };

    // A swipe never locks cars that were not locked before it (a car only slides within its box,
    // and a car outside the locked set counts as gone), so the start settles it for the search.
    if (rules.IsLocked(*start)) {
        measure();
        return solution;
    }
    nodes.push_back({*start, -1, 0, false, {}});
    known.FindOrInsert(*start, 0);
    if (Rules::CarsLeft(*start, carCount) == 0) {
        finish(0);
        return solution;
    }
    push(0);
    for (size_t bucket = 0; bucket < open.size(); ++bucket) {
        while (!open[bucket].empty()) {
            const int32_t index = open[bucket].back();
            open[bucket].pop_back();
            Node& node = nodes[static_cast<size_t>(index)];
            const size_t estimate = static_cast<size_t>(node.cost + Rules::CarsLeft(node.position, carCount));
            if (node.isExpanded || estimate != bucket) continue;  // a shorter way was found since
            node.isExpanded = true;
            if (++solution.statesVisited > maxStates) {
                solution.isCut = true;
                measure();
                return solution;
            }
            const PackedPosition position = node.position;
            const int16_t cost = static_cast<int16_t>(node.cost + 1);
            int32_t goal = -1;
            rules.ForEachMove(position, [&](const Move& move) {
                if (goal >= 0) return;
                PackedPosition next = position;
                next.Set(move.car, move.position);
                const int32_t fresh = static_cast<int32_t>(nodes.size());
                const int32_t found = known.FindOrInsert(next, fresh);
                int32_t target = found;
                if (found < 0) {
                    nodes.push_back({next, index, cost, false, move});
                    target = fresh;
                } else {
                    Node& old = nodes[static_cast<size_t>(found)];
                    if (old.isExpanded || old.cost <= cost) return;
                    old.cost = cost;
                    old.parent = index;
                    old.move = move;
                }
                // The last car leaving keeps the estimate, so the first empty field is a shortest way.
                if (Rules::CarsLeft(next, carCount) == 0)
                    goal = target;
                else
                    push(target);
            });
            if (goal >= 0) {
                finish(goal);
                return solution;
            }
        }
    }
    measure();
    return solution;
}

ParkingStateSpace ParkingSolver::Explore(int64_t maxStates) const {
    ParkingStateSpace space;
    const Rules& rules = *_Rules;
    if (!rules.isSupported) return space;
    std::vector<PackedPosition> positions{rules.Start()};
    std::vector<int32_t> successors;
    std::vector<size_t> firstSuccessor;  // per position, into `successors`
    PositionTable known;
    known.FindOrInsert(positions[0], 0);
    for (size_t at = 0; at < positions.size(); ++at) {
        if (static_cast<int64_t>(positions.size()) > maxStates) return space;
        firstSuccessor.push_back(successors.size());
        const PackedPosition position = positions[at];
        rules.ForEachMove(position, [&](const Move& move) {
            PackedPosition next = position;
            next.Set(move.car, move.position);
            const int32_t fresh = static_cast<int32_t>(positions.size());
            const int32_t found = known.FindOrInsert(next, fresh);
            if (found < 0) positions.push_back(next);
            successors.push_back(found < 0 ? fresh : found);
        });
    }
    firstSuccessor.push_back(successors.size());
    space.isComplete = true;
    space.positions = static_cast<int64_t>(positions.size());

    // The moves turned round, in one array: the positions one swipe before each position.
    std::vector<size_t> firstPredecessor(positions.size() + 1, 0);
    for (int32_t to : successors) ++firstPredecessor[static_cast<size_t>(to) + 1];
    for (size_t at = 1; at < firstPredecessor.size(); ++at) firstPredecessor[at] += firstPredecessor[at - 1];
    std::vector<int32_t> predecessors(successors.size());
    {
        std::vector<size_t> filled(firstPredecessor.begin(), firstPredecessor.end() - 1);
        for (size_t from = 0; from < positions.size(); ++from)
            for (size_t k = firstSuccessor[from]; k < firstSuccessor[from + 1]; ++k)
                predecessors[filled[static_cast<size_t>(successors[k])]++] = static_cast<int32_t>(from);
    }
    // Winnable positions and their fewest swipes, breadth first backwards from the empty field.
    std::vector<int16_t> swipesLeft(positions.size(), -1);
    std::vector<int32_t> frontier;
    const int32_t empty = known.Find(PackedPosition{});
    if (empty >= 0) {
        swipesLeft[static_cast<size_t>(empty)] = 0;
        frontier.push_back(empty);
    }
    int hardestExtra = -1;
    for (size_t at = 0; at < frontier.size(); ++at) {
        const size_t to = static_cast<size_t>(frontier[at]);
        const int swipes = swipesLeft[to];
        const int extra = swipes - Rules::CarsLeft(positions[to], rules.CarCount());
        // A car standing under an open gate cannot be where a level starts.
        const bool isUnderGate = (rules.Occupied(positions[to]) & rules.gates) != 0;
        if (!isUnderGate &&
            (extra > hardestExtra || (extra == hardestExtra && swipes > space.hardestSwipes))) {
            hardestExtra = extra;
            space.hardestSwipes = swipes;
            space.hardest = rules.Unpack(positions[to]);
        }
        for (size_t k = firstPredecessor[to]; k < firstPredecessor[to + 1]; ++k) {
            const int32_t from = predecessors[k];
            if (swipesLeft[static_cast<size_t>(from)] >= 0) continue;
            swipesLeft[static_cast<size_t>(from)] = static_cast<int16_t>(swipes + 1);
            frontier.push_back(from);
        }
    }
    const auto winnable = static_cast<int64_t>(frontier.size());
    space.deadEnds = space.positions - winnable;
    return space;
}

int ParkingSolver::DependencyDepth(const std::vector<LevelSwipe>& swipes) const {
    const Rules& rules = *_Rules;
    if (!rules.isSupported) return 0;
    struct Step {
        int car;
        CellMask left;   // cells the car had stood on
        CellMask swept;  // every cell it covered on the way
        int depth;
    };
    std::vector<Step> steps;
    PackedPosition position = rules.Start();
    int deepest = 0;
    for (const LevelSwipe& swipe : swipes) {
        const auto next = rules.Apply(position, swipe);
        if (!next) break;
        const SolverCar& car = rules.cars[static_cast<size_t>(swipe.carId)];
        const int from = position.Get(swipe.carId) - 1;
        const int stored = next->Get(swipe.carId);
        CellMask swept = 0;
        if (stored == 0) {
            const bool isForward =
                swipe.direction == FieldDirection::Right || swipe.direction == FieldDirection::Down;
            for (int step = isForward ? from : 0; step < (isForward ? car.axisLength : from + car.length);
                 ++step)
                swept |= car.slice[static_cast<size_t>(step)];
        } else {
            const int to = stored - 1;
            for (int first = std::min(from, to); first <= std::max(from, to); ++first)
                swept |= car.footprint[static_cast<size_t>(first)];
        }
        int depth = 1;
        for (const Step& earlier : steps)
            if (earlier.car == swipe.carId || (earlier.left & swept))
                depth = std::max(depth, earlier.depth + 1);
        steps.push_back({swipe.carId, car.footprint[static_cast<size_t>(from)], swept, depth});
        deepest = std::max(deepest, depth);
        position = *next;
    }
    return deepest;
}

ParkingSolution SolveParkingLevel(const Level& level, int64_t maxStates) {
    const ParkingSolver solver(level);
    return solver.Solve(solver.StartPosition(), maxStates);
}

bool ReplayParkingSwipes(const Level& level, const std::vector<LevelSwipe>& swipes, std::string& error) {
    const ParkingSolver solver(level);
    ParkingPosition position = solver.StartPosition();
    for (size_t i = 0; i < swipes.size(); ++i) {
        const LevelSwipe& swipe = swipes[i];
        if (swipe.carId < 0 || swipe.carId >= static_cast<int>(position.size())) {
            error = fmt::format("swipe {} names car {}, which is not on the level", i, swipe.carId);
            return false;
        }
        const bool isAcross =
            swipe.direction == FieldDirection::Left || swipe.direction == FieldDirection::Right;
        const bool isHorizontal = level.movableObjects[static_cast<size_t>(swipe.carId)].angle % 180 != 0;
        if (isAcross != isHorizontal) {
            error = fmt::format("swipe {} drives car {} across its own axis", i, swipe.carId);
            return false;
        }
        const auto next = solver.Apply(position, swipe);
        if (!next) {
            error = fmt::format("swipe {} does not move car {}", i, swipe.carId);
            return false;
        }
        position = *next;
    }
    const auto left = std::count_if(position.begin(), position.end(), [](uint8_t p) { return p != 0; });
    if (left != 0) {
        error = fmt::format("{} cars are still on the field after the last swipe", left);
        return false;
    }
    return true;
}

}  // namespace mm
