#include "game/progression/BuffApplierSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffUpdate.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

namespace {

constexpr const char* SPEED_DRINK_CATEGORY = "SpeedDrink";

SaveData::BuffRuntimeData* FindCategory(SaveData::BuffApplierData& data, const std::string& categoryID) {
    for (SaveData::BuffRuntimeData& r : data.BuffRuntimes())
        if (r.CategoryID() == categoryID) return &r;
    return nullptr;
}

}  // namespace

void BuffApplierSystem::SetupEvents() {
    chunk = ConnectSetup<&BuffApplierSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<BuffApplierComponentGroup>()));
    ConnectAfterSetup<&BuffApplierSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Assign(e.OnApplyBuff, engine::Bind<&BuffApplierSystem::OnApplyBuff>(this));
    Assign(e.OnAddBuffUpdate, engine::Bind<&BuffApplierSystem::AddBuffUpdate>(this));
    Assign(e.OnTryAddTimeToExistingBuffUpdate, engine::Bind<&BuffApplierSystem::TryAddTimeToExistingBuffUpdate>(this));
    Assign(e.OnRemoveCurrentBuffUpdates, engine::Bind<&BuffApplierSystem::RemoveCurrentBuffUpdates>(this));
    Connect(e.OnEnableBuffApplierMeshes, engine::Bind<&BuffApplierSystem::EnableMeshes>(this));
    Connect(e.OnDisableBuffApplierMeshes, engine::Bind<&BuffApplierSystem::DisableMeshes>(this));
    Assign(e.OnAddModelToBuffApplier, engine::Bind<&BuffApplierSystem::AddModel>(this));
    Assign(e.OnRemoveModelFromBuffApplier, engine::Bind<&BuffApplierSystem::RemoveModel>(this));
    Assign(e.OnReinitializeBuffApplierMeshes, engine::Bind<&BuffApplierSystem::ReinitializeMeshes>(this));
    Assign(e.OnSpawnVFXToBuffApplier, engine::Bind<&BuffApplierSystem::SpawnVFX>(this));
    Assign(e.OnRemoveVFXFromBuffApplier, engine::Bind<&BuffApplierSystem::RemoveVFX>(this));
}

void BuffApplierSystem::Load(SaveData& saveData) {
    buffApplierSaveDatas = &saveData.BuffAppliers();
    iapSaveData = &saveData.IAP();
}

void BuffApplierSystem::OnSetupComponent(ComponentGroup* group) {
    BuffApplierComponent* applier = static_cast<BuffApplierComponentGroup*>(group)->data1;
    if (!applier->isInitialized) {
        applier->isInitialized = true;
        std::erase_if(applier->meshes, [](const engine::Ref<engine::Renderer>& r) { return !r.get(); });
        ReinitializeMeshes(applier);
    } else {
        for (MeshRuntime& m : applier->meshRuntimes) m.Reset(applier->colorPropertyName);
    }
    applier->currentModelKeyCount = 0;
    applier->currentModels.clear();
    // Buffs still on a record that is set up again are dropped without their end actions.
    applier->buffRuntimes.clear();
    applier->currentVFXs.clear();
    applier->currentBuffDrop = nullptr;
    applier->handlePlayerStopInput = engine::DelegateToken{};
    applier->onBuffDropEntered = nullptr;
    applier->onBuffDropExited = nullptr;
    AttachDropPickUp(applier);
}

void BuffApplierSystem::AttachDropPickUp(BuffApplierComponent* applier) {
    ColliderTriggerProxy* proxy = applier->colliderProxy.get();
    if (!proxy) return;
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [applier](engine::Collider& other) {
        EntityComponent* holder = nullptr;
        BuffDropComponent* drop = nullptr;
        if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner() ||
            !holder->owner()->TryGetComponent(drop))
            return;
        applier->currentBuffDrop = drop;
        if (applier->onBuffDropEntered) applier->onBuffDropEntered();
    };
    proxy->OnTriggerExitEvent += [applier](engine::Collider& other) {
        EntityComponent* holder = nullptr;
        BuffDropComponent* drop = nullptr;
        if (!applier->currentBuffDrop || !EntityComponentProxyUtility::TryGetEntityComponent(other, holder) ||
            !holder->owner() || !holder->owner()->TryGetComponent(drop) || drop != applier->currentBuffDrop)
            return;
        if (applier->onBuffDropExited) applier->onBuffDropExited();
        applier->currentBuffDrop = nullptr;
    };
    PlayerInputComponent* input = applier->owner() ? applier->owner()->GetComponent<PlayerInputComponent>() : nullptr;
    if (!input) return;
    applier->onBuffDropEntered = [this, applier, input] {
        if (applier->handlePlayerStopInput != engine::DelegateToken{}) input->OnStopped -= applier->handlePlayerStopInput;
        applier->handlePlayerStopInput =
            input->OnStopped += [this, applier] { TryCollectBuffDrop(applier, applier->currentBuffDrop); };
    };
    applier->onBuffDropExited = [applier, input] {
        if (applier->handlePlayerStopInput != engine::DelegateToken{}) input->OnStopped -= applier->handlePlayerStopInput;
        applier->handlePlayerStopInput = engine::DelegateToken{};
    };
}

void BuffApplierSystem::TryCollectBuffDrop(BuffApplierComponent* applier, BuffDropComponent* drop) {
    // A drop that is not collectable (thrown without being made so, or already taken) is left
    // alone, so it can never grant its buff twice.
    if (!drop || !drop->canBeCollected || drop->isCollected || !drop->buffContainer) return;
    BuffContainer* container = drop->buffContainer;
    if (!container->CanBeCollected(applier, gameEvent)) return;
    for (const BuffApplierComponent::BuffRuntime& r : applier->buffRuntimes) {
        const BuffContainer* running = r.GetBuffContainer();
        if (running && running->tag &&
            std::find(container->uncombinableWithTags.begin(), container->uncombinableWithTags.end(), running->tag) !=
                container->uncombinableWithTags.end())
            return;
    }
    // One stop, one attempt: the player walks off the drop and back to try again.
    if (drop == applier->currentBuffDrop && applier->onBuffDropExited) applier->onBuffDropExited();
    if (drop->collectMode == BuffDropComponent::CollectMode::AutoCollect) {
        ApplyBuffDrop(applier, drop);
        return;
    }
    if (!gameEvent->OnShowBuffUIPromptPanel) return;
    const BuffContainer::DynamicData data = container->GetDynamicData(gameEvent, applier);
    BuffUIShowPromptParameters parameters(data.DisplayName, data.Icon, data.Desc,
                                          drop->isFreeFirstTime && !drop->isFreeFirstTimeCollected, data.Price,
                                          data.PromptPanelColor);
    parameters.OnApplyBuff = [this, applier, drop] { ApplyBuffDrop(applier, drop); };
    gameEvent->OnShowBuffUIPromptPanel(parameters);
}

void BuffApplierSystem::ApplyBuffDrop(BuffApplierComponent* applier, BuffDropComponent* drop) {
    // The prompt may grant after the drop has gone (its idle ran out, or it was taken).
    if (!drop->canBeCollected || drop->isCollected || !drop->buffContainer) return;
    OnApplyBuff(applier, drop->buffContainer, std::nullopt);
    if (gameEvent->OnCollectBuffDrop)
        gameEvent->OnCollectBuffDrop(drop, applier->owner() ? applier->owner()->transform : nullptr, 0.0f);
}

void BuffApplierSystem::ReinitializeMeshes(BuffApplierComponent* applier) {
    if (!applier) return;
    applier->meshRuntimes.clear();
    for (const engine::Ref<engine::Renderer>& r : applier->meshes)
        if (engine::Renderer* renderer = r.get()) applier->meshRuntimes.emplace_back(renderer, applier->colorPropertyName);
}

void BuffApplierSystem::EnableMeshes(BuffApplierComponent* applier) {
    if (!applier) return;
    for (const engine::Ref<engine::Renderer>& r : applier->meshes)
        if (engine::Renderer* renderer = r.get()) renderer->enabled = true;
}

void BuffApplierSystem::DisableMeshes(BuffApplierComponent* applier) {
    if (!applier) return;
    for (const engine::Ref<engine::Renderer>& r : applier->meshes)
        if (engine::Renderer* renderer = r.get()) renderer->enabled = false;
}

namespace {

void AttachAtOrigin(engine::Transform& child, engine::Transform* parent) {
    child.SetParent(parent, false);
    child.set_localPosition(engine::Vector3());
    child.set_localRotation(engine::Quaternion::identity());
    child.set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

}  // namespace

int BuffApplierSystem::AddModel(BuffApplierComponent* applier, engine::Transform* model, int parentID) {
    if (!applier || !model) return -1;
    const int key = applier->currentModelKeyCount++;
    applier->currentModels[key] = engine::Ref<engine::Transform>(model);
    engine::Transform* parent = nullptr;
    for (const BuffApplierComponent::ModelParent& p : applier->modelParents)
        if (p.ID() == parentID) {
            parent = p.Parent();
            break;
        }
    if (!parent && !applier->modelParents.empty()) parent = applier->modelParents.front().Parent();
    AttachAtOrigin(*model, parent);
    return key;
}

void BuffApplierSystem::RemoveModel(BuffApplierComponent* applier, int key) {
    if (!applier) return;
    auto it = applier->currentModels.find(key);
    if (it == applier->currentModels.end()) return;
    if (engine::Transform* model = it->second.get()) model->SetParent(nullptr);
    applier->currentModels.erase(it);
}

int BuffApplierSystem::SpawnVFX(BuffApplierComponent* applier, EntityComponent* vfxTemplate, int key) {
    GameEvent& e = *gameEvent;
    if (!applier || !vfxTemplate || !e.OnSpawnEntityFromPool) return key;
    Entity* vfx = e.OnSpawnEntityFromPool(vfxTemplate);
    if (!vfx) return key;
    if (vfx->transform) AttachAtOrigin(*vfx->transform, applier->vfxParent.get());
    if (e.OnInitializeEntity) e.OnInitializeEntity(vfx);
    applier->currentVFXs[key] = vfx;
    return key;
}

void BuffApplierSystem::RemoveVFX(BuffApplierComponent* applier, int key) {
    if (!applier) return;
    auto it = applier->currentVFXs.find(key);
    if (it == applier->currentVFXs.end()) return;
    Entity* vfx = it->second;
    applier->currentVFXs.erase(it);
    if (engine::GameObject* go = vfx->sceneObject) {
        go->SetActive(false);
        if (go->transform().parent()) go->transform().SetParent(nullptr);
    }
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(vfx);
}

void BuffApplierSystem::OnAfterSetupComponent(ComponentGroup* group) {
    Restore(static_cast<BuffApplierComponentGroup*>(group)->data1);
}

bool BuffApplierSystem::IsLoadable(const BuffApplierComponent& applier, const BuffContainer* container) {
    BuffContainer* found = nullptr;
    return container && applier.isSaveable && applier.loadableBuffContainers &&
           applier.loadableBuffContainers->TryGetCategoryID(container->categoryID, found);
}

SaveData::BuffApplierData* BuffApplierSystem::FindApplierData(const BuffApplierComponent& applier) {
    if (!buffApplierSaveDatas) return nullptr;
    for (SaveData::BuffApplierData& d : *buffApplierSaveDatas)
        if (d.ID() == applier.id) return &d;
    return nullptr;
}

void BuffApplierSystem::OnApplyBuff(BuffApplierComponent* applier, BuffContainer* container,
                                    std::optional<float> durationOverride) {
    if (!applier || !container) return;
    // An application raised from inside another one (a kind's effect) keeps the outer list.
    const bool outermost = touched == nullptr;
    if (outermost) {
        touchedStorage.clear();
        touched = &touchedStorage;
    }
    ApplyBuff(applier, container, durationOverride);
    if (!outermost) return;
    SaveTouchedEnds(applier);
    touched = nullptr;
}

void BuffApplierSystem::ApplyBuff(BuffApplierComponent* applier, BuffContainer* container,
                                  std::optional<float> duration) {
    GameEvent& e = *gameEvent;
    if (e.OnQuest_BuffContainerApplied) e.OnQuest_BuffContainerApplied(container);
    if (container->buffs.empty()) return;
    for (engine::Poly<Buff>& b : container->buffs)
        if (b) b->Apply(applier, container, gameEvent, duration);
    if (e.OnPlaySFXGetBuff) e.OnPlaySFXGetBuff();
}

void BuffApplierSystem::SaveTouchedEnds(BuffApplierComponent* applier) {
    if (!applier->isSaveable || !buffApplierSaveDatas || touchedStorage.empty()) return;
    const engine::DateTime now = GameTime::Now();
    for (const BuffApplierComponent::BuffRuntime& r : applier->buffRuntimes) {
        if (std::find(touchedStorage.begin(), touchedStorage.end(), r.GetBuffUpdate()) == touchedStorage.end())
            continue;
        // A container whose kind lengthened another container's buff writes that buff's end
        // under the running container's category, so the lengthened end survives a reload.
        const BuffContainer* owner = r.GetBuffContainer();
        if (!IsLoadable(*applier, owner)) continue;
        SaveData::BuffApplierData* data = FindApplierData(*applier);
        if (!data) data = &buffApplierSaveDatas->emplace_back(applier->id);
        const SaveData::DateTimeRaw end(now.AddSeconds(r.GetBuffUpdate()->TimeLeft()));
        if (SaveData::BuffRuntimeData* entry = FindCategory(*data, owner->categoryID))
            entry->set_Until(end);
        else
            data->BuffRuntimes().emplace_back(owner->categoryID, end);
    }
}

BuffApplierComponent::BuffRuntime* BuffApplierSystem::FindSameBuff(BuffApplierComponent* applier, Buff* buff) {
    for (BuffApplierComponent::BuffRuntime& r : applier->buffRuntimes)
        if (r.GetBuff() == buff) return &r;
    const KeyInt* key = buff ? buff->GetIncrementKey() : nullptr;
    if (!key) return nullptr;
    for (BuffApplierComponent::BuffRuntime& r : applier->buffRuntimes)
        if (r.GetBuff() && r.GetBuff()->GetIncrementKey() == key) return &r;
    return nullptr;
}

void BuffApplierSystem::AddBuffUpdate(BuffApplierComponent* applier, Buff* buff, BuffContainer* container,
                                      std::shared_ptr<BuffUpdate> timer) {
    if (!applier || !timer) return;
    if (BuffApplierComponent::BuffRuntime* same = FindSameBuff(applier, buff)) {
        // The new timer is dropped; its end action never runs.
        same->GetBuffUpdate()->AddTime(timer->Duration());
        if (touched) touched->push_back(same->GetBuffUpdate());
        return;
    }
    if (touched) touched->push_back(timer.get());
    applier->buffRuntimes.emplace(applier->buffRuntimes.begin(), buff, container, std::move(timer));
}

bool BuffApplierSystem::TryAddTimeToExistingBuffUpdate(BuffApplierComponent* applier, Buff* buff, float seconds) {
    if (!applier) return false;
    BuffApplierComponent::BuffRuntime* same = FindSameBuff(applier, buff);
    if (!same) return false;
    same->GetBuffUpdate()->AddTime(seconds);
    if (touched) touched->push_back(same->GetBuffUpdate());
    return true;
}

void BuffApplierSystem::RemoveCurrentBuffUpdates(BuffApplierComponent* applier) {
    if (!applier) return;
    for (BuffApplierComponent::BuffRuntime& r : applier->buffRuntimes) r.GetBuffUpdate()->End(applier, gameEvent);
}

void BuffApplierSystem::OnUpdate(float deltaTime) {
    if (!chunk) return;
    chunk->Iterate<BuffApplierComponentGroup>(
        [this](BuffApplierComponentGroup& g, float dt) { UpdateApplier(g.data1, dt); }, deltaTime);
}

void BuffApplierSystem::UpdateApplier(BuffApplierComponent* applier, float deltaTime) {
    // Oldest first, so that an ended runtime can be taken out without disturbing the visit.
    for (std::size_t i = applier->buffRuntimes.size(); i-- > 0;) {
        if (i >= applier->buffRuntimes.size()) continue;
        // Held while the end action runs: the action may change the list.
        const std::shared_ptr<BuffUpdate> update = applier->buffRuntimes[i].SharedBuffUpdate();
        if (update->Update(applier, gameEvent, deltaTime)) continue;
        EndRuntime(applier, update.get());
    }
}

void BuffApplierSystem::EndRuntime(BuffApplierComponent* applier, const BuffUpdate* update) {
    auto it = std::find_if(applier->buffRuntimes.begin(), applier->buffRuntimes.end(),
                           [update](const BuffApplierComponent::BuffRuntime& r) { return r.GetBuffUpdate() == update; });
    if (it == applier->buffRuntimes.end()) return;
    const BuffContainer* container = it->GetBuffContainer();
    if (IsLoadable(*applier, container))
        if (SaveData::BuffApplierData* data = FindApplierData(*applier))
            if (SaveData::BuffRuntimeData* entry = FindCategory(*data, container->categoryID))
                entry->set_Until(SaveData::DateTimeRaw(GameTime::Now()));
    applier->buffRuntimes.erase(it);
    GameEvent& e = *gameEvent;
    if (e.OnPlaySFXLoseBuff) e.OnPlaySFXLoseBuff();
    if (container && container->categoryID == SPEED_DRINK_CATEGORY && e.OnStartSaleByTriggerID)
        e.OnStartSaleByTriggerID(SaleTriggerConditions::SaleTriggerID::SpeedDrinkOneHour);
}

void BuffApplierSystem::Restore(BuffApplierComponent* applier) {
    if (!applier->isSaveable) return;
    SaveData::BuffApplierData* data = FindApplierData(*applier);
    if (!data) return;
    const engine::DateTime now = GameTime::Now();
    std::vector<SaveData::BuffRuntimeData>& saved = data->BuffRuntimes();
    for (std::size_t i = saved.size(); i-- > 0;) {
        if (i >= saved.size()) continue;
        BuffContainer* container = nullptr;
        if (!applier->loadableBuffContainers ||
            !applier->loadableBuffContainers->TryGetCategoryID(saved[i].CategoryID(), container)) {
            saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::DateTime end = saved[i].Until().ToDateTime();
        engine::DateTime grantEnd;
        if (container->isSyncIAPGrant && iapSaveData &&
            iapSaveData->TryGetGrantEndDate(container->syncIAPGrantID, grantEnd) && grantEnd >= end)
            end = grantEnd;
        const double seconds = end.SecondsSince(now);
        if (seconds > 0.0) {
            ApplyBuff(applier, container, static_cast<float>(seconds));
            saved[i].set_Until(SaveData::DateTimeRaw(end));
        } else {
            saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace game
