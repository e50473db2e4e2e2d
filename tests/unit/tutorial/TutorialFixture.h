#pragma once
// A merge scene reduced to what the tutorial talks to: the shell's managers, the board, the HUD
// and the tutorial as the game builds them. The lock events on the bus are recorded in order.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "scenes/features/hud/HudScene.h"
#include "scenes/features/tutorial/TutorialScene.h"
#include "src/board/BoardBuilder.h"
#include "src/board/GameMovingManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/tutorial/TutorialManagerExtension.h"
#include "tests/harness/BoardSceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace mm {

class TutorialFixture : public BoardSceneTest {
protected:
    using Id = TutorialEnums::TutorialId;
    static constexpr glm::vec2 kTapPixel{360, 200};

    void SetUp() override {
        BoardSceneTest::SetUp();
        Random::Seed(5);
        Input::Install();
        _Log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        _Log.reset();
        BoardSceneTest::TearDown();
    }

    // The scene, then its first frame. Without idle hints unless asked for.
    void Boot(bool isAutoTutorials = false, bool isWithHud = true) {
        AddBoardManagers();
        _App = ApplicationManager::Instance();
        _Board = BoardBuilder::Build().gameManager;
        _Board->SetScreenToWorld(
            [](glm::vec2 px) { return glm::vec3((px.x - 360) / 100, (640 - px.y) / 100, 0); });
        if (isWithHud) BuildHud();
        _Tutorial = BuildTutorial();
        _Tutorial->IsAutoTutorials = isAutoTutorials;
        RecordLocks();
        Frames(1);
    }

    void RecordLocks() {
        for (auto [id, name] : {std::pair{ActionEnums::ActionID::SetStateInteractUI, "ui"},
                                std::pair{ActionEnums::ActionID::SetStateInteractGame, "game"}}) {
            std::string label = name;
            ActionManagerExtension::RegisterActionEvent(
                nullptr, id,
                ActionCallback(
                    [this, label](const std::any& state) {
                        _Locks.push_back(label + (std::any_cast<bool>(state) ? "+" : "-"));
                    },
                    this));
        }
    }

    // What the board and the HUD call.
    // A press and release of the finger, off the board's cars.
    static void Tap() {
        Input::InjectDown(kTapPixel);
        Frames(1);
        Input::InjectUp(kTapPixel);
        Frames(1);
    }
    static void ReportAction() { BoardHooks::Call(BoardHooks::Shared().PostCompletedTutorialHowToPlayGame); }

    // Taps through the three welcome messages.
    void SkipMessages() {
        Seconds(2.5f);
        for (int i = 0; i < 3; ++i) {
            Tap();
            Seconds(1);
        }
        Seconds(0.5f);
    }

    static glm::vec2 Pixel(glm::vec3 world) { return {world.x * 100 + 360, 640 - world.y * 100}; }
    // A real drag on the board from one position to another.
    void Drag(glm::vec3 from, glm::vec3 to) {
        Input::InjectDown(Pixel(from));
        Frames(1);
        Input::InjectMove(Pixel(to));
        Frames(2);
        Input::InjectUp(Pixel(to));
        Frames(70);
    }

    RectTransform* Named(const std::string& name) const {
        Transform* found = FindIn(_Tutorial->GetTransform(), name);
        return found ? found->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    }
    bool IsShown(const std::string& name) const {
        RectTransform* rect = Named(name);
        return rect && rect->GetGameObject()->ActiveSelf();
    }
    std::string HandClip() const {
        RectTransform* hand = Named("Hand");
        return hand ? hand->GetGameObject()->GetComponent<HandAnimation>()->PlayingClip() : "";
    }
    std::string MessageText() const {
        RectTransform* text = Named("Text");
        return text ? text->GetGameObject()->GetComponent<Text>()->GetText() : "";
    }

    std::unique_ptr<LogCapture> _Log;
    ApplicationManager* _App = nullptr;
    TutorialManager* _Tutorial = nullptr;
    std::vector<std::string> _Locks;
};

}  // namespace mm
