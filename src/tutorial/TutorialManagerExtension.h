#pragma once
// TutorialManagerExtension: how the game talks to the tutorial. Without a TutorialManager every
// call but IsTutorialCompleted logs "[Tutorial Manager] Tutorial is null." and does nothing.
// `caller` only names the asking component (may be null).

#include "src/tutorial/TutorialManager.h"

namespace mm {

class Component;
struct BoardHooks;

class TutorialManagerExtension {
public:
    using TutorialId = TutorialEnums::TutorialId;

    static void ExecuteTutorial(const Component* caller, TutorialId id);
    // Answers from the player record, with or without a manager.
    static bool IsTutorialCompleted(const Component* caller, TutorialId id);
    // Saves first, then sets the manager's IsPostCompleted.
    static void SetStateTutorial(const Component* caller, TutorialId id, bool isCompleted);
    static void PostCompletedTutorial(const Component* caller, TutorialId id);
    static void PostTapAnyWhere(const Component* caller);

    // The board's tutorial calls: a tap, "how to play" done, start "how to play".
    static void FillBoardHooks(BoardHooks& hooks);

private:
    static TutorialManager* Manager();
};

}  // namespace mm
