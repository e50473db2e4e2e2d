/*
 * Fits a skin's scenery to a level and counts the win's coins. Layout turns the field's size into
 * a table of named values, and ApplyLayout finds each piece by name and either sets the value or
 * tweens to it; the bay lines and kerb stones are rebuilt beside it. One blend coefficient,
 * stepped by the Blend routine, fades the bay lines. For the win, ShowWinPanel sets the target and
 * starts the rain, CollectCoin counts towards that target, and a tripled reward raises it while
 * the count goes on.
 */
#include "src/parking/EnvironmentController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/ads/AdManagerExtension.h"
#include "src/ads/AdsManager.h"
#include "src/data/PlayerData.h"
#include "src/parking/CoinsRain.h"
#include "src/parking/EnvironmentStartPanel.h"
#include "src/parking/EnvironmentWinPanel.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/GameController.h"
#include "src/parking/KerbStones.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/Level.h"

namespace mm {
namespace {

using Kind = EnvironmentController::PieceValue::Kind;

constexpr float kLineWidth = 0.06f;
// Lifts the lines off y = 0, so they don't share a plane with the ground.
constexpr float kPatternHeight = 0.015f;
// A kerb is this much shorter than its side: the corners stay open.
constexpr float kKerbGap = 1.5f;

// Bay lines between the columns and a line at every row, each cell a parking space.
std::shared_ptr<Mesh> BuildBayLines(glm::ivec2 size, const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    // One more line than there are columns, as both outer edges get one. Each is centred on the
    // field and 0.3 shorter than it, which leaves 0.15 free at either end.
    for (int x = 0; x <= size.x; ++x) {
        auto line = Mesh::Box({kLineWidth, 0.005f, static_cast<float>(size.y) - 0.3f}, color);
        mesh->Append(*line,
                     glm::translate(glm::mat4(1), {static_cast<float>(x), kPatternHeight, size.y / 2.0f}));
    }
    // Rows 0 and size.y get no ticks. A cell's row line is two ticks of 0.3 centred at 0.2 and
    // 0.8, covering 0.05 to 0.35 and 0.65 to 0.95, so its middle stays open.
    for (int y = 1; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            auto tick = Mesh::Box({0.3f, 0.005f, kLineWidth}, color);
            for (float side : {0.2f, 0.8f})
                mesh->Append(*tick,
                             glm::translate(glm::mat4(1), {x + side, kPatternHeight, static_cast<float>(y)}));
        }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

// Fills the gap between the bottom strip's anchor at z 4.75 and the top strip's at height - 4.75,
// which is height - 9.5. At 12 rows that is 2.5, plus 0.04 of overlap. Below 10 rows the gap is
// gone and the formula would turn negative, so only the thin sliver is left.
float EnvironmentController::MiddleParkingDepth(int height, bool isTransition) {
    const float thin = isTransition ? 0.05f : 0.04f;
    return height >= 10 ? height - 9.5f + thin : thin;
}

// The field's corner stays at the origin and it grows towards +x and +z, so the values depend on w
// and h alone. An axis marked in isKept ignores the number given here. The names must match those
// in PieceNamed, since an unknown one is skipped without a message. On a 6 × 8 field the side
// kerbs get a length of 6.5 and the top and bottom ones 4.5.
std::vector<EnvironmentController::PieceValue> EnvironmentController::Layout(glm::ivec2 size,
                                                                             bool isTransition) {
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const glm::bvec3 keepX{true, false, false}, keepZ{false, false, true}, none{false};
    return {
        {"topEnvironment", Kind::Position, {0, 0, h + 5}, none},
        {"rightEnvironment", Kind::Position, {w + 5, 0, h}, none},
        {"bottomEnvironment", Kind::Position, {w, 0, -5}, none},
        {"leftBorder", Kind::LocalPosition, {0, 0, h / 2}, keepX},
        {"topBorder", Kind::LocalPosition, {w / 2, 0, 0}, keepZ},
        {"rightBorder", Kind::LocalPosition, {0, 0, h / 2}, keepX},
        {"bottomBorder", Kind::LocalPosition, {0, 0, w / 2}, keepX},
        {"leftBorder", Kind::LocalScale, {h - kKerbGap, 1, 1}, none},
        {"rightBorder", Kind::LocalScale, {h - kKerbGap, 1, 1}, none},
        {"topBorder", Kind::LocalScale, {w - kKerbGap, 1, 1}, none},
        {"bottomBorder", Kind::LocalScale, {w - kKerbGap, 1, 1}, none},
        {"topRoad", Kind::Position, {-0.25f, 0, h + 0.25f}, none},
        {"rightRoad", Kind::Position, {w + 0.25f, 0, h + 0.25f}, none},
        {"bottomRoad", Kind::Position, {w + 0.25f, 0, -0.25f}, none},
        {"bottomParking", Kind::Position, {w + 0.25f, 0, 4.75f}, none},
        {"bottomParking", Kind::LocalScale, {w + 0.5f, 1, 5}, none},
        {"middleParking", Kind::Position, {-0.25f, 0.01f, 4.73f}, none},
        {"middleParking", Kind::LocalScale, {w + 0.5f, 1, MiddleParkingDepth(size.y, isTransition)}, none},
        {"topParking", Kind::Position, {-0.25f, 0, h - 5 + 0.25f}, none},
        {"topParking", Kind::LocalScale, {w + 0.5f, 1, 5}, none},
    };
}

// Until this has run, both panel getters return null and the methods here pass over the panels.
// Call Init after it, or the start panel isn't prepared.
void EnvironmentController::Awake() {
    _WinPanel = GetComponent<EnvironmentWinPanel>();
    _StartPanel = GetComponent<EnvironmentStartPanel>();
}

// Left scenery and the left road are absent because the left edge stays at x = 0 for each size. A
// new piece in Layout needs a row here as well.
Transform* EnvironmentController::PieceNamed(const std::string& name) const {
    const std::pair<const char*, Transform*> pieces[] = {{"topEnvironment", topEnvironment},
                                                         {"rightEnvironment", rightEnvironment},
                                                         {"bottomEnvironment", bottomEnvironment},
                                                         {"leftBorder", leftBorder},
                                                         {"topBorder", topBorder},
                                                         {"rightBorder", rightBorder},
                                                         {"bottomBorder", bottomBorder},
                                                         {"topRoad", topRoad},
                                                         {"rightRoad", rightRoad},
                                                         {"bottomRoad", bottomRoad},
                                                         {"bottomParking", bottomParking},
                                                         {"middleParking", middleParking},
                                                         {"topParking", topParking}};
    for (const auto& [pieceName, piece] : pieces)
        if (name == pieceName) return piece;
    return nullptr;
}

void EnvironmentController::ApplyLayout(glm::ivec2 size, bool isTransition) {
    for (const PieceValue& entry : Layout(size, isTransition)) {
        Transform* piece = PieceNamed(entry.piece);
        if (!piece) continue;
        glm::vec3 value = entry.value;
        // Read in the same space the entry is written in; mixing world and local values would
        // shift the kept axes.
        const glm::vec3 current = entry.kind == Kind::Position        ? piece->Position()
                                  : entry.kind == Kind::LocalPosition ? piece->LocalPosition()
                                                                      : piece->LocalScale();
        // For example, the top kerb on a field 6 wide goes to local x 3 and y 0 but keeps the z it
        // has.
        for (int axis = 0; axis < 3; ++axis)
            if (entry.isKept[axis]) value[axis] = current[axis];
        // Immediate placement ends here for the entry; only a transition goes on to the tweens.
        if (!isTransition) {
            if (entry.kind == Kind::Position)
                piece->SetPosition(value);
            else if (entry.kind == Kind::LocalPosition)
                piece->SetLocalPosition(value);
            else
                piece->SetLocalScale(value);
            continue;
        }
        Tween tween = entry.kind == Kind::Position ? Tweens::Move(piece, value, kTransitionSeconds)
                      : entry.kind == Kind::LocalPosition
                          ? Tweens::LocalMove(piece, value, kTransitionSeconds)
                          : Tweens::Scale(piece, value, kTransitionSeconds);
        tween.SetEase(Ease::InOutSine);
    }
}

// Puts in a new mesh and leaves the old one untouched, which matters because two skins can share
// one after a copy. The colour goes into the mesh, while the fade works through the material's
// tint.
void EnvironmentController::SetPatternSize(glm::ivec2 size) {
    if (MeshRenderer* pattern = parkingPattern.Get())
        pattern->mesh =
            BuildBayLines(size, parkingPatternMaterial ? parkingPatternMaterial->color : Color::White());
}

// The length passed on equals the x scale Layout gives the same kerb. Both subtract kKerbGap, so
// change them together.
void EnvironmentController::SetKerbLengths(glm::ivec2 size) {
    const std::pair<Transform*, int> kerbs[] = {
        {leftBorder, size.y}, {rightBorder, size.y}, {topBorder, size.x}, {bottomBorder, size.x}};
    for (const auto& [kerb, side] : kerbs)
        if (MeshRenderer* renderer = kerb ? kerb->GetGameObject()->GetComponent<MeshRenderer>() : nullptr)
            renderer->mesh =
                BuildKerbStones(static_cast<float>(side) - kKerbGap, kerbStoneColor, kerbStripeColor);
}

// The alpha is the inverse of the coefficient: 0.25 draws the lines at 0.75. The number is kept
// even without a material, since a skin that takes over copies it.
void EnvironmentController::SetBlendCoef(float value) {
    _BlendCoef = value;
    if (parkingPatternMaterial) parkingPatternMaterial->tint = Color::White().WithAlpha(1 - value);
}

// With `clear` the field starts as plain ground under the start panel, and FirstTap later fades
// the lines in. Without it the lines show at once and the start panel is left alone.
void EnvironmentController::Init(const Orvane::Level& level, bool clear) {
    ApplyLayout(level.size, false);
    SetPatternSize(level.size);
    SetKerbLengths(level.size);
    if (clear)
        if (EnvironmentStartPanel* panel = StartPanel()) panel->Init(level);
    SetBlendCoef(clear ? 1.0f : 0.0f);
}

// Pieces glide to their new places over kTransitionSeconds, while the lines and stones are swapped
// at once for the new size. The blend then brings the lines in.
void EnvironmentController::NewLevelTransition(const Orvane::Level& level) {
    ApplyLayout(level.size, true);
    SetPatternSize(level.size);
    SetKerbLengths(level.size);
    StartRoutine(Blend(1, 0));
}

// Takes over the look and the win state of another skin's environment without needing the level. A
// piece missing on either side is passed over.
void EnvironmentController::Init(const EnvironmentController& reference) {
    auto copyPose = [](Transform* to, const Transform* from, bool isLocal, bool withScale) {
        if (!to || !from) return;
        if (isLocal)
            to->SetLocalPosition(from->LocalPosition());
        else
            to->SetPosition(from->Position());
        if (withScale) to->SetLocalScale(from->LocalScale());
    };
    // Scenery and roads copy only a world position, as Layout never scales them. Kerbs are placed
    // in local space and parking strips in world space, and both also need their scale.
    copyPose(topEnvironment, reference.topEnvironment, false, false);
    copyPose(rightEnvironment, reference.rightEnvironment, false, false);
    copyPose(bottomEnvironment, reference.bottomEnvironment, false, false);
    copyPose(topRoad, reference.topRoad, false, false);
    copyPose(rightRoad, reference.rightRoad, false, false);
    copyPose(bottomRoad, reference.bottomRoad, false, false);
    copyPose(leftBorder, reference.leftBorder, true, true);
    copyPose(topBorder, reference.topBorder, true, true);
    copyPose(rightBorder, reference.rightBorder, true, true);
    copyPose(bottomBorder, reference.bottomBorder, true, true);
    copyPose(bottomParking, reference.bottomParking, false, true);
    copyPose(middleParking, reference.middleParking, false, true);
    copyPose(topParking, reference.topParking, false, true);
    // Both renderers now point to the same mesh.
    if (MeshRenderer* pattern = parkingPattern.Get())
        if (MeshRenderer* from = reference.parkingPattern.Get()) pattern->mesh = from->mesh;
    // The stones follow the copied lengths (the kerbs' scale along their side).
    SetKerbLengths(
        glm::ivec2(glm::round(glm::vec2(reference.topBorder ? reference.topBorder->LocalScale().x : 0,
                                        reference.leftBorder ? reference.leftBorder->LocalScale().x : 0) +
                              kKerbGap)));
    // Goes through the setter so that this skin's own material gets the alpha as well as the field
    // its number.
    SetBlendCoef(reference._BlendCoef);
    winAmountOfCoins = reference.winAmountOfCoins;
    // Coins still falling count on here: without the tally the win would never complete.
    collectedAmount = reference.collectedAmount;
    additionalCoinsAnimation = reference.additionalCoinsAnimation;
    if (Collider* trigger = coinsGatherTrigger.Get())
        if (Collider* from = reference.coinsGatherTrigger.Get())
            trigger->GetTransform()->SetPosition(from->GetTransform()->Position());
    if (EnvironmentStartPanel* panel = StartPanel())
        if (EnvironmentStartPanel* from = reference.StartPanel()) panel->CopyFrom(*from);
    if (EnvironmentWinPanel* panel = WinPanel())
        if (EnvironmentWinPanel* from = reference.WinPanel()) panel->CopyFrom(*from);
}

// Panel and lines use the same blendDuration, so the one fades out as the other fades in.
void EnvironmentController::FirstTap() {
    if (EnvironmentStartPanel* panel = StartPanel()) panel->FadeOut(blendDuration);
    StartRoutine(Blend(1, 0));
}

void EnvironmentController::BlendToClear() {
    StartRoutine(Blend(0, 1));
}

// Steps linearly from `initial` to `final`. From 1 to 0 over 0.5 s, the coefficient is 0.75 after
// 0.125 s. The value isn't set to `initial` up front, so the former one stays until the first
// step.
Routine EnvironmentController::Blend(float initial, float final) {
    co_await NextFrame{};
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // value.
    for (float t = 0; t < blendDuration;) {
        t += Time::DeltaTime();
        SetBlendCoef(initial + (final - initial) * std::min(t / blendDuration, 1.0f));
        // Leaves in the frame that reaches the end, without waiting for another.
        if (t >= blendDuration) break;
        co_await NextFrame{};
    }
    SetBlendCoef(final);
}

bool EnvironmentController::IsRoad(const Transform* transform) const {
    return transform && (transform == topRoad || transform == rightRoad || transform == bottomRoad ||
                         transform == leftRoad);
}

// The left exit is the fallback: leftRoad has no test of its own, and a transform that matches
// none of the other three roads also ends there. An end point that isn't set gives the origin.
glm::vec3 EnvironmentController::GetFinishPosition(const Transform* road) const {
    const Transform* end = road == bottomRoad  ? bottomRoadEndPoint
                           : road == rightRoad ? rightRoadEndPoint
                           : road == topRoad   ? topRoadEndPoint
                                               : leftOutRoadEndPoint;
    return end ? end->Position() : glm::vec3(0);
}

void EnvironmentController::ShowStartPanel() {
    if (EnvironmentStartPanel* panel = StartPanel()) panel->ShowStartPanel();
}

// Resets the tally before the rain starts, so coins of an earlier win don't count towards this
// one. Taps stay off until another step turns them on.
void EnvironmentController::ShowWinPanel(const Orvane::Level& level, int amount) {
    UITouchHandler::Enabled = false;
    additionalCoinsAnimation = false;
    collectedAmount = 0;
    winAmountOfCoins = amount;
    EnvironmentWinPanel* panel = WinPanel();
    if (panel) panel->Show(level);
    // The gather point is read after Show has been given the level, and the trigger is in place
    // before the first coin is dropped.
    if (Collider* trigger = coinsGatherTrigger.Get(); trigger && panel)
        trigger->GetTransform()->SetPosition(panel->CoinGatherPoint());
    CoinsRain::RainCoins(amount);
}

void EnvironmentController::HideWinCanvas() {
    if (EnvironmentWinPanel* panel = WinPanel()) panel->HideWinCanvas();
}

// Counts one coin. The sound's argument climbs with the share collected: of 10 coins the first
// gives 0.8 and the last 1.25. The lower bound of 1 on the divisor guards against a target of 0.
void EnvironmentController::CollectCoin() {
    ++collectedAmount;
    GameAudioController::PlayFinalCoinCollect(0.75f + 0.5f * static_cast<float>(collectedAmount) /
                                                          static_cast<float>(std::max(winAmountOfCoins, 1)));
    EnvironmentWinPanel* panel = WinPanel();
    if (panel) {
        panel->BounceCoin();
        panel->SetCollected(collectedAmount);
    }
    // Equality lets the closing steps run once per target. With 10 coins they run at the tenth;
    // after tripling the target is 30, so they run again at the thirtieth, then with
    // additionalCoinsAnimation set.
    if (collectedAmount != winAmountOfCoins) return;
    if (additionalCoinsAnimation) {
        // The tripled reward and its level were stored when the advert granted them.
        UITouchHandler::Enabled = true;
        GameController::PlayActualLevel(true);
        return;
    }
    if (panel) panel->ShowButtons();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowIntertitalsVideo();
}

void EnvironmentController::CollectCoins() {
    GameController::CollectCoins(winAmountOfCoins);
    PlayerData::Diamonds += winAmountOfCoins;
    PlayerData::SaveDiamonds();
}

void EnvironmentController::GetX3Click() {
    // The advert may end after a skin change replaced this environment.
    Ref<EnvironmentController> self = this;
    AdManagerExtension::ExecuteRewardAds(this, [self] {
        if (EnvironmentController* environment = self.Get()) environment->OnTripledReward();
    });
}

// The order matters, as the payment and the rain both work from the untripled amount. For 10 coins
// it pays 30 and rains 20 more, and the target becomes 30 with the first 10 already counted.
// Multiplying first would pay 90 and rain 60.
void EnvironmentController::OnTripledReward() {
    // Stored at once, so that a kill while the coins fall neither loses nor repeats it.
    GameController::CollectCoins(3 * winAmountOfCoins);
    GameController::AdvanceLevel();
    CoinsRain::RainCoins(2 * winAmountOfCoins);
    winAmountOfCoins *= 3;
    UITouchHandler::Enabled = false;
    // Makes CollectCoin go on to the stored level at the new target, where it would otherwise show
    // the buttons again.
    additionalCoinsAnimation = true;
}

}  // namespace mm
