/*
 * Creates the merge scene's managers as children of one "Managers" object, one component per
 * child, and then a sound register filled from the assets' sounds folder. The managers are added
 * in the listed order, with the register last, after the SoundManager.
 */
#include "scenes/dev/DevScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "src/features/message/MessageManager.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundRegister.h"
#include "src/startup/ApplicationManager.h"

namespace mm {
namespace {

// Managers sit on one object each, named after them, as a designer would lay them out.
template <class T>
T* AddManager(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

void BuildDevScene() {
    Transform* managers = GameObject::Create("Managers")->GetTransform();
    AddManager<ActionEventDispatcher>("Action Event Dispatcher", managers);
    AddManager<TimeManager>("Time Manager", managers);
    AddManager<ApplicationLanguage>("Application Language", managers);
    AddManager<ApplicationManager>("Application Manager", managers);
    AddManager<MessageManager>("Message Manager", managers);
    AddManager<PoolManager>("Pool Manager", managers);
    AddManager<SoundManager>("Sound Manager", managers);

    GameObject* sounds = GameObject::Create("Sound Register", managers);
    // Held inactive while the component is added and its items are loaded, so the register wakes
    // with its list already filled. Activating it earlier would run its start-up on an empty list.
    sounds->SetActive(false);
    sounds->AddComponent<SoundRegister>()->LoadItems(Application::AssetsPath() + "/sounds");
    sounds->SetActive(true);
}

}  // namespace mm
