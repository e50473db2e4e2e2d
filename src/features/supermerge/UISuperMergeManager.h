/*
 * Declares a view that holds references to its widgets and keeps no open flag or picture of its
 * own; IsOpen and CarPicture read the widgets instead. Bind comes first, since the other methods
 * do nothing useful with unset references.
 */
#pragma once
// UISuperMergeManager: the super-merge popup — the two cars about to merge and what an
// advertisement turns them into.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/data/Picture.h"

namespace mm {

class GameObject;
class Text;
class UICarPicture;

class UISuperMergeManager : public Component {
public:
    // A part may stay null: the methods test each reference before using it and skip what is
    // absent.
    struct Parts {
        GameObject* root = nullptr;
        GameObject* icon = nullptr;
        UICarPicture* left = nullptr;
        UICarPicture* right = nullptr;
        Text* superMerge = nullptr;
        Text* watchAds = nullptr;
        Text* free = nullptr;
    };
    void Bind(const Parts& parts);

    void Init(const Picture& _curCarSprite);
    void EnableHud();
    void DisableHud();

    bool IsOpen() const;
    const Picture& CarPicture() const;
    bool WantsUpdate() const override { return false; }

private:
    Ref<GameObject> _TransformMergeHud;
    Ref<GameObject> _IconItem;
    Ref<UICarPicture> _curItemLeft;
    Ref<UICarPicture> _curItemRight;
    Ref<Text> _LabelSuperMerge;
    Ref<Text> _label_WatchAds;
    Ref<Text> _label_free;
};

}  // namespace mm
