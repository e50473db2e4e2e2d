/*
 * Name lookups walk the transform tree from a scene object down, and the pixel, text and icon
 * readers start from what they find. A missing object comes back as null or as readable "<no
 * NAME>" text, so a failed comparison tells what was absent.
 */
#include "tests/scenario/merge/MergePlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/features/shop/UICurrencyIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mm {

// The start itself is tested first, and an earlier child's whole subtree is searched before the
// next child, so a deep match there wins over a shallow one later.
Transform* FindBelow(Transform* transform, const std::string& name) {
    if (transform->GetGameObject()->Name() == name) return transform;
    for (Transform* child : transform->Children())
        if (Transform* found = FindBelow(child, name)) return found;
    return nullptr;
}

Transform* FindInPopup(const char* popup, const char* name) {
    GameObject* root = World::Find(popup);
    return root ? FindBelow(root->GetTransform(), name) : nullptr;
}

glm::vec2 PixelOfNamed(const char* popup, const char* name) {
    Transform* found = FindInPopup(popup, name);
    EXPECT_TRUE(found) << popup << " has no " << name;
    return found ? found->GetGameObject()->GetComponent<RectTransform>()->ScreenPosition() : glm::vec2{};
}

namespace {

// The walk starts at the object itself and goes on up to the root.
bool IsInCurrencyIcon(const Transform* transform) {
    for (; transform; transform = transform->GetParent())
        if (transform->GetGameObject()->GetComponent<UICurrencyIcon>()) return true;
    return false;
}

void Join(std::string& joined, const std::string& item) {
    joined += (joined.empty() ? "" : " | ") + item;
}

}  // namespace

std::string ShownTexts(const char* popup, const char* name) {
    Transform* found = FindInPopup(popup, name);
    if (!found) return "<no " + std::string(name) + ">";
    std::string joined;
    for (Text* text : found->GetGameObject()->GetComponentsInChildren<Text>(false)) {
        // An empty text and one of spaces alone both give npos, so neither leaves a stray " | " in
        // the result.
        if (text->GetText().find_first_not_of(' ') == std::string::npos) continue;
        if (!IsInCurrencyIcon(text->GetTransform())) Join(joined, text->GetText());
    }
    return joined;
}

std::string ShownCurrencyIcons(const char* popup, const char* name) {
    Transform* found = FindInPopup(popup, name);
    if (!found) return "<no " + std::string(name) + ">";
    std::string joined;
    for (UICurrencyIcon* icon : found->GetGameObject()->GetComponentsInChildren<UICurrencyIcon>(false))
        Join(joined, icon->PictureKey());
    return joined;
}

void SaveShot(GameHarness& game, const std::string& file) {
    std::optional<Bitmap> frame = game.Capture();
    if (!frame) return;
    const char* folder = std::getenv("MM_SHOT_DIR");
    // TempDir already ends in a separator, so only the folder from the environment gets a slash.
    frame->SavePng((folder ? std::string(folder) + "/" : ::testing::TempDir()) + file);
}

}  // namespace mm
