#pragma once
// EnvironmentWinPanel: the panel over a won field — "perfect", the coin counter that the falling
// coins fill, the tripled-reward button (pressed through its collider in the scene, layer 10)
// and the hint to tap anywhere to go on.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mm {

class BoxCollider;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;

namespace Orvane {
class Level;
}

// A button placed in the 3D scene: the touch handler sends it a submit when its collider is hit.
class WorldSpaceButton : public Component {
public:
    Event<> OnSubmit;
    void Submit() { OnSubmit.Invoke(); }
    bool WantsUpdate() const override { return false; }
};

class EnvironmentWinPanel : public Component {
public:
    Ref<Canvas> winCanvas;
    Ref<CanvasGroup> winCanvasGroup;
    Ref<Text> perfectText;
    Ref<Image> coinImage;
    Ref<Text> coinsText;
    Ref<Image> getX3Button;
    Ref<Text> getX3ButtonText;
    Ref<Image> videoImage;
    Ref<Text> noThanksText;
    Ref<BoxCollider> buttonCollider;
    bool isBouncingCoin = false;

    void Show(const Orvane::Level& level);
    void BounceCoin();
    void SetCollected(int amount);
    void ShowButtons();
    void HideWinCanvas();
    void CopyFrom(const EnvironmentWinPanel& other);
    // Where the coins fly: the coin picture's scene position.
    glm::vec3 CoinGatherPoint() const;
    bool IsShown() const;
    bool AreButtonsShown() const;

    bool WantsUpdate() const override { return false; }

private:
    void Layout(glm::ivec2 fieldSize);
    void PlaceButtonCollider();
};

}  // namespace mm
