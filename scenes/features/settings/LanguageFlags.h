#pragma once
// The flag pictures of the interface languages, drawn from flat shapes.

#include "src/data/Picture.h"

namespace mm {

class GameObject;

// Replaces the "Flag" child of `target` with the flag of `picture` ("flag_en", "flag_fr", ...)
// inset by `inset` units; an unknown key leaves no flag.
void ShowLanguageFlag(GameObject* target, const Picture& picture, float inset = 8);

}  // namespace mm
