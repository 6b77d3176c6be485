/*
 * Follows rectangles of ground from dirty to clean, saves that state and pays the rewards. An area
 * is set up as polluted, then Restore applies its saved record. After a delay, a dirty area is
 * tracked, which takes in the dirty objects of its rectangle, and a clean one is locked against
 * new dirt. Events and a periodic check shrink the active set, and when it is empty Unpollute
 * runs. Load must come before StartGame for saved states to take effect.
 */
#include "game/world/pollution/PollutionAreaSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/services/HapticsType.h"
#include "game/world/pollution/PollutionAreaComponent.h"
#include "game/world/pollution/PollutionComponent.h"

namespace game {
namespace {

engine::Vector3 PositionOf(const PollutionAreaComponent& area) { return area.owner()->transform->position(); }

}  // namespace

void PollutionAreaSystem::SetupEvents() {
    componentChunk = ConnectSetup<&PollutionAreaSystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<PollutionAreaComponentGroup>()));
    Assign(gameEvent->OnAddPollutionToArea, engine::Bind<&PollutionAreaSystem::OnAddPollutionToArea>(this));
    Assign(gameEvent->OnRemovePollutionFromArea, engine::Bind<&PollutionAreaSystem::OnRemovePollutionFromArea>(this));
    Assign(gameEvent->OnHighlightPollutionArea, engine::Bind<&PollutionAreaSystem::OnHighlightPollutionArea>(this));
    Assign(gameEvent->OnUnhighlightPollutionArea, engine::Bind<&PollutionAreaSystem::OnUnhighlightPollutionArea>(this));
}

void PollutionAreaSystem::SetupComponent(ComponentGroup* group) {
    PollutionAreaComponent& area = *static_cast<PollutionAreaComponentGroup*>(group)->data1;
    area.isPolluted = true;
    area.isTracked = false;
    const float s = area.defaultAutoTrackSize;
    // A half-size of 2.2 around an entity at x 10, z 4 gives min (7.8, 1.8) and max (12.2, 6.2).
    if (s > 0.0f) {
        const engine::Vector3 p = PositionOf(area);
        area.autoTrackPosMin = {p.x - s, p.z - s};
        area.autoTrackPosMax = {p.x + s, p.z + s};
    } else {
        // The corners may be placed in any order, as min and max sort them per axis. A missing
        // corner falls back to the area's own position.
        const engine::Vector3 a = area.autoTrackPosA ? area.autoTrackPosA->transform().position() : PositionOf(area);
        const engine::Vector3 b = area.autoTrackPosB ? area.autoTrackPosB->transform().position() : PositionOf(area);
        area.autoTrackPosMin = {std::min(a.x, b.x), std::min(a.z, b.z)};
        area.autoTrackPosMax = {std::max(a.x, b.x), std::max(a.z, b.z)};
    }
    area.pollutionsToTrack.clear();
    area.activePollutions.clear();

    // StartGame restores the areas present when the game starts; one of a map loaded later
    // (a travel replay, an additive load) would otherwise never be restored or tracked.
    if (!isGameStarted) return;
    PendingArea pending{&area, engine::Ref<engine::GameObject>(area.owner()->sceneObject)};
    if (Restore(area)) {
        TrackLater({std::move(pending)}, {});
    } else {
        TrackLater({}, {std::move(pending)});
    }
}

// Maps each id to its record's index, which stays valid when Save appends and the records move.
// For a duplicate id the first record is kept. The pointer refers into saveData, so that object
// must outlive its use here.
void PollutionAreaSystem::Load(SaveData& saveData) {
    pollutionAreaDatas = &saveData.GetCurrentMapGroupData().PollutionAreas();
    pollutionAreaDatasCache.clear();
    for (std::size_t i = 0; i < pollutionAreaDatas->size(); ++i)
        pollutionAreaDatasCache.try_emplace((*pollutionAreaDatas)[i].ID(), i);
}

// Writes to the records bound by Load, not to the argument, and does nothing if Load has not run.
void PollutionAreaSystem::Save(SaveData&) {
    if (!pollutionAreaDatas) return;
    componentChunk->Iterate<PollutionAreaComponentGroup>([this](PollutionAreaComponentGroup& g) {
        const PollutionAreaComponent& area = *g.data1;
        if (!area.isSaveable) return;
        if (auto it = pollutionAreaDatasCache.find(area.id); it != pollutionAreaDatasCache.end()) {
            (*pollutionAreaDatas)[it->second].set_IsPolluted(area.isPolluted);
        } else {
            pollutionAreaDatas->emplace_back(area.id, area.isPolluted);
            // The new record is the last one: appended to three records, it gets index 3. Caching
            // it makes the next Save update it instead of adding another.
            pollutionAreaDatasCache.emplace(area.id, pollutionAreaDatas->size() - 1);
        }
    });
}

// Returns true when the area is still dirty and needs tracking, false when it is clean and needs
// locking. An area that is not saveable or has no record keeps its present state, which is
// polluted straight after set-up.
bool PollutionAreaSystem::Restore(PollutionAreaComponent& area) {
    bool polluted = area.isPolluted;
    if (area.isSaveable && pollutionAreaDatas) {
        if (auto it = pollutionAreaDatasCache.find(area.id); it != pollutionAreaDatasCache.end())
            polluted = (*pollutionAreaDatas)[it->second].IsPolluted();
    }
    if (polluted) {
        area.isPolluted = true;
        if (area.visual) area.visual->PolluteInstantly();
        return true;
    }
    // Restored clean: no rewards a second time.
    if (area.isPolluted) {
        // The flag changes before the event runs, so listeners already see a clean area.
        area.isPolluted = false;
        if (area.visual) area.visual->UnpolluteInstantly();
        area.onUnpolluted.Invoke();
    }
    return false;
}

void PollutionAreaSystem::StartGame() {
    std::vector<PendingArea> toTrack;
    std::vector<PendingArea> toLock;
    componentChunk->Iterate<PollutionAreaComponentGroup>([&](PollutionAreaComponentGroup& g) {
        PollutionAreaComponent& area = *g.data1;
        PendingArea pending{&area, engine::Ref<engine::GameObject>(g.entity->sceneObject)};
        (Restore(area) ? toTrack : toLock).push_back(std::move(pending));
    });
    // From here on SetupComponent restores and schedules newly set-up areas itself.
    isGameStarted = true;
    TrackLater(std::move(toTrack), std::move(toLock));
}

// Saved states are applied at once, but the queries on the rectangles wait for
// WAIT_COLLIDER_ENABLED_DURATION. An area may be destroyed meanwhile, so its pointer is used only
// if the scene object is still there.
void PollutionAreaSystem::TrackLater(std::vector<PendingArea> toTrack, std::vector<PendingArea> toLock) {
    if (!gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        WAIT_COLLIDER_ENABLED_DURATION, [this, toTrack = std::move(toTrack), toLock = std::move(toLock)] {
            for (const PendingArea& p : toTrack)
                if (p.sceneObject) Track(*p.area);
            for (const PendingArea& p : toLock)
                if (p.sceneObject) Lock(*p.area);
        }));
}

// pollutionsToTrack stays fixed as the list of members, while activePollutions is the part still
// dirty. If the query finds nothing dirty, the check at the end cleans the area immediately,
// rewards included.
void PollutionAreaSystem::Track(PollutionAreaComponent& area) {
    if (gameEvent->GetActivePollutionsOverlappingXZ) {
        area.pollutionsToTrack =
            gameEvent->GetActivePollutionsOverlappingXZ(area.autoTrackPosMin, area.autoTrackPosMax);
        area.activePollutions = area.pollutionsToTrack;
    }
    area.isTracked = true;
    CheckActivePollutions(area);
}

// The stored corners hold world Z in y, so it moves to z here: (7.8, 1.8) becomes (7.8, 0, 1.8).
void PollutionAreaSystem::Lock(PollutionAreaComponent& area) {
    gameEvent->OnUnpolluteOverlappingXZAndSetCannotBePolluted(area.autoTrackPosMin, area.autoTrackPosMax);
    gameEvent->OnDisablePolluterInRectXZ(PositionOf(area),
                                         engine::Vector3(area.autoTrackPosMin.x, 0.0f, area.autoTrackPosMin.y),
                                         engine::Vector3(area.autoTrackPosMax.x, 0.0f, area.autoTrackPosMax.y));
}

// Catches objects whose isPolluted went false without a remove event. The cooldown restarts at the
// full interval, so any overshoot is dropped.
void PollutionAreaSystem::OnUpdate(float deltaTime) {
    checkActivePollutionsCooldown -= deltaTime;
    if (checkActivePollutionsCooldown >= 0.0f) return;
    checkActivePollutionsCooldown = CHECK_ACTIVE_POLLUTIONS_INTERVAL;
    componentChunk->Iterate<PollutionAreaComponentGroup>(
        [this](PollutionAreaComponentGroup& g) { CheckActivePollutions(*g.data1); });
}

void PollutionAreaSystem::CheckActivePollutions(PollutionAreaComponent& area) {
    if (!area.isPolluted || !area.isTracked) return;
    auto& active = area.activePollutions;
    if (!active.empty()) {
        // Reads through the stored pointers, so tracked pollution components must stay alive while
        // their area is dirty.
        std::erase_if(active, [](const PollutionComponent* c) { return !c->isPolluted; });
        if (!active.empty()) return;
    }
    Unpollute(area);
}

// Only an object taken in by Track can become active again; dirt that appears later on other
// objects does not hold the area back. A clean area ignores the event.
void PollutionAreaSystem::OnAddPollutionToArea(PollutionComponent* pollution) {
    componentChunk->Iterate<PollutionAreaComponentGroup>([pollution](PollutionAreaComponentGroup& g) {
        PollutionAreaComponent& area = *g.data1;
        if (area.isPolluted && area.pollutionsToTrack.contains(pollution)) area.activePollutions.insert(pollution);
    });
}

// The object leaves the active set but stays a member, so it can return. With A and B dirty,
// removing A leaves B; if A is dirtied again, both must be removed before the area turns clean. An
// untracked area has no members and is passed over.
void PollutionAreaSystem::OnRemovePollutionFromArea(PollutionComponent* pollution) {
    componentChunk->Iterate<PollutionAreaComponentGroup>([this, pollution](PollutionAreaComponentGroup& g) {
        PollutionAreaComponent& area = *g.data1;
        if (!area.isPolluted || !area.pollutionsToTrack.contains(pollution)) return;
        area.activePollutions.erase(pollution);
        if (area.activePollutions.empty()) Unpollute(area);
    });
}

void PollutionAreaSystem::OnHighlightPollutionArea(PollutionAreaComponent* area) {
    if (area && area->visual) area->visual->Highlight();
}

void PollutionAreaSystem::OnUnhighlightPollutionArea(PollutionAreaComponent* area) {
    if (area && area->visual) area->visual->Unhighlight();
}

// Clearing the flag first makes this run once per dirty period: a listener that triggers another
// check or removal meets the guard. Areas restored as clean go through Restore instead and earn no
// progress.
void PollutionAreaSystem::Unpollute(PollutionAreaComponent& area) {
    if (!area.isPolluted) return;
    area.isPolluted = false;
    if (area.visual) area.visual->Unpollute();
    area.onUnpolluted.Invoke();

    if (EntityComponent* prefab = area.vfxUnpollutePrefab.get(); prefab && gameEvent->OnSpawnEntityFromPool) {
        if (Entity* vfx = gameEvent->OnSpawnEntityFromPool(prefab)) {
            // The pooled effect is placed before it is initialised, so initialisation already
            // finds it at its final position.
            vfx->transform->SetPositionAndRotation(PositionOf(area) + area.vfxUnpolluteOffset,
                                                   engine::Quaternion::identity());
            gameEvent->OnInitializeEntity(vfx);
        }
    }
    // These follow whether or not an effect was spawned.
    gameEvent->OnIncreaseProgress(area.progressIncrement);
    gameEvent->OnQuest_PollutionAreaUnpolluted(&area);
    gameEvent->OnPlaySFXSuccessClean(PositionOf(area));
    gameEvent->OnVibrate(HapticsType::Medium);
    gameEvent->OnTryShowCongratsStickerOverlayUIviaMapManager();
}

}  // namespace game
