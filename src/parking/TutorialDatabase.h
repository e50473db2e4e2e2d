#pragma once
// TutorialDatabase: the guided levels. Each tutorial belongs to one level (matched by identity)
// and scripts the swipes that the player makes, in order: which car and which way the finger goes.

#include <cstdint>
#include <optional>
#include <vector>

namespace mm {

namespace Orvane {
class Level;
class LevelDatabase;
enum class FieldDirection : int32_t;
enum class SettingsKey : int32_t;
}  // namespace Orvane

class TutorialInfo {
public:
    enum class SwipeDirection { Left = 0, Top = 1, Right = 2, Down = 3 };
    struct TutorialStep {
        int carId = 0;  // index in the level's cars (and in the spawner's list)
        SwipeDirection direction = SwipeDirection::Top;
        const char* tipKey = nullptr;  // a line of text shown while this step waits, if any
        int CarId() const { return carId; }
        SwipeDirection Direction() const { return direction; }
    };

    const Orvane::Level* level = nullptr;
    std::vector<TutorialStep> steps;
    // A tutorial shown once: this flag is set as its last swipe is made, and it shows no more.
    std::optional<Orvane::SettingsKey> seenKey;

    const Orvane::Level* Level() const { return level; }
    int StepsCount() const { return static_cast<int>(steps.size()); }
    const TutorialStep& GetStep(int index) const { return steps[static_cast<size_t>(index)]; }
};

class TutorialDatabase {
public:
    std::vector<TutorialInfo> tutorials;

    // The first tutorial of `level`, or null.
    const TutorialInfo* GetTutorial(const Orvane::Level& level) const;

    // The tutorial that walks the player through the level's recorded shortest solution.
    static TutorialInfo FromSolution(const Orvane::Level& level);
    // The first level with a gate that a swipe of its shortest solution drives through: its
    // solution walked up to that swipe, which tells the player to wait for the gate. Shown once.
    static std::optional<TutorialInfo> ForFirstGate(const Orvane::LevelDatabase& database);
    // The finger's way on the screen for a swipe that sends a car `direction` on the field.
    static TutorialInfo::SwipeDirection DirectionOf(Orvane::FieldDirection direction);
};

}  // namespace mm
