/*
 * Maps a paid ratio to one stage of a building and shows only that stage's model. Setup first
 * resets each builder to nothing shown, then a second pass restores the saved ratio without
 * animation; bus events later drive the animated path with its scale-in and effect. The index of
 * the shown stage links these steps: it stops a stage from being shown anew and is what Save turns
 * back into a ratio. Load has to run before entities are set up, or they start as unpaid.
 */
#include "game/machines/BuildingBuilderSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingComponent.h"

namespace game {

void BuildingBuilderSystem::SetupEvents() {
    chunk =
        ConnectSetup<&BuildingBuilderSystem::OnSetupComponent>(entityManager->ChunkOf<BuildingBuilderComponentGroup>());
    ConnectAfterSetup<&BuildingBuilderSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Connect(e.OnBuildBuildingPartly, engine::Bind<&BuildingBuilderSystem::BuildPartly>(this));
    Connect(e.OnBuildBuildingCompletely, engine::Bind<&BuildingBuilderSystem::BuildCompletely>(this));
    Connect(e.OnUnbuildBuilding, engine::Bind<&BuildingBuilderSystem::Unbuild>(this));
}

void BuildingBuilderSystem::Load(SaveData& saveData) {
    buildingBuilderSaveDatas = &saveData.GetCurrentMapGroupData().BuildingBuilders();
}

void BuildingBuilderSystem::Save(SaveData&) {
    if (!buildingBuilderSaveDatas) return;
    chunk->Iterate<BuildingBuilderComponentGroup>([this](BuildingBuilderComponentGroup& g) {
        const BuildingBuilderComponent* b = g.data1;
        if (!b->isSaveable || b->id.empty()) return;
        // The threshold of the next stage up picks the shown stage again at the next load.
        float ratio = 0.0f;
        // With thresholds 0.9, 0.5 and 0, a paid ratio of 0.6 shows stage 1. Save then writes
        // stage 0's threshold, 0.9, and since 0.9 is not above itself, the next load picks stage 1
        // again. What was paid within a stage is not kept here.
        if (b->isBuilt)
            ratio = 1.0f;
        else if (const int next = b->NextBuildPart(); next >= 0)
            ratio = b->buildingParts[static_cast<size_t>(next)].BuildRatioAbove();
        // Builders with the same id share one record, and the last one visited sets its ratio.
        if (SaveData::BuildingBuilderData* record = FindSaveData(b->id))
            record->SetRatio(ratio);
        else
            buildingBuilderSaveDatas->emplace_back(b->id, ratio);
    });
}

// The result points into the vector, so it must not be kept across a Save, which may append a
// record and move the others.
SaveData::BuildingBuilderData* BuildingBuilderSystem::FindSaveData(const std::string& id) const {
    if (!buildingBuilderSaveDatas) return nullptr;
    for (SaveData::BuildingBuilderData& r : *buildingBuilderSaveDatas)
        if (r.ID() == id) return &r;
    return nullptr;
}

void BuildingBuilderSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<BuildingBuilderComponentGroup*>(group);
    BuildingBuilderComponent* b = g->data1;

    // An entity can be set up more than once, so what an earlier use left behind is cleared before
    // anything is shown.
    b->isBuilt = false;
    b->lastBuiltPart = -1;
    b->handleAnimationEvent.reset();
    b->OnBuilt = nullptr;

    BuildingComponent* building = nullptr;
    if (g->entity->TryGetComponent(building)) {
        GameEvent* bus = gameEvent;
        // The tag is read when the building is finished, not now. A builder whose entity has no
        // BuildingComponent keeps an empty callback, which is why callers test it.
        b->OnBuilt = [bus, building] {
            bus->OnQuest_BuildingBuilt(building->buildingTag);
        };
    }
    Unbuild(b);
}

// The saved state is applied once every record of the entity has been reset, so that a
// building restored as built is seen as built by whoever its completion notifies.
void BuildingBuilderSystem::OnAfterSetupComponent(ComponentGroup* group) {
    LoadToComponent(static_cast<BuildingBuilderComponentGroup*>(group)->data1);
}

void BuildingBuilderSystem::LoadToComponent(BuildingBuilderComponent* b) {
    if (b->isSaveable && !b->id.empty())
        if (const SaveData::BuildingBuilderData* record = FindSaveData(b->id)) {
            if (record->Ratio() >= 1.0f)
                BuildCompletelyInstantly(b);
            else
                BuildPartlyInstantly(b, record->Ratio());
            return;
        }
    // New and unsaved builders start at ratio 0, which shows the last listed stage when no
    // threshold is below 0.
    BuildPartlyInstantly(b, 0.0f);
}

int BuildingBuilderSystem::GetBuildPart(const BuildingBuilderComponent& b, float ratio) {
    // The first match wins, so the list has to run from high to low thresholds. With 0.9, 0.5 and
    // 0, a ratio of 0.95 gives 0, exactly 0.5 gives 2, and 0 gives -1.
    for (size_t i = 0; i < b.buildingParts.size(); ++i)
        if (b.buildingParts[i].BuildRatioAbove() < ratio) return static_cast<int>(i);
    return -1;
}

void BuildingBuilderSystem::ShowOnlyPart(BuildingBuilderComponent* b, int part) {
    for (size_t i = 0; i < b->buildingParts.size(); ++i)
        if (engine::GameObject* model = b->buildingParts[i].Model()) model->SetActive(static_cast<int>(i) == part);
}

void BuildingBuilderSystem::ShowBuiltObjects(BuildingBuilderComponent* b, bool built) {
    for (auto& go : b->objectsWhenNotBuilt)
        if (go) go->SetActive(!built);
    for (auto& go : b->objectsWhenBuilt)
        if (go) go->SetActive(built);
}

void BuildingBuilderSystem::BuildPartlyInstantly(BuildingBuilderComponent* b, float ratio) {
    if (b->buildingParts.empty()) return;
    int part = GetBuildPart(*b, ratio);
    // A restored building should show something, so a ratio below every stage falls back to the
    // earliest one. BuildPartly instead leaves the display alone in that case.
    if (part < 0) part = static_cast<int>(b->buildingParts.size()) - 1;
    ShowOnlyPart(b, part);
    b->lastBuiltPart = part;
}

void BuildingBuilderSystem::BuildCompletelyInstantly(BuildingBuilderComponent* b) {
    // Set before OnBuilt runs, so its listeners already see the building as built. Restoring adds
    // no progress, unlike BuildCompletely.
    b->isBuilt = true;
    BuildPartlyInstantly(b, 1.0f);
    ShowBuiltObjects(b, true);
    if (b->OnBuilt) b->OnBuilt();
}

void BuildingBuilderSystem::BuildPartly(BuildingBuilderComponent* b, float ratio) {
    const int part = GetBuildPart(*b, ratio);
    // Payments that stay within the shown stage end here, so the scale-in and the effect play once
    // per stage change and not per payment.
    if (part < 0 || part == b->lastBuiltPart) return;
    ShowOnlyPart(b, part);
    // StartScaleIn overwrites the handle, so the old job has to be removed first; after that
    // nothing here could reach it to stop it.
    if (b->handleAnimationEvent) {
        gameEvent->OnRemoveInvoke(b->handleAnimationEvent);
        b->handleAnimationEvent.reset();
    }
    StartScaleIn(b, part);
    b->lastBuiltPart = part;
    SpawnBuildVFX(b, part);
}

void BuildingBuilderSystem::StartScaleIn(BuildingBuilderComponent* b, int part) {
    engine::GameObject* model = b->buildingParts[static_cast<size_t>(part)].Model();
    // Without a listener to run the job, the stage simply appears at the scale it has.
    if (!model || !gameEvent->OnUpdateInvoke) return;
    // The record goes with its scene object; the job may outlive both.
    const engine::Ref<engine::GameObject> owner = b->owner() ? b->owner()->sceneObject : nullptr;
    const engine::Ref<engine::GameObject> target = model;
    // Shared, because the update and the condition each copy their captures: with a plain float
    // the condition would never see the time advance.
    auto elapsed = std::make_shared<float>(0.0f);
    auto job = std::make_shared<EventInvokerSystem::UpdateEvent>(
        [b, owner, target, elapsed](float dt) {
            // The owner is tested before `b` is touched, since `b` is a bare pointer that is only
            // good while the scene object lives.
            if (!owner || !target) return;
            *elapsed += dt;
            // With a duration of 0.5 s, 0.25 s elapsed reads the curve at 0.5; the clamp keeps a
            // long last frame from reading past its end.
            const float t = std::clamp(*elapsed / b->showDuration, 0.0f, 1.0f);
            target->transform().set_localScale(engine::Vector3::one() * b->showScaleCurve.Evaluate(t));
        },
        [b, owner, elapsed] { return owner && *elapsed < b->showDuration; });
    // A record set up again meanwhile (a pooled entity) may hold a newer job by then.
    job->OnFinished += [b, owner, target, self = job.get()] {
        if (!owner) return;
        if (target) target->transform().set_localScale(engine::Vector3::one() * b->showScaleCurve.Evaluate(1.0f));
        // `self` is only compared, never followed. Capturing the shared pointer in the job's own
        // callback would make the job keep itself alive.
        if (b->handleAnimationEvent.get() == self) b->handleAnimationEvent.reset();
    };
    b->handleAnimationEvent = job;
    gameEvent->OnUpdateInvoke(job);
}

void BuildingBuilderSystem::SpawnBuildVFX(BuildingBuilderComponent* b, int part) {
    EntityComponent* prefab = b->buildVFXPrefab.get();
    const BuildingBuilderComponent::BuildingPart& stage = b->buildingParts[static_cast<size_t>(part)];
    engine::GameObject* model = stage.Model();
    // The effect is optional: without a prefab, a model to place it at or a pool to spawn from,
    // the stage is shown without it.
    if (!prefab || !model || !gameEvent->OnSpawnEntityFromPool) return;
    Entity* vfx = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!vfx) return;
    vfx->transform->set_position(model->transform().position());
    vfx->transform->set_localScale(engine::Vector3::one() * stage.VFXScale());
    // Comes after placing and scaling, so whatever reacts to the initialization finds the effect
    // where it belongs.
    gameEvent->OnInitializeEntity(vfx);
}

void BuildingBuilderSystem::BuildCompletely(BuildingBuilderComponent* b) {
    // A building is finished once: finishing it again (a scene script on a building restored
    // as built) shows and reports it as before but adds no second progress.
    const bool wasBuilt = b->isBuilt;
    b->isBuilt = true;
    // Does nothing if the top stage is already shown; the built objects, the callback and the
    // progress below still follow.
    BuildPartly(b, 1.0f);
    ShowBuiltObjects(b, true);
    if (b->OnBuilt) b->OnBuilt();
    if (!wasBuilt && b->progressIncrement > 0 && gameEvent->OnIncreaseProgress)
        gameEvent->OnIncreaseProgress(b->progressIncrement);
}

// Leaves the save record alone until the next Save, which finds no shown stage and writes ratio 0.
// With the index at -1, the next BuildPartly shows whichever stage its ratio reaches, even the one
// shown before.
void BuildingBuilderSystem::Unbuild(BuildingBuilderComponent* b) {
    b->isBuilt = false;
    ShowOnlyPart(b, -1);
    ShowBuiltObjects(b, false);
    b->lastBuiltPart = -1;
}

}  // namespace game
