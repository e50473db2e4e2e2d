/*
 * Builds the settings that each of the four car classes hands to the PathCar constructor, so the
 * classes differ in data and not in behaviour. AddPathCar turns a slot number into the matching
 * component.
 */
#include "src/pathlevels/Cars.h"

#include "engine/core/GameObject.h"

namespace mm {

namespace {

PathCarSlot SlotOf(int number, float obstacleDelay) {
    PathCarSlot slot;
    slot.number = number;
    // Slot 3 gives "Car3Pos" and "Car3Endpos". PathCar compares these with the tag of what the
    // pointer's ray hits, so the scene's markers must be spelled exactly this way.
    slot.startTag = "Car" + std::to_string(number) + "Pos";
    slot.parkTag = "Car" + std::to_string(number) + "Endpos";
    slot.obstacleDelay = obstacleDelay;
    return slot;
}

PathCarSlot FirstSlot() {
    PathCarSlot slot = SlotOf(1, 0.5f);
    slot.isLoggingStart = slot.isLoggingPathClear = slot.isLoggingCollisions = true;
    return slot;
}

PathCarSlot FourthSlot() {
    PathCarSlot slot = SlotOf(4, 2);
    slot.isLoggingStart = slot.isLoggingResets = true;
    return slot;
}

}  // namespace

Car1::Car1() : PathCar(FirstSlot()) {}
Car2::Car2() : PathCar(SlotOf(2, 2)) {}
Car3::Car3() : PathCar(SlotOf(3, 2)) {}
Car4::Car4() : PathCar(FourthSlot()) {}

PathCar* AddPathCar(GameObject* object, int slot) {
    switch (slot) {
        case 1:
            return object->AddComponent<Car1>();
        case 2:
            return object->AddComponent<Car2>();
        case 3:
            return object->AddComponent<Car3>();
        case 4:
            return object->AddComponent<Car4>();
        default:
            return nullptr;
    }
}

}  // namespace mm
