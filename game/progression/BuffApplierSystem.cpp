#include "game/progression/BuffApplierSystem.h"

#include <algorithm>

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffUpdate.h"
#include "game/shop/SaleTriggerConditions.h"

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
}

void BuffApplierSystem::Load(SaveData& saveData) {
    buffApplierSaveDatas = &saveData.BuffAppliers();
    iapSaveData = &saveData.IAP();
}

void BuffApplierSystem::OnSetupComponent(ComponentGroup* group) {
    BuffApplierComponent* applier = static_cast<BuffApplierComponentGroup*>(group)->data1;
    applier->isInitialized = true;
    // Buffs still on a record that is set up again are dropped without their end actions.
    applier->buffRuntimes.clear();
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
