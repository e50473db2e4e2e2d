#pragma once
// The single-instance managers the shipped merge scene holds once it is up. A scenario test
// checks that the shipped scene carries every one of them, and the feature fixtures may add
// only these: a feature test cannot lean on a manager the game itself lacks. (The language
// package's own manager is the process-wide text table, not a scene object.)

#include <type_traits>

namespace mm {

class ActionEventDispatcher;
class AdsManager;
class ApplicationLanguage;
class ApplicationManager;
class BonusManager;
class CocaManager;
class DiamondManager;
class EarningManager;
class EquipmentManager;
class FireEventManager;
class GameActionManager;
class GameManager;
class GameMovingManager;
class LoadingManager;
class MergeRewardManager;
class MessageManager;
class MissionEventDispatcher;
class MissionManager;
class OfflineManager;
class PoolManager;
class SettingManager;
class ShopManager;
class SoundManager;
class SpeedUpManager;
class SuperMergeManager;
class TimeManager;
class TutorialManager;
class UIEquipmentManager;
class UIGameManager;
class UILanguageManager;
class UIMissionManager;
class UnlockManager;
class WheelLuckyManager;

template <class... T>
struct TypeList {};

using ShippedManagers =
    TypeList<ActionEventDispatcher, AdsManager, ApplicationLanguage, ApplicationManager, BonusManager,
             CocaManager, DiamondManager, EarningManager, EquipmentManager, FireEventManager,
             GameActionManager, GameManager, GameMovingManager, LoadingManager, MergeRewardManager,
             MessageManager, MissionEventDispatcher, MissionManager, OfflineManager, PoolManager,
             SettingManager, ShopManager, SoundManager, SpeedUpManager, SuperMergeManager, TimeManager,
             TutorialManager, UIEquipmentManager, UIGameManager, UILanguageManager, UIMissionManager,
             UnlockManager, WheelLuckyManager>;

template <class T, class List>
struct IsListed : std::false_type {};
template <class T, class... Listed>
struct IsListed<T, TypeList<Listed...>> : std::bool_constant<(std::is_same_v<T, Listed> || ...)> {};

template <class T>
inline constexpr bool IsShippedManager = IsListed<T, ShippedManagers>::value;

}  // namespace mm
