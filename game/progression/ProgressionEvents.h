#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "game/progression/BuffUIParameters.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/save/VehicleType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Buff;
class BuffContainer;
class BuffUpdate;
class EntityComponent;
class ResItem;
class ResObjID;
struct QuestUIData;
struct BuffApplierComponent;
struct BuffDropComponent;
struct BuffDropperParkingLotComponent;
struct PollutionAreaComponent;
class Upgrade;

struct ProgressionEvents {
    engine::Delegate<void(PollutionAreaComponent*)> OnQuest_PollutionAreaUnpolluted;
    engine::Delegate<void(int)> OnIncreaseProgress;
    // The progress bar; (current, max) progress points.
    engine::Delegate<void()> OnShowProgressUI;
    engine::Delegate<void()> OnHideProgressUI;
    engine::Delegate<void()> OnHideProgressUIInstantly;
    engine::Delegate<void(int, int)> OnUpdateProgressUI;
    engine::Delegate<void()> OnHideUpgradeScreenUIs;
    engine::Delegate<void()> OnUpdateAllUpgradeButtons;
    engine::Delegate<void()> OnResetQuestRuntime;
    engine::Delegate<void()> OnForceClearCurrentQuest;
    // The current list quest; none during the endgame.
    engine::Delegate<QuestComponent::QuestRuntime*()> GetCurrentQuest;
    engine::Delegate<void(const QuestUIData&)> OnShowQuestUI;
    engine::Delegate<engine::Vector3()> GetQuestUIFlyingIconTargetWorldPos;
    engine::Delegate<void(ResObjID*)> OnQuest_ResObjDied;
    engine::Delegate<void()> OnQuest_AnySplitObjSplitted;
    engine::Delegate<void(ResObjID*)> OnQuest_CharacterSpawned;
    engine::Delegate<void(VehicleType)> OnQuest_VehicleApplied;
    engine::Delegate<void(ResItem*, int)> OnQuest_ResItemIncreased;
    engine::Delegate<void(ResItem*, int)> OnQuest_ResItemDecreased;
    // A level rise bought for `upgrade`; (upgrade, new level).
    engine::Delegate<void(Upgrade*, int)> OnQuest_Upgraded;
    // durationOverride: seconds replacing the container's own duration, or none.
    engine::Delegate<void(BuffApplierComponent*, BuffContainer*, std::optional<float>)> OnApplyBuff;
    // Running buffs of an applier. A timer whose buff already runs (the same kind, or a kind with
    // the same increment key) only lengthens the running one.
    engine::Delegate<void(BuffApplierComponent*, Buff*, BuffContainer*, std::shared_ptr<BuffUpdate>)> OnAddBuffUpdate;
    // True when a running buff took the seconds.
    engine::Delegate<bool(BuffApplierComponent*, Buff*, float)> OnTryAddTimeToExistingBuffUpdate;
    engine::Delegate<void(BuffApplierComponent*)> OnRemoveCurrentBuffUpdates;
    engine::Delegate<void(BuffContainer*)> OnQuest_BuffContainerApplied;
    // (effect-panel key, time-left text).
    engine::Delegate<void(int, const std::string&)> OnUpdateBuffUIEffectPanelTimerText;
    engine::Delegate<void(const BuffUIShowParameters&)> OnShowBuffUIEffectPanel;
    // Forgets the effect panel of that key.
    engine::Delegate<void(int)> OnHideBuffUI;
    engine::Delegate<void(const BuffUIShowPromptParameters&)> OnShowBuffUIPromptPanel;
    // What timed kinds attach to an applier. A spawned effect is stored under the caller's key,
    // a model under a new key that is returned; removing an unknown key does nothing.
    engine::Delegate<int(BuffApplierComponent*, EntityComponent*, int)> OnSpawnVFXToBuffApplier;
    engine::Delegate<void(BuffApplierComponent*, int)> OnRemoveVFXFromBuffApplier;
    // (applier, model transform, model-parent id) -> model key.
    engine::Delegate<int(BuffApplierComponent*, engine::Transform*, int)> OnAddModelToBuffApplier;
    engine::Delegate<void(BuffApplierComponent*, int)> OnRemoveModelFromBuffApplier;
    engine::Delegate<void(BuffApplierComponent*)> OnEnableBuffApplierMeshes;
    engine::Delegate<void(BuffApplierComponent*)> OnDisableBuffApplierMeshes;
    engine::Delegate<void(BuffApplierComponent*)> OnReinitializeBuffApplierMeshes;
    // Buff drops: (template, from, to) -> the thrown drop or null; (drop, end, delay in seconds);
    // the nearest collectable drop of a container, or null.
    engine::Delegate<BuffDropComponent*(EntityComponent*, engine::Vector3, engine::Vector3)> OnDropBuff;
    engine::Delegate<void(BuffDropComponent*, engine::Transform*, float)> OnCollectBuffDrop;
    engine::Delegate<BuffDropComponent*(engine::Vector3, BuffContainer*)> GetNearestBuffDrop;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnActivateUpgradeScreenUI;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnDeactivateUpgradeScreenUI;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnShowUpgradeScreenUITutorial;
    // Shows that upgrade screen when it is active and not showing.
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnShowUpgradeScreenUI;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnHideUpgradeScreenUI;
    // Upgrade holders: level models, queries of the screens, the holder's keyed scale.
    engine::Delegate<void(UpgradeHolderComponent*, UpgradeHolderComponent::UpgradeRuntime*)> OnReapplyUpgradeModel;
    engine::Delegate<void(UpgradeHolderComponent*)> OnReapplyUpgradeModels;
    engine::Delegate<UpgradeHolderComponent::UpgradeRuntime*(UpgradeHolderComponent*, Upgrade*)> GetUpgradeRuntime;
    // The first active holder owning the upgrade, with its runtime; both null when none does.
    engine::Delegate<std::pair<UpgradeHolderComponent*, UpgradeHolderComponent::UpgradeRuntime*>(Upgrade*)>
        GetUpgradeHolderWithUpgrade;
    // Returns the key under which the increment was stored.
    engine::Delegate<int(UpgradeHolderComponent*, float)> OnSetScaleIncrement;
    engine::Delegate<void(UpgradeHolderComponent*, int)> OnRemoveScaleIncrement;
    engine::Delegate<void(UpgradeHolderComponent*)> OnSpawnUpgradeHolderVFX;
    // Raised by the parking-lot estate's scene events.
    engine::Delegate<void(BuffDropperParkingLotComponent*)> OnActivateBuffDropperParkingLot;
    engine::Delegate<void(BuffDropperParkingLotComponent*)> OnDeactivateBuffDropperParkingLot;
};

}  // namespace game
