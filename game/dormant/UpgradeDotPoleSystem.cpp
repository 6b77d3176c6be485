/*
 * Shows, refills and hides upgrade poles in answer to two events on the game bus, and moves them
 * with every update. Showing a pole fills its panels and button from the spawn parameter and
 * places it over its target before the animation starts. Pressing the button buys one level and
 * refills the panels from the same parameter. Hiding queues a delayed event, kept in the pole's
 * handleOnHidden, which a new show withdraws if it is still pending.
 */
#include "game/dormant/UpgradeDotPoleSystem.h"

#include <memory>
#include <string>

#include "corvash/ComponentUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/UpgradeDotPoleComponent.h"
#include "game/dormant/UpgradeDotPole_UIData.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/Upgrade.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/services/HapticsType.h"

namespace game {
namespace {

// Both flags change together, so a pole that is hiding neither takes presses nor blocks the
// pointer for what lies behind it.
void SetInteractable(UpgradeDotPoleComponent* pole, bool on) {
    if (engine::CanvasGroup* group = pole->canvasGroup.get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void SetShow(UpgradeDotPoleComponent* pole, bool on) {
    if (engine::Animator* animator = pole->animator.get()) animator->SetBool(UpgradeDotPoleComponent::Parameter_Show, on);
}

}  // namespace

void UpgradeDotPoleSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<UpgradeDotPoleComponentGroup>();
    componentChunk = ConnectSetup<&UpgradeDotPoleSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnInitializeUpgradeDotPole, engine::Bind<&UpgradeDotPoleSystem::InitializeUpgradeDotPole>(this));
    Connect(gameEvent->OnDeinitializeUpgradeDotPole, engine::Bind<&UpgradeDotPoleSystem::DeinitializeUpgradeDotPole>(this));
}

void UpgradeDotPoleSystem::SetupComponent(ComponentGroup* group) {
    // The cast relies on the handler being attached only to the chunk looked up under this group
    // class's slot.
    static_cast<UpgradeDotPoleComponentGroup*>(group)->data1->ResetRuntimeData();
}

void UpgradeDotPoleSystem::InitializeUpgradeDotPole(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter) {
    // A pole shown again within HIDE_DURATION still has its hide pending. Left alone, that event
    // would run the old onHidden and clear the targetPos set below, so it is withdrawn first.
    if (pole->handleOnHidden) {
        if (gameEvent->OnRemoveInvoke) gameEvent->OnRemoveInvoke(pole->handleOnHidden);
        pole->handleOnHidden.reset();
    }
    pole->targetPos = parameter.TargetPos;
    SetInteractable(pole, true);
    UpdatePole(pole, parameter);
    // Placed before the show animation starts, so the pole does not appear where its previous use
    // left it.
    Place(pole);
    SetShow(pole, true);
}

void UpgradeDotPoleSystem::DeinitializeUpgradeDotPole(UpgradeDotPoleComponent* pole, std::function<void()> onHidden) {
    SetShow(pole, false);
    // Input stops at once, but targetPos stays set until the delay ends, so OnUpdate keeps the
    // pole over its target while it hides.
    SetInteractable(pole, false);
    // The closure holds the pole as a plain pointer, so the pole must outlive the delay. onHidden
    // may be empty.
    pole->handleOnHidden = std::make_shared<DelayedEvent>(HIDE_DURATION, [pole, onHidden = std::move(onHidden)] {
        if (onHidden) onHidden();
        pole->targetPos = nullptr;
        // The invoker holds the running event; dropping the pole's share here is safe.
        pole->handleOnHidden.reset();
    });
    if (gameEvent->OnDelayInvoke) gameEvent->OnDelayInvoke(pole->handleOnHidden);
}

void UpgradeDotPoleSystem::UpdatePole(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter) {
    const Upgrade* upgrade = parameter.GetUpgrade();
    if (!upgrade) return;
    const UpgradeDotPole_UIData data = UpgradeDotePole_UIData_Utilty::GetUIData(
        *upgrade, parameter.CurrentLevel(), parameter.HolderResCounts(), parameter.Holder);
    if (engine::Image* icon = pole->iconImage.get()) icon->sprite = data.Icon;
    if (engine::RectTransform* parent = pole->descParent.get()) {
        // The rows are rebuilt on each call, so those of the previous level or use must go first
        // or they would pile up.
        corvash::ComponentUtility::DestroyChildren(parent->transform());
        if (const UpgradeDotPole_Desc_Panel* prefab = pole->descPanelPrefab.get())
            for (const UpgradeDotPole_UIData_Desc& desc : data.Descs) {
                auto& row = engine::Instantiate(*prefab, &parent->transform());
                if (engine::Text* text = row.descText.get()) text->text = desc.DescName + " " + desc.Value;
            }
    }
    if (engine::RectTransform* parent = pole->resCountParent.get()) {
        corvash::ComponentUtility::DestroyChildren(parent->transform());
        if (const UpgradeDotPole_ResCount_Panel* prefab = pole->resCountPanelPrefab.get())
            for (const UpgradeDotPole_UIData_ResCount& cost : data.Costs) {
                auto& row = engine::Instantiate(*prefab, &parent->transform());
                if (engine::Image* icon = row.iconImage.get()) icon->sprite = cost.Icon;
                if (engine::Text* count = row.countText.get()) {
                    count->text = std::to_string(cost.Count);
                    count->color = cost.IsEnough ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
                }
            }
    }
    engine::Button* button = pole->upgradeButton.get();
    if (data.IsLevelMax) {
        if (engine::Text* level = pole->levelText.get()) level->text = "LVL MAX";
        if (button) button->gameObject().SetActive(false);
        return;
    }
    // The level is an index from 0: level 2 reads "LVL 3".
    if (engine::Text* level = pole->levelText.get()) level->text = "LVL " + std::to_string(data.DisplayLevel());
    if (!button) return;
    // A pole that last showed a maxed upgrade still has its button inactive, so it is turned on
    // again.
    button->gameObject().SetActive(true);
    // This runs again after each purchase; without the clearing, listeners would add up and one
    // press would call Buy several times. The new listener keeps its own copy of the parameter.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, pole, parameter] { Buy(pole, parameter); });
}

// Every check comes before the first change, so a refused purchase leaves the level and the items
// untouched. The map limit is skipped when no handler answers it, but without a
// DoesCollectorHaveItems handler nothing is sold. The level is read at the press, not taken from
// the displayed text.
void UpgradeDotPoleSystem::Buy(UpgradeDotPoleComponent* pole, const SpawnParameter& parameter) {
    UpgradeHolderComponent::UpgradeRuntime* runtime = parameter.UpgradeRuntime;
    Upgrade* upgrade = parameter.GetUpgrade();
    if (!runtime || !upgrade || !parameter.Holder || !parameter.Holder->owner()) return;
    const int newLevel = runtime->level + 1;
    if (!parameter.Holder->owner()->HasComponent<ResCollectorComponent>()) return;
    if (upgrade->IsAboveLevelMax(newLevel)) return;
    if (gameEvent->IsUpgradeAboveMaxInCurrentMap && gameEvent->IsUpgradeAboveMaxInCurrentMap(upgrade, newLevel)) return;
    const Upgrade::Level* entry = upgrade->LevelAt(newLevel);
    if (!entry || !gameEvent->DoesCollectorHaveItems || !gameEvent->DoesCollectorHaveItems(parameter.ResCollector, entry->costs))
        return;
    // The whole level at once, at the costs as authored; the sub-level is left as it is.
    runtime->level = newLevel;
    for (const ResCount& cost : entry->costs)
        if (gameEvent->OnDecreaseCollectorItem) gameEvent->OnDecreaseCollectorItem(parameter.ResCollector, cost.item, cost.count);
    // Must follow the payment, because it reads the collector's items anew to colour the next
    // costs.
    UpdatePole(pole, parameter);
    if (engine::Animator* animator = pole->animator.get()) animator->Play(UpgradeDotPoleComponent::Animation_Beat, 0, 0.0f);
    if (gameEvent->OnQuest_Upgraded) gameEvent->OnQuest_Upgraded(upgrade, newLevel);
    if (gameEvent->OnPlayCameraVFXUpgrade) gameEvent->OnPlayCameraVFXUpgrade();
    if (gameEvent->OnVibrate) gameEvent->OnVibrate(HapticsType::Light);
    if (gameEvent->OnByteBrew_Event_Upgraded) gameEvent->OnByteBrew_Event_Upgraded(upgrade->id, newLevel);
    if (gameEvent->OnPlaySFXUpgrade) gameEvent->OnPlaySFXUpgrade();
}

void UpgradeDotPoleSystem::Place(UpgradeDotPoleComponent* pole) {
    engine::Transform* target = pole->targetPos.get();
    engine::Camera* camera = engine::Camera::main();
    // Without a target, as after a finished hide, or without a main camera, the pole keeps its
    // last position.
    if (!target || !camera) return;
    pole->owner()->transform->set_position(camera->WorldToScreenPoint(target->position()));
}

void UpgradeDotPoleSystem::OnUpdate(float) {
    componentChunk->Iterate<UpgradeDotPoleComponentGroup>([](UpgradeDotPoleComponentGroup& g) { Place(g.data1); });
}

}  // namespace game
