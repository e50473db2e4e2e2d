#pragma once
// The loading screen: a full-screen panel with the game's name and a turning arc, faded by the
// LoadingManager that sits on it.

namespace mm {

class GameObject;

// Built hidden; the LoadingManager shows it when a load starts.
GameObject* BuildLoadingScreen();

}  // namespace mm
