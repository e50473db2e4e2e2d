/*
 * Shows a title and a note on an otherwise empty canvas, then leaves by itself: a component on the
 * canvas loads the loading scene 1.5 seconds after it starts, so the player needs no button to get
 * back.
 */
#include "scenes/placeholder/PlaceholderScene.h"

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "scenes/common/UiFactory.h"
#include "src/shell/LogGame.h"
#include "src/shell/SceneEnums.h"

namespace mm {
namespace {

class ReturnToMergeGame : public Component {
public:
    std::string title;
    void Start() override {
        LogGame::Log(title + " is not built yet: back to the merge game");
        // The way back goes through SceneLoading, and the delay keeps the title and the note on
        // screen long enough to read.
        Invoke([] { SceneManager::LoadScene(SceneEnums::GetSceneString(SceneEnums::SceneID::SceneLoading)); },
               1.5f);
    }
    // The wait runs through Invoke, so no per-frame update is needed.
    bool WantsUpdate() const override { return false; }
};

}  // namespace

void BuildPlaceholderScene(const std::string& title) {
    Canvas* canvas = MakeCanvas("Placeholder", 0);
    Transform* t = canvas->GetGameObject()->GetTransform();
    MakeStretched(t, "Backdrop")->GetGameObject()->AddComponent<Image>()->SetColor(Color::Hex(0x2B3A55));
    MakeLabel(t, "Title", title, 54, Color::White(), {0.5f, 0.5f}, {0, 60}, {680, 90});
    MakeLabel(t, "Note", "Coming soon", 36, Color::Hex(0xF5D547), {0.5f, 0.5f}, {0, -30}, {680, 60});
    canvas->GetGameObject()->AddComponent<ReturnToMergeGame>()->title = title;
}

}  // namespace mm
