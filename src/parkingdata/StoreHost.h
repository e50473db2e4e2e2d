#pragma once
// StoreHost: what the skin store needs from the parking game — its coin purse, the skin switch
// and the button sound. The parking scene's GameController implements it and registers itself
// with StoreController::SetHost; without a host the store keeps coins in the settings store and
// applies nothing.

namespace mm {

class CarSkinProduct;
class EnvironmentSkinProduct;

class StoreHost {
public:
    virtual ~StoreHost() = default;
    virtual int CoinsCount() const = 0;
    virtual void SpendCoins(int amount) = 0;
    virtual void SetCarSkin(CarSkinProduct* product) = 0;
    virtual void SetEnvironmentSkin(EnvironmentSkinProduct* product) = 0;
    virtual void PlayButtonSound() = 0;
};

}  // namespace mm
