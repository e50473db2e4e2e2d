#pragma once
// UIAdCard: draws the house network's full-screen card — a car driving to and fro past the
// parking bays, the headline, a countdown with its bar, and a close control that appears once
// the card may close. It is the AdServices card presenter while it exists.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/AdCardPresenter.h"

#include <functional>
#include <string>

namespace mm {

class GameObject;
class Image;
class RectTransform;
class Text;

class UIAdCard : public Component, public AdCardPresenter {
public:
    struct Parts {
        GameObject* root = nullptr;  // shown while a card is on screen
        Text* countdown = nullptr;
        Image* bar = nullptr;  // filled as the countdown runs
        GameObject* closeButton = nullptr;
        RectTransform* car = nullptr;  // drives along its lane
    };
    // How far the car drives to each side of its start, in canvas units.
    static constexpr float kCarSwing = 180;

    void SetParts(const Parts& parts);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShowCard(const AdCard& card, std::function<void()> onCloseTapped) override;
    void UpdateCard(const AdCardProgress& progress) override;
    void HideCard() override;
    // The close control's action.
    void TapClose();

    // The countdown line for a card at `progress`.
    static std::string CountdownText(const AdCard& card, const AdCardProgress& progress);

private:
    Ref<GameObject> _Root;
    Ref<Text> _Countdown;
    Ref<Image> _Bar;
    Ref<GameObject> _CloseButton;
    Ref<RectTransform> _Car;
    float _CarStartX = 0;
    float _ShownSeconds = 0;
    AdCard _Card;
    std::function<void()> _OnCloseTapped;
};

}  // namespace mm
