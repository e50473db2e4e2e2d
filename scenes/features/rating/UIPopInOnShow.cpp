/*
 * Plays the pop-in on the card whenever the component is enabled, if one is set.
 */
#include "scenes/features/rating/UIPopInOnShow.h"

#include "engine/core/GameObject.h"
#include "src/features/message/PopIn.h"

namespace mm {

void UIPopInOnShow::OnEnable() {
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
}

}  // namespace mm
