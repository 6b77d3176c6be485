/*
 * Compares the camera rig's position with each detector on a timer rather than on each frame.
 * SetupEvents looks up the component group and its chunk, which OnUpdate walks, so it has to run
 * first.
 */
#include "game/dormant/CameraPosDetectorSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/dormant/CameraPosDetectorComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

void CameraPosDetectorSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<CameraPosDetectorComponentGroup>();
    componentChunk = ConnectSetup<&CameraPosDetectorSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
}

// Nothing to set up: detectors are read at each check.
void CameraPosDetectorSystem::SetupComponent(ComponentGroup*) {}

void CameraPosDetectorSystem::OnUpdate(float deltaTime) {
    // The frame that uses up the cooldown still returns, and the next one checks. With frames of
    // 0.04 s, 0.1 falls to -0.02 on the third frame and the fourth does the check.
    if (cooldown > 0.0f) {
        cooldown -= deltaTime;
        return;
    }
    // Rearmed before the camera test, so a missing camera also costs a full wait before the next
    // try.
    cooldown = COOLDOWN_DURATION;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !gameEvent->GetCameraOffset) return;
    const engine::Vector3 rig = camera->transform().position() - gameEvent->GetCameraOffset();
    componentChunk->Iterate<CameraPosDetectorComponentGroup>([rig](CameraPosDetectorComponentGroup& g) {
        CameraPosDetectorComponent* detector = g.data1;
        const engine::Vector3 at = detector->owner()->transform->position();
        // The comparison is strict, which keeps a radius of 0 silent even at distance 0.
        if (engine::Vector3::Distance(at, rig) < static_cast<float>(detector->radius)) detector->onCameraIsNear.Invoke();
    });
}

}  // namespace game
