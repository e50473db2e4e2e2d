#include "src/parking/TutorialDatabase.h"

#include "src/parkingdata/Level.h"

namespace mm {

const TutorialInfo* TutorialDatabase::GetTutorial(const Orvane::Level& level) const {
    for (const TutorialInfo& tutorial : tutorials)
        if (tutorial.level == &level) return &tutorial;
    return nullptr;
}

TutorialInfo::SwipeDirection TutorialDatabase::DirectionOf(Orvane::FieldDirection direction) {
    using Direction = TutorialInfo::SwipeDirection;
    switch (direction) {
        case Orvane::FieldDirection::Left:
            return Direction::Left;
        case Orvane::FieldDirection::Up:
            return Direction::Top;
        case Orvane::FieldDirection::Right:
            return Direction::Right;
        case Orvane::FieldDirection::Down:
            break;
    }
    return Direction::Down;
}

TutorialInfo TutorialDatabase::FromSolution(const Orvane::Level& level) {
    TutorialInfo info;
    info.level = &level;
    for (const Orvane::LevelSwipe& swipe : level.solution)
        info.steps.push_back({swipe.carId, DirectionOf(swipe.direction)});
    return info;
}

}  // namespace mm
