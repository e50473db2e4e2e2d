/*
 * Fills a list of pooled rows from the mission manager's daily quests and keeps it in step through
 * two action events: one rebuilds the list, the other updates the rows of a single mission. A
 * rebuild counts the rows it shows, and RefreshOutOfDailyQuest reads that count, so it has to run
 * after InitDailyMission. Opening the popup subscribes to the countdown text and closing it ends
 * the subscription, while the rows are kept up to date whether it is open or not.
 */
#include "src/features/missions/UIMissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdPolicy.h"
#include "src/ads/AdsManager.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/message/PopIn.h"
#include "src/features/missions/MissionItems.h"
#include "src/pool/PoolExtension.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

namespace mm {
namespace {}  // namespace

void UIMissionManager::SetParts(const Parts& parts) {
    _Parts = parts;
}

void UIMissionManager::Awake() {
    Singleton::Awake();
    // An object that is not the singleton's instance registers nothing, and OnDestroy makes the
    // same test before it removes anything.
    if (!IsInstance()) return;
    _DailyMissionItems.clear();
    // The flag starts from the notice's real state, because RefreshOutOfDailyQuest acts only when
    // flag and count disagree. A notice left active in the scene is thus hidden by the first
    // refresh that finds quests.
    IsEnableNoticeOutOfDailyQuest = _Parts._OutOfDailyQuest && _Parts._OutOfDailyQuest->ActiveSelf();
    // Both handlers are kept as members so that OnDestroy can remove the very ones registered
    // here.
    _RefreshLayoutHandler = ActionCallback::From(this, &UIMissionManager::OnRefreshLayoutMission);
    _UpdateValueHandler = ActionCallback::From(this, &UIMissionManager::OnUpdateMissionValueEvent);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLayoutMission,
                                                _RefreshLayoutHandler);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::UpdateMissionValue,
                                                _UpdateValueHandler);
    InitDailyMission();
    RefreshOutOfDailyQuest();
}

void UIMissionManager::OnDestroy() {
    if (IsInstance()) {
        // During teardown the dispatcher may already be gone, and then there is nothing to
        // unregister from.
        if (ActionEventDispatcher::Instance()) {
            ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshLayoutMission,
                                                      _RefreshLayoutHandler);
            ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::UpdateMissionValue,
                                                      _UpdateValueHandler);
        }
        // Covers destruction while the popup is still open, when DisableHud has not ended the
        // subscription.
        if (MissionManager* missions = MissionManager::Instance())
            missions->RemoveListenerUpdateTime(
                MissionManager::UpdateTimeCallback::From(this, &UIMissionManager::OnUpdateTime));
    }
    Singleton::OnDestroy();
}

void UIMissionManager::OnRefreshLayoutMission(const std::any&) {
    InitDailyMission();
    RefreshOutOfDailyQuest();
}

void UIMissionManager::OnUpdateMissionValueEvent(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed payload, so such
    // an event is ignored instead of throwing.
    if (const auto* id = std::any_cast<MissionEnums::MissionId>(&param)) OnUpdateMissionValue(*id);
}

// Rows are reused and the list never shrinks: with five rows held and three quests wanted, none is
// taken from the pool and two stay hidden. The count is zeroed before the early return, so a
// missing manager or list reads as no quests left.
void UIMissionManager::InitDailyMission() {
    _QuantityDailyQuest = 0;
    MissionManager* missions = MissionManager::Instance();
    Transform* list = _Parts._TransformViewDailyMission;
    if (!missions || !list) return;
    const size_t wanted = missions->DailyQuest.size();
    while (_DailyMissionItems.size() < wanted) {
        Transform* made = PoolExtension::GetPool(PoolEnums::PoolId::Mission_Layout, true);
        MissionItems* row = made ? made->GetGameObject()->GetComponent<MissionItems>() : nullptr;
        // Without a usable row the list would not grow and the loop would never end, so it stops
        // and shows as many quests as there are rows.
        if (!row) break;
        made->SetParent(list, false);
        made->SetLocalPosition(glm::vec3(0));
        made->SetLocalScale(glm::vec3(1));
        _DailyMissionItems.emplace_back(row);
    }
    for (const Ref<MissionItems>& row : _DailyMissionItems)
        if (row) row->GetGameObject()->SetActive(false);
    const size_t rows = std::min(wanted, _DailyMissionItems.size());
    for (size_t i = 0; i < rows; ++i) {
        MissionItems* row = _DailyMissionItems[i].Get();
        if (!row) continue;
        const MissionEnums::MissionId id = missions->DailyQuest[i].GetId();
        const MissionManager::Mission mission = missions->GetMissionData(id);
        // A quest skipped here leaves its row hidden and out of the count, so fewer quests may be
        // shown than DailyQuest holds.
        if (mission.MissionProperty.Level < 0) continue;
        row->SetMission(id, mission.MissionProperty.QuantityTarget);
        row->SetDescription(missions->GetDescription(id, mission.MissionProperty));
        row->SetProcess(mission.Quantity);
        row->SetIcon(missions->MissionIcon.GetIcon(id));
        row->SetReward(mission.MissionProperty);
        row->RefreshStatus();
        // Has to happen before LayoutRows, which gives no space to inactive rows.
        row->GetGameObject()->SetActive(true);
        ++_QuantityDailyQuest;
    }
    LayoutRows();
}

void UIMissionManager::OnUpdateMissionValue(MissionEnums::MissionId id) {
    MissionManager* missions = MissionManager::Instance();
    if (!missions) return;
    // The search goes on after a match, so each row holding this id is updated. Descriptions,
    // icons and rewards stay as the last rebuild set them.
    for (const Ref<MissionItems>& row : _DailyMissionItems) {
        if (!row || row->MissionId() != id) continue;
        row->SetProcess(missions->GetQuantity(id));
        row->RefreshStatus();
    }
    LayoutRows();
}

// Positions run downwards from zero: with a height of 200 and a gap of 14, the active rows land at
// 0, -214 and -428. Inactive children are passed over and leave no hole.
void UIMissionManager::LayoutRows() {
    Transform* list = _Parts._TransformViewDailyMission;
    if (!list) return;
    float y = 0;
    for (int i = 0; i < list->ChildCount(); ++i) {
        GameObject* child = list->GetChild(i)->GetGameObject();
        if (!child->ActiveSelf()) continue;
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, y});
        y -= _Parts.RowHeight + _Parts.RowGap;
    }
}

// Acts only on a change between some quests and none. If the count falls from 3 to 0, the notice
// and countdown appear and the time is refreshed once; another refresh at 0 does nothing.
void UIMissionManager::RefreshOutOfDailyQuest() {
    GameObject* notice = _Parts._OutOfDailyQuest;
    GameObject* countdown =
        _Parts._TextTimeDailyReset ? _Parts._TextTimeDailyReset->GetGameObject() : nullptr;
    if (_QuantityDailyQuest > 0 && IsEnableNoticeOutOfDailyQuest) {
        IsEnableNoticeOutOfDailyQuest = false;
        if (notice) notice->SetActive(false);
        if (countdown) countdown->SetActive(false);
    } else if (_QuantityDailyQuest == 0 && !IsEnableNoticeOutOfDailyQuest) {
        IsEnableNoticeOutOfDailyQuest = true;
        if (notice) notice->SetActive(true);
        if (countdown) countdown->SetActive(true);
        if (MissionManager* missions = MissionManager::Instance()) missions->RefreshTime(true);
    }
}

void UIMissionManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    _IsOpen = true;
    if (_Parts._TransformHub) _Parts._TransformHub->SetActive(true);
    if (_Parts.Panel) PopIn::Play(_Parts.Panel);
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    MissionManager* missions = MissionManager::Instance();
    if (!missions) return;
    // Descriptions are built again on each opening, since between rebuilds no other step here
    // renews them.
    for (const Ref<MissionItems>& row : _DailyMissionItems) {
        if (!row || !row->GetGameObject()->ActiveSelf()) continue;
        row->SetDescription(missions->GetDescription(
            row->MissionId(), missions->GetMissionData(row->MissionId()).MissionProperty));
    }
    missions->AddListenerUpdateTime(
        MissionManager::UpdateTimeCallback::From(this, &UIMissionManager::OnUpdateTime));
    missions->RefreshTime(false);
    // The current text is also set directly, so the countdown is filled without waiting for the
    // next notification.
    OnUpdateTime(missions->GetTimeDailyQuest());
}

void UIMissionManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

void UIMissionManager::DisableHud() {
    // A second close stops here, so it neither enables touch again nor draws for the tip again.
    if (!_IsOpen) return;
    _IsOpen = false;
    if (_Parts._TransformHub) _Parts._TransformHub->SetActive(false);
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    ApplicationManager* app = ApplicationManager::Instance();
    if (app) app->UnSetDialog(this);
    if (MissionManager* missions = MissionManager::Instance())
        missions->RemoveListenerUpdateTime(
            MissionManager::UpdateTimeCallback::From(this, &UIMissionManager::OnUpdateTime));
    if (app && PlayerData::Level >= kLevelRelaxTip && Random::Range(0, 100) >= kRelaxTipThreshold) {
        // The callback captures nothing and looks up the ads manager when it runs, so it does not
        // depend on this popup still existing.
        app->AlertRelaxTip(StringExtensions::Localize(AdPolicy::TextRestTip), [] {
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowIntertitalsVideo();
        });
    }
}

void UIMissionManager::OnUpdateTime(const std::string& text) {
    if (_Parts._TextTimeDailyReset) _Parts._TextTimeDailyReset->SetText(text);
}

}  // namespace mm
