#pragma once
// BoxBehaviour: a reward box (pool BaseItemBox). It drops onto its cell and opens into the car it
// holds as soon as it has landed. Busy, so the board never drags it.
#include "src/board/BoardPicture.h"
#include "src/board/NodeComponent.h"
#include "src/data/BoxData.h"

namespace mm {

class BoxBehaviour : public NodeComponent {
public:
    // Height above its cell the box falls from, and how long the fall takes.
    static constexpr float kDropHeight = 3;
    static constexpr float kDropSeconds = 0.2f;

    // The box has landed.
    bool IsReady = false;
    BoardPicture* _SpriteBox = nullptr;
    const BoxData* _BoxData = nullptr;

    void Awake() override;

    // Starts the landing on `position`.
    NodeComponent* SetPosition(const glm::vec3& position) override;
    void TouchBusy() override { UnBox(); }
    void SetEnable() override { _SpriteBox->SetShown(true); }
    void SetDisable() override { _SpriteBox->SetShown(false); }

    void SetIcon(BoxEnums::BoxId id);
    // Opens into its car; ignored while the box is still falling.
    void UnBox();
};

}  // namespace mm
