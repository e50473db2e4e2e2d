#pragma once
// The engine's demo scene: a few objects with lifecycle logging, a routine and a tween.

namespace mm {

void BuildDemoScene();

}  // namespace mm
