/*
 * Finds the interest point nearest to a position by scanning the chunk of registered points.
 * SetupEvents looks up that chunk and then publishes the query through the game event, so the
 * chunk is in place before a caller can reach the query that way.
 */
#include "game/dormant/CameraInterestPosSystem.h"

#include "game/dormant/CameraInterestPosComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

void CameraInterestPosSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<CameraInterestPosComponentGroup>();
    componentChunk = ConnectSetup<&CameraInterestPosSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Assign(gameEvent->GetNearestInterestPos, engine::Bind<&CameraInterestPosSystem::GetNearestInterestPos>(this));
}

// Nothing to set up: the point's position is read when asked.
void CameraInterestPosSystem::SetupComponent(ComponentGroup*) {}

CameraInterestPosComponent* CameraInterestPosSystem::GetNearestInterestPos(engine::Vector3 pos, float radius) {
    CameraInterestPosComponent* best = nullptr;
    // Starting from the radius lets one comparison test both range and nearness. With radius 5 and
    // points at 7, 4 and 4, the first 4 wins; a lone point at exactly 5 gives null.
    float bestDistance = radius;
    componentChunk->Iterate<CameraInterestPosComponentGroup>([&](CameraInterestPosComponentGroup& g) {
        const float d = engine::Vector3::Distance(pos, g.data1->Pos());
        if (d < bestDistance) {
            best = g.data1;
            bestDistance = d;
        }
    });
    return best;
}

}  // namespace game
