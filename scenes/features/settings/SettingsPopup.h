#pragma once
// The settings popup (sound and music switches, the language flag) and the language popup (one
// flag per language) of the merge scene, with SettingManager, UISettingManager and
// UILanguageManager.

namespace mm {

class GameObject;
class Transform;
struct HudLinks;

// Builds the settings popup (closed) under `canvasRoot`; returns the object holding the manager
// and the view. Needs the game data installed.
GameObject* BuildSettingsPopup(Transform* canvasRoot);

// Builds the language popup (closed) under `canvasRoot`; returns its holder. Needs the game data
// installed and ApplicationLanguage awake (it makes one flag per language it offers).
GameObject* BuildLanguagePopup(Transform* canvasRoot);

// Points the HUD's settings button at the settings popup.
void LinkSettingsPopup(HudLinks& links);

}  // namespace mm
