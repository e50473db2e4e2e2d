/*
 * Static entry points that look up the TutorialManager on each call and pass the request on, while
 * completion is read from and saved to PlayerData. FillBoardHooks offers three of these calls to
 * the board as plain callbacks.
 */
#include "src/tutorial/TutorialManagerExtension.h"

#include "engine/core/Log.h"
#include "src/board/BoardHooks.h"
#include "src/data/PlayerData.h"

namespace mm {

TutorialManager* TutorialManagerExtension::Manager() {
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) Log::Info("[Tutorial Manager] Tutorial is null.");
    return manager;
}

void TutorialManagerExtension::ExecuteTutorial(const Component*, TutorialId id) {
    if (TutorialManager* manager = Manager()) manager->ExecuteTutorial(id);
}

bool TutorialManagerExtension::IsTutorialCompleted(const Component*, TutorialId id) {
    return PlayerData::IsTutorialCompleted(static_cast<int>(id));
}

void TutorialManagerExtension::SetStateTutorial(const Component*, TutorialId id, bool isCompleted) {
    TutorialManager* manager = Manager();
    // Returns before the save, so without a manager the player record stays unchanged too.
    if (!manager) return;
    PlayerData::SaveTutorial(static_cast<int>(id), isCompleted);
    // The flag carries no id: it is set whichever tutorial is in progress.
    manager->SetStateCompleted(isCompleted);
}

void TutorialManagerExtension::PostCompletedTutorial(const Component*, TutorialId id) {
    if (TutorialManager* manager = Manager()) manager->PostCompleted(id);
}

void TutorialManagerExtension::PostTapAnyWhere(const Component*) {
    if (TutorialManager* manager = Manager()) manager->PostTapAnyWhere();
}

void TutorialManagerExtension::FillBoardHooks(BoardHooks& hooks) {
    // The lambdas capture nothing and find the manager when called, so the hooks can be filled
    // before it exists.
    hooks.PostTapAnyWhere = [] { PostTapAnyWhere(nullptr); };
    hooks.PostCompletedTutorialHowToPlayGame = [] {
        PostCompletedTutorial(nullptr, TutorialId::HowToPlayGame);
    };
    hooks.StartTutorialHowToPlayGame = [] { ExecuteTutorial(nullptr, TutorialId::HowToPlayGame); };
}

}  // namespace mm
