#pragma once
#include <optional>

#include "engine/core/Delegate.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

class BuffContainer;
class ResItem;
struct BuffApplierComponent;
struct PollutionAreaComponent;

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
    engine::Delegate<void(ResItem*, int)> OnQuest_ResItemIncreased;
    engine::Delegate<void(ResItem*, int)> OnQuest_ResItemDecreased;
    // durationOverride: seconds replacing the container's own duration, or none.
    engine::Delegate<void(BuffApplierComponent*, BuffContainer*, std::optional<float>)> OnApplyBuff;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnActivateUpgradeScreenUI;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnDeactivateUpgradeScreenUI;
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnShowUpgradeScreenUITutorial;
    // Shows that upgrade screen when it is active and not showing.
    engine::Delegate<void(UpgradeScreenUIComponent::UpgradeScreenUIID)> OnShowUpgradeScreenUI;
};

}  // namespace game
