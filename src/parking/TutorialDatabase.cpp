#include "src/parking/TutorialDatabase.h"

#include "src/parkingdata/Level.h"

namespace mm {

const TutorialInfo* TutorialDatabase::GetTutorial(const Orvane::Level& level) const {
    for (const TutorialInfo& tutorial : tutorials)
        if (tutorial.level == &level) return &tutorial;
    return nullptr;
}

TutorialInfo TutorialDatabase::FromSolution(const Orvane::Level& level) {
    using Direction = TutorialInfo::SwipeDirection;
    TutorialInfo info;
    info.level = &level;
    for (const Orvane::LevelSwipe& swipe : level.solution) {
        Direction direction = Direction::Top;
        switch (swipe.direction) {
            case Orvane::FieldDirection::Left:
                direction = Direction::Left;
                break;
            case Orvane::FieldDirection::Up:
                direction = Direction::Top;
                break;
            case Orvane::FieldDirection::Right:
                direction = Direction::Right;
                break;
            case Orvane::FieldDirection::Down:
                direction = Direction::Down;
                break;
        }
        info.steps.push_back({swipe.carId, direction});
    }
    return info;
}

}  // namespace mm
