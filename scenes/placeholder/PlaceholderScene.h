#pragma once
// A scene whose game mode is not built yet: it says so and returns to the merge game.

#include <string>

namespace mm {

void BuildPlaceholderScene(const std::string& title);

}  // namespace mm
