/*
 * Reads the car level from the end of a picture key and shows the matching icon on an Image of the
 * same object.
 */
#include "src/features/unlock/UICarPicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "src/art/CarIcon.h"

#include <cctype>

namespace mm {

int UICarPicture::LevelOfPicture(const Picture& picture) {
    size_t end = picture.size();
    // Walks back over the trailing digits: for "car_board_07" begin moves from 12 to 10, and "07"
    // gives 7.
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(picture[begin - 1]))) --begin;
    // The six-digit limit keeps std::stoi within the range of int.
    if (begin == end || end - begin > 6) return 0;
    return std::stoi(picture.substr(begin));
}

void UICarPicture::SetPicture(const Picture& picture) {
    _Picture = picture;
    _Level = LevelOfPicture(picture);
    Rebuild();
}

void UICarPicture::Rebuild() {
    Image* image = GetComponent<Image>();
    if (!image) image = GetGameObject()->AddComponent<Image>();
    image->SetRaycastTarget(false);
    const bool isDrawn = _Level > 0 && RenderSystem::IsInitialised();
    image->SetEnabled(isDrawn);
    if (isDrawn) image->SetSprite(CarIcon::Get(_Level));
}

}  // namespace mm
