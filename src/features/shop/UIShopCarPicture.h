#pragma once
// UIShopCarPicture: a car level's picture in a shop row — the car's own model as the board draws
// it, rendered to a picture, on a plate in the level's colour with its level number on a badge. A
// locked level shows the same car as a faint black silhouette.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>

namespace mm {

class Image;
class Text;
class Transform;

class UIShopCarPicture : public Component {
public:
    // A picture of `size` centred at `position` in `parent`.
    static UIShopCarPicture* Create(Transform* parent, glm::vec2 position, glm::vec2 size);

    void SetLevel(int level);
    int Level() const { return _Level; }
    // Black at 30 % opacity, no badge.
    void SetSilhouette(bool isSilhouette);
    bool IsSilhouette() const { return _IsSilhouette; }

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

private:
    void Paint();
    // The car's picture is rendered when its row is first shown: a closed shop costs nothing.
    void PaintCar();

    Ref<Image> _Plate;
    Ref<Image> _Car;
    Ref<Image> _Badge;
    Ref<Text> _LevelText;
    int _Level = 1;
    bool _IsSilhouette = false;
    bool _IsCarStale = false;  // the picture shown is not the level's (or there is none yet)
};

}  // namespace mm
