// The board's decorations and payout effects.

#include "tests/unit/board/BoardFixture.h"

#include "src/board/FXCoin.h"
#include "src/board/FxMoving.h"

namespace mm {
namespace {

using EffectsTest = BoardFixture;

// Both ends are offset only in x, so the car's y of 2 and z of 3 must come through untouched while
// x swings between -1 and 1.
TEST_F(EffectsTest, DecorationDrivesBackAndForthBetweenItsEnds) {
    BuildSettings::Add("Scene-Dev", [] {});
    SceneManager::LoadSceneImmediate(0);
    GameObject* start = GameObject::Create("Start");
    GameObject* end = GameObject::Create("End");
    start->GetTransform()->SetLocalPosition({-1, 0, 0});
    end->GetTransform()->SetLocalPosition({1, 0, 0});
    GameObject* car = GameObject::Create("Decoration");
    // Kept inactive while the ends are wired: adding the component would otherwise run its Awake
    // and OnEnable before the two fields are set.
    car->SetActive(false);
    car->GetTransform()->SetLocalPosition({0, 2, 3});
    auto* moving = car->AddComponent<FxMoving>();
    moving->_PositionStart = start->GetTransform();
    moving->_PositionEnd = end->GetTransform();
    car->SetActive(true);
    int reversals = 0;
    bool wasRight = moving->IsMovingRight();
    // 480 frames of 1/60 s make 8 s, long enough for the three turns expected below.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Frames(1);
        glm::vec3 p = car->GetTransform()->LocalPosition();
        // A step may carry the car slightly past an end before it turns, hence the 0.02 of slack.
        ASSERT_GE(p.x, -1.02f);
        ASSERT_LE(p.x, 1.02f);
        ASSERT_EQ(p.y, 2);
        ASSERT_EQ(p.z, 3);
        ASSERT_GE(moving->GetSpeed(), FxMoving::kMinSpeed);
        ASSERT_LE(moving->GetSpeed(), FxMoving::kMaxSpeed);
        float yaw = car->GetTransform()->LocalEulerAngles().y;
        // 180 and -180 degrees are the same heading, so the sign is dropped.
        ASSERT_NEAR(std::abs(yaw), moving->IsMovingRight() ? 0 : 180, 1e-3);
        reversals += moving->IsMovingRight() != wasRight;
        wasRight = moving->IsMovingRight();
    }
    EXPECT_GE(reversals, 3);
}

TEST_F(EffectsTest, PayoutTextFloatsUpAndGoesBackToItsPool) {
    Boot(1);
    game->FxDisplayGold({1, 2, 0}, "10");
    auto coins = World::FindObjectsOfType<FXCoin>();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->_TextCoins->text, "10");
    Seconds(0.25f);
    EXPECT_GT(coins[0]->GetTransform()->Position().y, 2.3f);
    Seconds(0.35f);
    // The text is switched off rather than destroyed, so the pointer found earlier can still be
    // read; it rose one unit, from 2 to 3.
    EXPECT_FALSE(coins[0]->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(coins[0]->GetTransform()->Position().y, 3, 1e-5);

    game->ShakeEndLine();
    Seconds(0.1f);
    // The second shake starts 0.1 s after the first. The scale must still settle at exactly 1, not
    // at a value caught in mid-shake.
    game->ShakeEndLine();
    Seconds(0.3f);
    EXPECT_EQ(game->_TransformEndLine->LocalScale(), glm::vec3(1));
}

}  // namespace
}  // namespace mm
