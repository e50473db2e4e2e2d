#pragma once
// The merge scene's attribution manager.

namespace mm {

class GameObject;
class Transform;

// The attribution manager under `managers`, kept for the whole process (it starts the services
// once). Also connects the board's milestone calls (BoardHooks AnalyticsLevelUp, LogCarLevel).
GameObject* BuildFireEventManager(Transform* managers);

}  // namespace mm
