// The board's small animations.
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardHooks.h"
#include "src/board/FXCoin.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/pool/PoolExtension.h"
#include "src/shell/Contains.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace mm {

namespace {

// Plays the board's short effects, either as tweens on node transforms or with objects taken from
// the pool. Node effects finish a running tween on the same transform first and report back
// through an optional callback, which the merge and move code uses to continue. Star and lap coin
// effects return their object to the pool when their flight ends. If the pool has nothing to give,
// the effect is skipped.
constexpr float kPopSeconds = 0.25f;
constexpr float kMergeSpreadSeconds = 0.2f;
constexpr float kStarSeconds = 0.5f;
constexpr float kLapCoinPopSeconds = 0.15f;
constexpr float kLapCoinFlightSeconds = 0.6f;

// Attaches the callback only when it holds something, so callers may pass nullptr, as
// MoveToEmptyCell does.
void Then(Tween tween, std::function<void()> OnCompleted) {
    if (OnCompleted) tween.OnComplete(std::move(OnCompleted));
}

}  // namespace

void GameManager::FxMoveNode(const glm::vec3& position, Transform* tf1, std::function<void()> OnCompleted) {
    Tweens::Complete(tf1);
    Then(Tweens::Move(tf1, position, kMoveNodeSeconds), std::move(OnCompleted));
}

void GameManager::FxPutNode(Transform* tf1, std::function<void()> OnCompleted) {
    Tweens::Complete(tf1);
    tf1->SetLocalScale(glm::vec3(1.3f));
    Then(Tweens::Scale(tf1, 1.0f, kPopSeconds).SetEase(Ease::OutBack), std::move(OnCompleted));
}

void GameManager::FxAppear(Transform* tf, std::function<void()> OnCompleted) {
    Tweens::Complete(tf);
    tf->SetLocalScale(glm::vec3(0));
    Then(Tweens::Scale(tf, 1.0f, kPopSeconds).SetEase(Ease::OutBack), std::move(OnCompleted));
}

void GameManager::FxDeAppear(Transform* tf, std::function<void()> OnCompleted) {
    Tweens::Complete(tf);
    Then(Tweens::Scale(tf, 0.0f, kPopSeconds).SetEase(Ease::InBack), std::move(OnCompleted));
}

// Both nodes jump to the same point, part by one unit to either side and come back, 0.2 + 0.2 =
// 0.4 seconds in total. Only the second leg of tf2 reports completion, so the callback runs once.
void GameManager::FxMergeTwo(const glm::vec3& position, Transform* tf1, Transform* tf2,
                             std::function<void()> OnCompleted) {
    Tweens::Complete(tf1);
    Tweens::Complete(tf2);
    tf1->SetPosition(position);
    tf2->SetPosition(position);
    Tweens::Move(tf1, position - glm::vec3(1, 0, 0), kMergeSpreadSeconds).OnComplete([tf1, position] {
        Tweens::Move(tf1, position, kMergeSpreadSeconds);
    });
    // Held by a shared pointer so the nested lambdas refer to one function object instead of
    // copying it at each step.
    auto done = std::make_shared<std::function<void()>>(std::move(OnCompleted));
    Tweens::Move(tf2, position + glm::vec3(1, 0, 0), kMergeSpreadSeconds).OnComplete([tf2, position, done] {
        Tweens::Move(tf2, position, kMergeSpreadSeconds).OnComplete([done] {
            if (*done) (*done)();
        });
    });
}

void GameManager::FxStarsExp(const glm::vec3& start_position, const glm::vec3& end_position,
                             std::function<void()> OnCompleted) {
    Transform* star = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
    if (!star) {
        // The callback still runs without a star, so whatever the caller hangs on it is not lost.
        if (OnCompleted) OnCompleted();
        return;
    }
    // Placed before it is switched on, so it does not show at its previous spot.
    star->SetPosition(start_position);
    star->GetGameObject()->SetActive(true);
    Tweens::Move(star, end_position, kStarSeconds).OnComplete([star, end_position, OnCompleted] {
        if (OnCompleted) OnCompleted();
        PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, star);
        if (GameActionManager* actions = GameActionManager::Instance())
            actions->InstanceFxFireWork(end_position);
    });
}

void GameManager::FXSunshine(const glm::vec3& position) {
    Transform* glow = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
    if (!glow) return;
    glow->SetPosition(position);
    glow->GetGameObject()->SetActive(true);
}

void GameManager::FxExploseGold() {
    if (!_FxExploseGold) return;
    // Re-activation restarts the burst.
    _FxExploseGold->SetActive(false);
    _FxExploseGold->SetActive(true);
}

namespace {

// The lowest height from `position` up where `coin` keeps clear of the payout texts still rising:
// laps that finish close together show their amounts one above the other.
glm::vec3 FreePayoutPlace(glm::vec3 position, const FXCoin& coin) {
    std::vector<float> rising;
    for (FXCoin* other : World::FindObjectsOfType<FXCoin>())
        if (other != &coin && other->GetGameObject()->ActiveInHierarchy())
            rising.push_back(other->GetTransform()->Position().y);
    // Ascending order lets one upward pass suffice. With spacing 1, a start at 0 and texts at 0,
    // 0.5 and 1.2, the height goes to 1, then 1.5, then 2.2. Taken as 1.2, 0, 0.5 it would stop at
    // 1.5, too close to 1.2.
    std::sort(rising.begin(), rising.end());
    const float spacing = coin.LineSpacing();
    for (float y : rising)
        if (std::abs(y - position.y) < spacing) position.y = y + spacing;
    return position;
}

}  // namespace

void GameManager::FxDisplayGold(const glm::vec3& position, const std::string& value) {
    Transform* pooled = PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, true);
    if (FXCoin* coin = pooled ? pooled->GetGameObject()->GetComponent<FXCoin>() : nullptr)
        coin->Enable(FreePayoutPlace(position, *coin), value);
}

void GameManager::FxFlyLapCoin(const glm::vec3& position) {
    const auto& hubCoins = BoardHooks::Shared().GetPositionHubCoins;
    // The pool is asked only when the hook can supply a destination, so no coin is taken without a
    // place to fly to.
    Transform* coin = hubCoins ? PoolExtension::GetPool(PoolEnums::PoolId::FxItem_Coins, true) : nullptr;
    if (!coin) return;
    coin->SetPosition(position);
    coin->SetLocalScale(glm::vec3(0));
    // Read once at the start: the coin flies to where the counter was then, and is back in the
    // pool after 0.15 + 0.6 = 0.75 seconds.
    glm::vec3 counter = hubCoins();
    Tweens::Scale(coin, 1.0f, kLapCoinPopSeconds).SetEase(Ease::OutBack).OnComplete([coin, counter] {
        Tweens::Move(coin, counter, kLapCoinFlightSeconds).SetEase(Ease::InQuad).OnComplete([coin] {
            PoolExtension::SetPool(PoolEnums::PoolId::FxItem_Coins, coin);
        });
    });
}

void GameManager::ShakeEndLine() {
    if (!_TransformEndLine) return;
    // Resets the scale so that a shake cut off midway does not become the resting size for the
    // next one.
    _TransformEndLine->SetLocalScale(glm::vec3(1));
    Tweens::Kill(_TransformEndLine);
    Tweens::ShakeScale(_TransformEndLine, 0.2f, glm::vec3(Contains::ShakeScale), 10, 90, true);
}

void GameManager::ShakeCoins() {
    BoardHooks::Call(BoardHooks::Shared().RestartCoinAnimation);
}

}  // namespace mm
