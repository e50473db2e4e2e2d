/*
 * Builds the HUD's equipment icons and runs the two timed coin boosts. RefreshStatus does the work
 * for both: a Boost record points it at that boost's saved start, length, multiplier and routine,
 * and it turns the time left into the multiplier, icon and effect. While time is left it schedules
 * WaitBoostEnd, which calls the refresh again after the end. Events carrying an ability key update
 * the icon's text and run the same refresh.
 */
#include "src/features/equipment/UIEquipmentManager.h"

#include "src/shell/ActionEventDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerData.h"
#include "src/features/equipment/EquipmentManager.h"
#include "src/features/equipment/UIEquipmentPicture.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Contains.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace mm {
namespace {

// Gives the fraction, not the multiplier: callers add 1, so a missing manager reads as x1.00.
float PercentsOf(EquipmentEnums::AbilityId id) {
    const EquipmentManager* manager = EquipmentManager::Instance();
    return manager ? manager->GetPercents(id) : 0.0f;
}

// Whole seconds left of a boost of `total` seconds from `lastTime`; an unreadable start counts
// as long ago.
int RemainingSeconds(const std::string& lastTime, int total) {
    // A 60 s boost started 45 s ago has 15 left, and after 90 s it has 0. A start 30 s ahead would
    // give 90, more than the whole boost, which is why RefreshStatus corrects such a start first.
    DateTime start;
    if (!Helper::TryParseTime(lastTime, start)) return 0;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(Helper::GetUtcTime() - start).count();
    return static_cast<int>(std::max<long long>(0, total - elapsed));
}

}  // namespace

void UIEquipmentManager::SetParts(Parts parts) {
    _EquipmentIconData = std::move(parts.IconData);
    _EquipmentPrefab = std::move(parts._EquipmentPrefab);
    _EquipmentTransformGrid =
        parts._EquipmentTransformGrid ? parts._EquipmentTransformGrid->GetGameObject() : nullptr;
    _OffSetDistance = parts._OffSetDistance;
    _FxMultiCoins = parts.FxMultiCoins;
}

void UIEquipmentManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    // Icons come first, because the refreshes look them up by key to show or hide them.
    Init();
    RefreshStatusEquipments();
    RefreshStatusFlightEquipments();
    // The callbacks are kept as members because UnRegisterAction needs them to remove the
    // registrations.
    _HandleRefreshUIEquipments = ActionCallback::From(this, &UIEquipmentManager::OnRefreshUIEquipments);
    _HandleRefreshUIFlight = ActionCallback::From(this, &UIEquipmentManager::OnRefreshUIFlight);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                                _HandleRefreshUIEquipments);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshUIFlight,
                                                _HandleRefreshUIFlight);
}

// A duplicate registered nothing in Awake, so it has nothing to remove.
void UIEquipmentManager::OnDestroy() {
    // When the whole scene goes, the event bus may have gone first and takes the handlers along.
    if (IsInstance() && ActionEventDispatcher::Instance()) UnRegisterAction();
    Singleton::OnDestroy();
}

void UIEquipmentManager::UnRegisterAction() {
    if (_HandleRefreshUIEquipments)
        ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                                  _HandleRefreshUIEquipments);
    if (_HandleRefreshUIFlight)
        ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUIFlight,
                                                  _HandleRefreshUIFlight);
    // Cleared so that a second call finds empty handles and does nothing.
    _HandleRefreshUIEquipments = {};
    _HandleRefreshUIFlight = {};
}

void UIEquipmentManager::Init() {
    GameObject* gridObject = _EquipmentTransformGrid.Get();
    if (!_EquipmentPrefab || !gridObject) return;
    Transform* grid = gridObject->GetTransform();
    for (int i = 0; i < _EquipmentIconData.GetSize(); ++i) {
        const AbilityId id = _EquipmentIconData.GetId(i);
        GameObject* icon = _EquipmentPrefab(grid);
        // A failed icon leaves its slot empty, since positions follow the index: with an offset of
        // 80, index 2 sits at 160 either way.
        if (!icon) continue;
        icon->GetTransform()->SetLocalPosition({static_cast<float>(i) * _OffSetDistance, 0, 0});
        // Must precede SetIconText, which finds the icon through this map.
        _IconTransform[std::string(EquipmentEnums::GetKey(id))] = icon;
        SetIconText(id);
        if (auto* picture = icon->GetComponent<UIEquipmentPicture>())
            picture->SetPicture(_EquipmentIconData.GetIcon(id));
    }
}

GameObject* UIEquipmentManager::GetIcon(const std::string& key) const {
    auto found = _IconTransform.find(key);
    return found == _IconTransform.end() ? nullptr : found->second.Get();
}

void UIEquipmentManager::SetIconText(AbilityId id) {
    GameObject* icon = GetIcon(std::string(EquipmentEnums::GetKey(id)));
    if (!icon) return;
    Transform* child = icon->GetTransform()->Find("Text");
    // A fraction of 0.25 is written as "x1.25".
    if (auto* text = child ? child->GetGameObject()->GetComponent<Text>() : nullptr)
        text->SetText(fmt::format("x{:.2f}", PercentsOf(id) + 1));
}

void UIEquipmentManager::RefreshStatusEquipments() {
    RefreshStatus({&PlayerData::_LastTimeMultiRewardCoins, &PlayerData::SaveLastTimeMultiRewardCoins,
                   &PlayerData::TotalTimeMultiRewardCoins, &PlayerData::SaveTotalTimeMultiRewardCoins,
                   &Contains::MultiRewardCoins, AbilityId::MultiRewardCoins, &_RoutineMultiRewardCoins},
                  PercentsOf(AbilityId::MultiRewardCoins) + 1);
}

void UIEquipmentManager::RefreshStatusFlightEquipments() {
    // The multiplier 2 matches the fixed fraction 1.0 that EquipmentManager gives this boost, plus
    // 1.
    RefreshStatus(
        {&PlayerData::_LastTimeFlightMultiRewardCoins, &PlayerData::SaveLastTimeFlightMultiRewardCoins,
         &PlayerData::TotalTimeFlightMultiRewardCoins, &PlayerData::SaveTotalTimeFlightMultiRewardCoins,
         &Contains::FlightMultiRewardCoins, AbilityId::FlightMultiRewardCoins,
         &_RoutineFlightMultiRewardCoins},
        2.0f);
}

void UIEquipmentManager::RefreshStatus(const Boost& boost, float multiplierWhileOn) {
    // A start in the future (the clock went back) would keep the boost on for as long as the clock
    // is behind: it restarts from now, so it never runs longer than its own length.
    const DateTime now = Helper::GetUtcTime();
    // The corrected start is saved as well, so a restart does not meet the future time again. An
    // unreadable start is left alone and counts as run out below.
    if (DateTime start; Helper::TryParseTime(*boost.lastTime, start) && start > now) {
        *boost.lastTime = Helper::UtcNowToString(now);
        boost.saveLastTime();
    }
    const int remaining = RemainingSeconds(*boost.lastTime, *boost.totalTime);
    ParticleSystem* fx = _FxMultiCoins.Get();
    if (remaining > 0) {
        // The earlier wait is dropped so that a boost refreshed midway has one pending end. The
        // extra second makes the wait finish after the boost, when the refresh finds 0 left.
        Routines::Stop(*boost.routine);
        *boost.routine = Routines::Run(
            WaitBoostEnd(remaining + 1, boost.id == AbilityId::FlightMultiRewardCoins), {}, this);
        if (fx) fx->Play();
    } else {
        *boost.totalTime = 0;
        // A zero length marks the boost as ended: the multiplier below depends on it, and so does
        // the other boost's check before it stops the shared effect.
        boost.saveTotalTime();
        // Both boosts share the effect: it keeps playing while the other one runs.
        const int otherTotal = boost.id == AbilityId::MultiRewardCoins
                                   ? PlayerData::TotalTimeFlightMultiRewardCoins
                                   : PlayerData::TotalTimeMultiRewardCoins;
        if (fx && otherTotal == 0) fx->Stop();
    }
    *boost.multiplier = *boost.totalTime > 0 ? multiplierWhileOn : 0.0f;
    // With no time left the icon is hidden; a boost without an icon still gets its multiplier.
    if (GameObject* icon = GetIcon(std::string(EquipmentEnums::GetKey(boost.id))))
        if (icon->ActiveSelf() != (remaining > 0)) icon->SetActive(remaining > 0);
}

Routine UIEquipmentManager::WaitBoostEnd(int seconds, bool isFlight) {
    co_await WaitForSeconds{static_cast<float>(seconds)};
    // The refresh measures the clock again instead of assuming the end: if time is still left, it
    // schedules another wait.
    if (isFlight)
        RefreshStatusFlightEquipments();
    else
        RefreshStatusEquipments();
    // Posted after the refresh, so the earnings are computed with the multiplier already updated.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

bool UIEquipmentManager::RefreshIconText(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // without a string key is ignored.
    const std::string* key = std::any_cast<std::string>(&param);
    if (!key || key->empty()) return false;
    // A key without an icon still returns true, so the boost is refreshed even when there is no
    // text to write.
    if (GetIcon(*key)) SetIconText(EquipmentEnums::GetId(*key));
    return true;
}

void UIEquipmentManager::OnRefreshUIEquipments(const std::any& param) {
    if (RefreshIconText(param)) RefreshStatusEquipments();
}

void UIEquipmentManager::OnRefreshUIFlight(const std::any& param) {
    if (RefreshIconText(param)) RefreshStatusFlightEquipments();
}

}  // namespace mm
