/*
 * Carries a fragments entity from set-up to its return to the pool. Setup restores or caches the
 * pieces, installs State_Split and turns the first pieces into drops. OnUpdate then steps whatever
 * currentState holds, and the OnDone handlers lead from the split to the shrink and on to Finish.
 * Progress lives on the component, so many entities can be in different phases at once.
 */
#include "game/machines/SplitFragsSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/SplitFragsComponent.h"
#include "game/machines/SplitFragsState.h"
#include "game/resources/ResDropComponent.h"

namespace game {

using namespace SplitFragsState;

void SplitFragsSystem::SetupEvents() {
    chunk = ConnectSetup<&SplitFragsSystem::Setup>(entityManager->ChunkOf<SplitFragsComponentGroup>());
}

void SplitFragsSystem::Setup(ComponentGroup* group) {
    SplitFragsComponent* c = static_cast<SplitFragsComponentGroup*>(group)->data1;
    engine::Transform* parent = c->fragsParent.get();
    // The pieces are cached only in the first life. Caching them again on reuse would record the
    // scattered, shrunken poses of the last life as the initial ones.
    if (!c->isInitialized) {
        c->isInitialized = true;
        c->fragsCache.clear();
        if (parent) {
            c->fragsParentInitialScale = parent->localScale();
            c->fragsCache.reserve(static_cast<size_t>(parent->childCount()));
            for (int i = 0; i < parent->childCount(); ++i) c->fragsCache.emplace_back(&parent->GetChild(i));
        }
        // SpawnDynamicResDrops indexes fragsCache by this count without checking, so it must not
        // exceed the cache size. A count of 4 with 3 pieces becomes 3, and without a parent it
        // becomes 0.
        c->spawnDynamicResDropCount = std::min(c->spawnDynamicResDropCount, static_cast<int>(c->fragsCache.size()));
    } else {
        for (const auto& frag : c->fragsCache)
            if (engine::Transform* t = frag.Transform()) {
                t->set_localPosition(frag.InitialPos());
                t->set_localRotation(frag.InitialRot());
                t->set_localScale(frag.InitialScale());
            }
    }
    c->currentState = nullptr;
    SetupState(c);
    // Follows the restore above, since each drop copies the current world pose of its piece.
    SpawnDynamicResDrops(c);
    if (!parent || !gameEvent->OnSpawnEntityFromPool) return;
    for (const auto& prefab : c->otherECsToSpawn) {
        if (!prefab) continue;
        Entity* e = gameEvent->OnSpawnEntityFromPool(prefab.get());
        if (!e) continue;
        // Placed before initialization, so that set-up handlers find the entity already at the
        // fragments' position.
        e->transform->set_position(parent->position());
        if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(e);
    }
}

void SplitFragsSystem::SetupState(SplitFragsComponent* c) {
    auto split = std::make_shared<State_Split>(c, c->splitDuration);
    // The handler keeps c as a plain pointer; the component owns the state through currentState,
    // and the state owns the handler.
    split->OnDone += [this, c] { StartShrink(c); };
    c->currentState = std::move(split);
}

void SplitFragsSystem::StartShrink(SplitFragsComponent* c) {
    auto shrink = std::make_shared<State_Shrink>(c, c->shrinkDuration, c->shrinkScaleCurve);
    shrink->OnDone += [this, c] { Finish(c); };
    // Runs inside the split's last update, so the shrink takes its first step in the next one.
    c->currentState = std::move(shrink);
}

void SplitFragsSystem::Finish(SplitFragsComponent* c) {
    Entity* entity = c->owner();
    entity->sceneObject->SetActive(false);
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(entity);
}

// Pieces hidden here stay hidden in later lives of the pooled copy: the same first pieces become
// drops again.
void SplitFragsSystem::SpawnDynamicResDrops(SplitFragsComponent* c) {
    if (!gameEvent->OnSpawnDynamicResDropProp) return;
    // The index also counts pieces that yield nothing, and no later piece takes their place: with
    // a count of 4 and one of those pieces lacking a mesh, at most 3 drops appear.
    for (int i = 0; i < c->spawnDynamicResDropCount; ++i) {
        SplitFragsComponent::FragCache& frag = c->fragsCache[static_cast<size_t>(i)];
        if (!frag.MeshRenderer() || !frag.MeshFilter()) continue;
        ResDropComponent* drop =
            gameEvent->OnSpawnDynamicResDropProp(frag.MeshRenderer(), frag.MeshFilter(), c->fragsParentInitialScale);
        // Without a drop the piece stays visible and flies and shrinks with the rest.
        if (!drop) continue;
        frag.Hide();
        engine::Transform* piece = frag.Transform();
        engine::Transform* at = drop->owner()->transform;
        // The piece is hidden by now, but its transform still gives the world pose at which the
        // drop takes over.
        at->set_position(piece->position());
        at->set_rotation(piece->rotation());
    }
}

void SplitFragsSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<SplitFragsComponentGroup>(
        [](SplitFragsComponentGroup& g, float dt) {
            // Held for the step: finishing the split replaces it on the record.
            const std::shared_ptr<State> state = g.data1->currentState;
            if (state) state->OnUpdate(dt);
        },
        deltaTime);
}

}  // namespace game
