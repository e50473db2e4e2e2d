/*
 * Returns the picture component; its new object stays reachable through GetGameObject.
 */
#include "src/board/BoardPicture.h"

namespace mm {

BoardPicture* CreateBoardPicture(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<BoardPicture>();
}

}  // namespace mm
