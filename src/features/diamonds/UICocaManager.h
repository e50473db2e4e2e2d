#pragma once
// UICocaManager: the currency exchange popup — the selected coca amount, coloured by whether
// the coins cover it, and the -, +, minimum, maximum and exchange buttons.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

namespace mm {

class Text;
class Transform;

class UICocaManager : public Component {
public:
    static constexpr float kPopInSeconds = 0.25f;

    struct Parts {
        Transform* _TransformHud = nullptr;  // the popup, hidden while closed
        Transform* Panel = nullptr;          // the card that pops in
        Text* _IPValueExchange = nullptr;
        Text* _LabelCurrencyExchange = nullptr;
        Text* _LabelExchange = nullptr;
        Text* _LabelMax = nullptr;
        Text* _LabelMin = nullptr;
    };
    void SetParts(const Parts& parts) { _Parts = parts; }
    const Parts& GetParts() const { return _Parts; }

    void EnableHud();
    void Close();
    void UpdateTextExchangeValue(const std::string& text, const Color& color);
    void RefreshLanguage();

    // The buttons.
    void Minus();
    void Plus();
    void Max();
    void Min();
    void Exchange();
    bool WantsUpdate() const override { return false; }

private:
    Parts _Parts;
};

}  // namespace mm
