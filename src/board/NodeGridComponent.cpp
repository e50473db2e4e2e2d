/*
 * Shows a cell's state by switching its child objects on and off. Awake must run first, since the
 * other methods use those children without a check. SetInfo, SetState and the icon-back calls
 * store what EnableOutline later tests.
 */
#include "src/board/NodeGridComponent.h"

namespace mm {

void NodeGridComponent::Awake() {
    if (!_SpriteRendererIcon) _SpriteRendererIcon = CreateBoardPicture("IconItem", GetTransform());
    if (!_TransformIconBack)
        _TransformIconBack = GameObject::Create("IconBack", GetTransform())->GetTransform();
    if (!_TransformOutlineSelect)
        _TransformOutlineSelect = GameObject::Create("OutlineSelect", GetTransform())->GetTransform();
    _TransformOutlineSelect->GetGameObject()->SetActive(false);
}

void NodeGridComponent::EnableIconItem(int level) {
    const Picture& picture = _ItemNodeImage ? _ItemNodeImage->GetSpriteWithLevel(level) : NoPicture();
    _SpriteRendererIcon->sprite = picture;
    // An empty picture hides the icon instead of leaving the previous car's on show.
    _SpriteRendererIcon->SetShown(!picture.empty());
}

void NodeGridComponent::DisableIconItem() {
    _SpriteRendererIcon->SetShown(false);
}

void NodeGridComponent::EnableIconBack() {
    _TransformIconBack->GetGameObject()->SetActive(true);
    _IsBusy = true;
}

void NodeGridComponent::DisableIconBack() {
    _TransformIconBack->GetGameObject()->SetActive(false);
    _IsBusy = false;
}

void NodeGridComponent::EnableOutline(int instanceId, int level) {
    // A free, active cell holding id 7 at level 3 lights up for (9, 3), but not for (7, 3), which
    // is its own car.
    if (_Level == level && _InstanceId != instanceId && !_IsBusy && _IsActive)
        _TransformOutlineSelect->GetGameObject()->SetActive(true);
}

void NodeGridComponent::DisableOutline() {
    _TransformOutlineSelect->GetGameObject()->SetActive(false);
}

void NodeGridComponent::SetInfo(int instanceId, int level) {
    _InstanceId = instanceId;
    _Level = level;
}

}  // namespace mm
