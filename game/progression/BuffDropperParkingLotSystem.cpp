/*
 * Throws buff drops onto the free spots of active parking lots, at most one per lot each time its
 * cooldown runs out. The initial list is used up in order first, and then the second list repeats
 * in a cycle. Only the position in the initial list is saved, keyed by lot id. Load must run
 * before a lot is set up, or that lot begins its sequence at the start. The throwing itself is
 * left to whoever answers OnDropBuff.
 */
#include "game/progression/BuffDropperParkingLotSystem.h"

#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffDropperParkingLotComponent.h"

namespace game {

void BuffDropperParkingLotSystem::SetupEvents() {
    ConnectSetup<&BuffDropperParkingLotSystem::OnSetupComponent>(
        entityManager->ChunkOf<BuffDropperParkingLotComponentGroup>());
    GameEvent& e = *gameEvent;
    Assign(e.OnActivateBuffDropperParkingLot, engine::Bind<&BuffDropperParkingLotSystem::Activate>(this));
    Assign(e.OnDeactivateBuffDropperParkingLot, engine::Bind<&BuffDropperParkingLotSystem::Deactivate>(this));
}

void BuffDropperParkingLotSystem::Load(SaveData& saveData) {
    parkingLotDatas = &saveData.GetCurrentMapGroupData().BuffDropperParkingLots();
    parkingLotDataMap.clear();
    // Indices are stored instead of pointers because Save appends to the vector, which may move
    // its elements. If an id occurs twice, the later entry is the one used.
    for (std::size_t i = 0; i < parkingLotDatas->size(); ++i) parkingLotDataMap[(*parkingLotDatas)[i].ID()] = i;
}

void BuffDropperParkingLotSystem::Save(SaveData& /*saveData*/) {
    if (!parkingLotDatas) return;
    entityManager->Foreach<BuffDropperParkingLotComponentGroup>([this](BuffDropperParkingLotComponentGroup& g) {
        const BuffDropperParkingLotComponent* lot = g.data1;
        // Lots that aren't saveable leave no entry, so their ids play no part in the map.
        if (!lot->isSaveable) return;
        auto it = parkingLotDataMap.find(lot->id);
        if (it != parkingLotDataMap.end()) {
            (*parkingLotDatas)[it->second].set_CurrentInitialBuffDropIndex(lot->currentInitialBuffDropIndex);
            return;
        }
        // The size before the append is the index of the new entry: with 3 entries, the new one is
        // at 3. Swapping these two lines would record an index one too high.
        parkingLotDataMap.emplace(lot->id, parkingLotDatas->size());
        parkingLotDatas->emplace_back(lot->id, lot->currentInitialBuffDropIndex);
    });
}

void BuffDropperParkingLotSystem::OnSetupComponent(ComponentGroup* group) {
    BuffDropperParkingLotComponent* lot = static_cast<BuffDropperParkingLotComponentGroup*>(group)->data1;
    if (!lot->isInitialized) {
        lot->isInitialized = true;
        lot->posRuntimes = BuffDropperParkingLotComponent::PosRuntime::Build(lot->posParent.get());
    }
    // A lot set up again starts with all its spots free, whatever was thrown there before.
    for (BuffDropperParkingLotComponent::PosRuntime& spot : lot->posRuntimes) spot.SpawnedBuffDrop = nullptr;
    lot->currentInitialBuffDropIndex = 0;
    lot->currentBuffDropIndex = 0;
    lot->isActive = lot->isInitiallyActive;
    lot->dropCooldown = lot->dropInitialDelay;
    // Everything above is the fresh state; only the place in the initial sequence is then replaced
    // from the save.
    if (!lot->isSaveable || !parkingLotDatas) return;
    auto it = parkingLotDataMap.find(lot->id);
    if (it != parkingLotDataMap.end())
        lot->currentInitialBuffDropIndex = (*parkingLotDatas)[it->second].CurrentInitialBuffDropIndex();
}

void BuffDropperParkingLotSystem::Activate(BuffDropperParkingLotComponent* lot) {
    if (lot) lot->isActive = true;
}

// The cooldown and both indices are kept, so a lot activated again continues where it stopped.
void BuffDropperParkingLotSystem::Deactivate(BuffDropperParkingLotComponent* lot) {
    if (lot) lot->isActive = false;
}

void BuffDropperParkingLotSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BuffDropperParkingLotComponentGroup>(
        [this](BuffDropperParkingLotComponentGroup& g, float dt) { UpdateParkingLot(g.data1, dt); }, deltaTime);
}

void BuffDropperParkingLotSystem::UpdateParkingLot(BuffDropperParkingLotComponent* lot, float deltaTime) {
    if (!lot->isActive) return;
    lot->dropCooldown -= deltaTime;
    // Exactly zero still waits for the next update. With 0.01 left and a step of 0.03, the value
    // is -0.02 and a drop is due.
    if (lot->dropCooldown >= 0.0f) return;
    // Restarted before looking for a spot, so a full lot tries again only after a whole interval.
    // The overrun is discarded, not carried over.
    lot->dropCooldown = lot->dropInterval;
    BuffDropperParkingLotComponent::PosRuntime* free = nullptr;
    for (BuffDropperParkingLotComponent::PosRuntime& spot : lot->posRuntimes)
        if (spot.IsFree()) {
            free = &spot;
            break;
        }
    if (!free) return;
    EntityComponent* prefab = nullptr;
    const int initialCount = static_cast<int>(lot->initialBuffDropPrefabs.size());
    // With two initial prefabs, indices 0 and 1 are used and the index then stays at 2, which
    // sends later turns to the cycling list. A saved index past the end does the same.
    if (lot->currentInitialBuffDropIndex < initialCount) {
        prefab = lot->initialBuffDropPrefabs[static_cast<std::size_t>(lot->currentInitialBuffDropIndex)].get();
        ++lot->currentInitialBuffDropIndex;
    } else if (!lot->buffDropPrefabs.empty()) {
        if (lot->currentBuffDropIndex >= static_cast<int>(lot->buffDropPrefabs.size())) lot->currentBuffDropIndex = 0;
        prefab = lot->buffDropPrefabs[static_cast<std::size_t>(lot->currentBuffDropIndex)].get();
        // Three prefabs give 0, 1, 2, 0 and so on. This index isn't saved, so the cycle restarts
        // at each set-up.
        lot->currentBuffDropIndex = (lot->currentBuffDropIndex + 1) % static_cast<int>(lot->buffDropPrefabs.size());
    }
    engine::Transform* from = lot->posParent.get();
    engine::Transform* to = free->Pos();
    BuffDropComponent* drop = nullptr;
    // Drops fly from the parent's position to the chosen spot.
    if (prefab && from && to && gameEvent->OnDropBuff) drop = gameEvent->OnDropBuff(prefab, from->position(), to->position());
    // A failed throw stores null, which leaves the spot free for the next turn.
    free->SpawnedBuffDrop = drop;
}

}  // namespace game
