#pragma once
// The game's build list and start-up: every scene in build-index order with the builder of its
// content, and what runs once before the first scene loads.

#include <string>

namespace mm {

// Build indices: 0 "Scene-Init", 1 "Scene-Dev", 2 "Scene-Loading", 3..103 the path-drawing
// levels, then "Game" (the parking puzzle), "Scene-Empty", "game", and the engine's "Demo".
void RegisterScenes();
constexpr int kFirstPathLevelIndex = 3;
constexpr int kPathLevelCount = 101;

// The loading work of the merge scene, which every start of the game leads into after the start
// scene; run beside the main thread as early as it can start (see BuildSettings::Preload).
void PreloadStartingScenes();

// Loads the data tables and the player record and applies the start-scene rule to
// `sceneAboutToLoad`. False, with one line in `error`, when the tables are unusable.
bool StartGame(std::string& sceneAboutToLoad, std::string& error);

}  // namespace mm
