/*
 * Fades models out while the player stands inside their ground box and back in once the player has
 * left. OnSetupComponent prepares each record; on each update Check compares the player's position
 * with the boxes at intervals and starts a fade by setting fadingState, and Fade then advances the
 * running ones. Fade works out an alpha and Apply writes it to the renderers through property
 * blocks.
 */
#include "game/ui/ModelFaderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/ui/ModelFaderComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

using State = ModelFaderComponent::FadingState;

void ModelFaderSystem::SetupEvents() {
    chunk = ConnectSetup<&ModelFaderSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<ModelFaderComponentGroup>()));
}

void ModelFaderSystem::StartGame() { playerTransform.reset(FindPlayer()); }

// Returns nullptr if the player, its entity or the entity's scene object is missing.
engine::Transform* ModelFaderSystem::FindPlayer() const {
    PlayerComponent* player = gameEvent->GetPlayer();
    Entity* entity = player ? player->owner() : nullptr;
    return entity && entity->sceneObject ? &entity->sceneObject->transform() : nullptr;
}

void ModelFaderSystem::OnSetupComponent(ComponentGroup* group) {
    ModelFaderComponent& f = *static_cast<ModelFaderComponentGroup*>(group)->data1;
    // Runs once per record, so a later set-up cannot take new colours or a moved box; only the
    // fade state below is reset each time.
    if (!f.isInitialized) {
        f.isInitialized = true;
        for (auto& r : f.renderers) {
            r.colorPropertyId = engine::Shader::PropertyToID(r.colorPropertyName);
            engine::Renderer* renderer = r.renderer.get();
            engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
            // Read from the shared material; without a renderer or material, white is used.
            r.initialColor = shared ? shared->GetColor(r.colorPropertyId) : engine::Color::white();
            r.materialPropertyBlock = engine::MaterialPropertyBlock();
        }
        // The corners are sorted on each axis: (4, 0, -2) and (1, 3, 5) give a minimum of (1, 0,
        // -2) and a maximum of (4, 3, 5). A missing corner counts as the origin.
        const engine::Vector3 a = f.blockingPosMinTransform ? f.blockingPosMinTransform->position() : engine::Vector3();
        const engine::Vector3 b = f.blockingPosMaxTransform ? f.blockingPosMaxTransform->position() : engine::Vector3();
        f.blockingPosMin = engine::Vector3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
        f.blockingPosMax = engine::Vector3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    }
    f.isFaded = false;
    f.fadingState = State::None;
    f.fadingTime = 0.0f;
}

void ModelFaderSystem::OnUpdate(float deltaTime) {
    // Comes before the fades are advanced, so a fade started here takes its first step in the same
    // update.
    Check(deltaTime);
    chunk->Iterate<ModelFaderComponentGroup>(
        [](ModelFaderComponentGroup& g, float dt) {
            if (g.data1->fadingState != State::None) Fade(*g.data1, dt);
        },
        deltaTime);
}

void ModelFaderSystem::Check(float deltaTime) {
    checkCooldown -= deltaTime;
    if (checkCooldown > 0.0f) return;
    checkCooldown = CHECK_INTERVAL;
    if (!playerTransform) {
        // The player may not have existed at StartGame, or its transform may be gone; the search
        // is repeated at each interval, not on each frame.
        playerTransform.reset(FindPlayer());
        if (!playerTransform) return;
    }
    const engine::Vector3 p = playerTransform->position();
    chunk->Iterate<ModelFaderComponentGroup>([p](ModelFaderComponentGroup& g) {
            ModelFaderComponent& f = *g.data1;
            const engine::Vector3& lo = f.blockingPosMin;
            const engine::Vector3& hi = f.blockingPosMax;
            // The edge itself neither fades nor unfades: outside is strict, inside is strict.
            if (f.isFaded) {
                // Only x and z are compared, so the player's height has no effect.
                if (p.x < lo.x || p.x > hi.x || p.z < lo.z || p.z > hi.z) {
                    f.isFaded = false;
                    f.fadingState = State::ToOpaque;
                    f.fadingTime = 0.0f;
                }
            } else if (lo.x < p.x && p.x < hi.x && lo.z < p.z && p.z < hi.z) {
                f.isFaded = true;
                f.fadingState = State::ToFaded;
                f.fadingTime = 0.0f;
            }
        });
}

void ModelFaderSystem::Fade(ModelFaderComponent& f, float deltaTime) {
    f.fadingTime += deltaTime;
    const bool toFaded = f.fadingState == State::ToFaded;
    // Linear blend between 1 and fadeOpacity. With the defaults of 0.33 for both fields, 0.165
    // seconds gives t = 0.5 and an alpha of 0.665 in either direction. A zero duration fails this
    // test, which avoids the division and goes straight to the end value.
    if (f.fadingTime < f.fadingDuration) {
        const float t = engine::Mathf::Clamp01(f.fadingTime / f.fadingDuration);
        Apply(f, toFaded ? 1.0f + t * (f.fadeOpacity - 1.0f) : f.fadeOpacity + t * (1.0f - f.fadeOpacity));
        return;
    }
    f.fadingState = State::None;
    // Writes the exact end value, since the last timed step normally falls short of it.
    Apply(f, toFaded ? f.fadeOpacity : 1.0f);
}

void ModelFaderSystem::Apply(ModelFaderComponent& f, float alpha) {
    for (auto& r : f.renderers) {
        engine::Renderer* renderer = r.renderer.get();
        if (!renderer) continue;
        // Starts from the recorded colour each time, so only the alpha differs and nothing builds
        // up over repeated fades.
        engine::Color c = r.initialColor;
        c.a = alpha;
        r.materialPropertyBlock.SetColor(r.colorPropertyId, c);
        renderer->SetPropertyBlock(r.materialPropertyBlock);
    }
}

}  // namespace game
