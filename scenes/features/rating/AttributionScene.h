#pragma once
// The merge scene's attribution manager.

namespace mm {

class GameObject;

// The attribution manager, a root object kept for the whole process (it starts the services
// once). Also connects the board's milestone calls (BoardHooks AnalyticsLevelUp, LogCarLevel).
GameObject* BuildFireEventManager();

}  // namespace mm
