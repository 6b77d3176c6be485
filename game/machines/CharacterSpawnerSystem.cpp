/*
 * Spawns characters on a cooldown or on request. A spawner must be both active and spawning for
 * the update to count its cooldown down, after which CanSpawn picks a free point and SpawnRandomly
 * creates a weighted random character there. Two counts limit this: spawnedCharacters holds those
 * still in play and shrinks when an entity is uninitialized, while currentSpawnedCount counts
 * spawns and does not drop when a character leaves. A new character is a child of its spawn point
 * while the point's scale is animated, and is then released into the world.
 */
#include "game/machines/CharacterSpawnerSystem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/machines/CharacterComponent.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/world/player/PlayerTriggerDetector.h"

namespace game {

void CharacterSpawnerSystem::SetupEvents() {
    chunk = ConnectSetup<&CharacterSpawnerSystem::OnSetupComponent>(
        entityManager->ChunkOf<CharacterSpawnerComponentGroup>());
    Assign(gameEvent->OnActivateCharacterSpawner, engine::Bind<&CharacterSpawnerSystem::Activate>(this));
    Assign(gameEvent->OnDeactivateCharacterSpawner, engine::Bind<&CharacterSpawnerSystem::Deactivate>(this));
    Assign(gameEvent->OnStartCharacterSpawner, engine::Bind<&CharacterSpawnerSystem::StartSpawning>(this));
    Assign(gameEvent->OnSpawnCharacter, engine::Bind<&CharacterSpawnerSystem::TrySpawnRandomly>(this));
    Assign(gameEvent->OnSpawnSpecificCharacter, engine::Bind<&CharacterSpawnerSystem::SpawnParentless>(this));
    Assign(gameEvent->GetAllCharacterSpawnersMaxCountSum,
           engine::Bind<&CharacterSpawnerSystem::GetAllCharacterSpawnersMaxCountSum>(this));
    Assign(gameEvent->GetCharacterSpawner, engine::Bind<&CharacterSpawnerSystem::GetCharacterSpawner>(this));
    Connect(gameEvent->OnUninitializeEntity, engine::Bind<&CharacterSpawnerSystem::OnUninitializeEntity>(this));
}

void CharacterSpawnerSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CharacterSpawnerComponentGroup*>(group);
    CharacterSpawnerComponent* c = g->data1;
    c->isActive = true;
    c->isSpawning = false;
    c->spawnCooldown = c->spawnInitialCooldownDuration;
    c->currentSpawnedCount = 0;
    c->cachedBrainTarget = nullptr;
    c->spawnedCharacters.clear();
    c->OnSpawningStarted = nullptr;
    c->OnCurrentCountIsMax = nullptr;

    if (ColliderTriggerProxy* start = c->startSpawningCollider.get()) {
        // Cleared first, so that setting the same spawner up again does not leave two handlers on
        // one collider. The stop collider and the spawn points do the same.
        start->ClearEvents();
        start->OnTriggerEnterEvent += [this, c](engine::Collider& other) {
            if (PlayerTriggerDetector::IsPlayer(other)) StartSpawning(c);
        };
    }
    if (ColliderTriggerProxy* stop = c->stopSpawningCollider.get()) {
        stop->ClearEvents();
        stop->OnTriggerEnterEvent += [c](engine::Collider& other) {
            // Only a pause: the spawner stays active and keeps its cooldown and count, so the
            // start collider can resume it where it left off.
            if (PlayerTriggerDetector::IsPlayer(other) && c->isActive && c->isSpawning) c->isSpawning = false;
        };
    }
    for (size_t i = 0; i < c->spawnPos.size(); ++i) {
        CharacterSpawnerComponent::SpawnPos& point = c->spawnPos[i];
        point.isPlayerInRegenerateCollider = false;
        ColliderTriggerProxy* proxy = point.colliderProxy.get();
        if (!proxy) continue;
        proxy->ClearEvents();
        // By index: the list is shuffled in place, so a point's slot changes between spawns.
        CharacterSpawnerComponent::SpawnPos* self = &point;
        engine::Transform* where = point.pos.get();
        // Finds the point by its transform when the trigger fires. If the point in slot 0 has been
        // shuffled to slot 2, a pointer to slot 0 would mark another point as blocked; the search
        // finds the right one in slot 2. The original slot is only the fallback when no entry has
        // that transform.
        auto find = [c, self, where]() -> CharacterSpawnerComponent::SpawnPos* {
            for (auto& p : c->spawnPos)
                if (p.pos.get() == where) return &p;
            return self;
        };
        proxy->OnTriggerEnterEvent += [find](engine::Collider& other) {
            if (PlayerTriggerDetector::IsPlayer(other)) find()->isPlayerInRegenerateCollider = true;
        };
        proxy->OnTriggerExitEvent += [find](engine::Collider& other) {
            if (PlayerTriggerDetector::IsPlayer(other)) find()->isPlayerInRegenerateCollider = false;
        };
    }

    HealthComponent* health = nullptr;
    if (g->entity->TryGetComponent(health)) {
        // The raised health lasts from the start of spawning until the count reaches maxSpawn,
        // when the second callback sets the upgrade back to 0.
        if (c->upgradedMaxHealth > 0) {
            GameEvent* bus = gameEvent;
            const int upgraded = c->upgradedMaxHealth;
            c->OnSpawningStarted = [bus, health, upgraded] {
                if (bus->OnSetHealthCanBeDamaged) bus->OnSetHealthCanBeDamaged(health);
                if (bus->OnSetUpgradedHealth) bus->OnSetUpgradedHealth(health, upgraded);
            };
            c->OnCurrentCountIsMax = [bus, health] {
                if (bus->OnSetUpgradedHealth) bus->OnSetUpgradedHealth(health, 0);
            };
        }
        if (health->isDead) {
            c->isActive = false;
            c->isSpawning = false;
        }
    }

    // Kept at the end because StartSpawning calls OnSpawningStarted, which has to be bound by
    // then.
    if (c->isAutoStart) {
        Activate(c);
        StartSpawning(c);
    }
}

// Restarts the counts and the initial cooldown but does not begin spawning; StartSpawning does
// that. Characters already out are forgotten, so they no longer count toward the limit alive at
// once.
void CharacterSpawnerSystem::Activate(CharacterSpawnerComponent* c) {
    if (!c) return;
    c->isActive = true;
    c->spawnCooldown = c->spawnInitialCooldownDuration;
    c->currentSpawnedCount = 0;
    c->spawnedCharacters.clear();
}

// Does nothing on an inactive spawner or one already spawning. The flag is set before the events
// are raised, so a listener that calls back in returns at once instead of starting twice. The
// cooldown is left as it stands.
void CharacterSpawnerSystem::StartSpawning(CharacterSpawnerComponent* c) {
    if (!c || !c->isActive || c->isSpawning) return;
    c->isSpawning = true;
    if (EntityComponent* vfx = c->startSpawningVFXPrefab.get(); vfx && gameEvent->OnSpawnEntityFromPool) {
        if (Entity* e = gameEvent->OnSpawnEntityFromPool(vfx)) {
            engine::Transform* at = c->startSpawningVFXPos ? c->startSpawningVFXPos.get() : c->owner()->transform;
            // Placed before it is initialized, so that handlers of that event find the effect at
            // its final position.
            e->transform->set_position(at->position());
            if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(e);
        }
    }
    c->editorEvent_onStartedSpawning.Invoke();
    if (c->OnSpawningStarted) c->OnSpawningStarted();
}

// Characters already spawned stay in play. StartSpawning is refused until the spawner is activated
// or set up again.
void CharacterSpawnerSystem::Deactivate(CharacterSpawnerComponent* c) {
    if (!c) return;
    c->isActive = false;
    c->isSpawning = false;
    c->editorEvent_onDeactivated.Invoke();
}

void CharacterSpawnerSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<CharacterSpawnerComponentGroup>(
        [this](CharacterSpawnerComponentGroup& g, float dt) {
            CharacterSpawnerComponent* c = g.data1;
            if (c->isActive && c->isSpawning) ReduceCooldownThenSpawn(c, dt);
        },
        deltaTime);
}

// The step that uses up the cooldown does not spawn; the next one does. With 1 s left and steps of
// 0.25 s, four updates bring it to 0 and the fifth tries to spawn. A failed try waits its own
// duration, and a duration of 0 means a new try on each update.
void CharacterSpawnerSystem::ReduceCooldownThenSpawn(CharacterSpawnerComponent* c, float dt) {
    if (c->spawnCooldown > 0.0f) {
        c->spawnCooldown -= dt;
        return;
    }
    const int point = CanSpawn(c);
    if (point < 0) {
        c->spawnCooldown = c->spawnCooldownDurationWhenCannotSpawn;
        return;
    }
    // Chosen before the spawn raises the count. With maxSpawn 10, counts 0 to 8 take the normal
    // cooldown, and count 9, just before the tenth spawn, takes the one for the last spawn.
    c->spawnCooldown = c->currentSpawnedCount < c->maxSpawn - 1 ? c->spawnCooldownDuration
                                                                 : c->spawnCooldownDurationAfterLastSpawn;
    SpawnRandomly(c, point);
}

// Returns the index of a usable spawn point, or -1. A spawner at its limit alive at once is
// refused before the points are shuffled, so it uses up no random numbers; one at its total limit
// is refused only afterwards.
int CharacterSpawnerSystem::CanSpawn(CharacterSpawnerComponent* c) {
    if (static_cast<int>(c->spawnedCharacters.size()) >= c->maxConcurrentCount) return -1;
    const int point = TryGetSpawnPosWithoutPlayer(c);
    if (point < 0) return -1;
    if (!c->canSpawnIndefinitely && c->currentSpawnedCount >= c->maxSpawn) return -1;
    return point;
}

// Shuffling and then taking the first free point gives each free point the same chance. The index
// is valid only until the next shuffle, so it has to be used right away. An empty list gives -1,
// so a spawner without points makes no random spawns.
int CharacterSpawnerSystem::TryGetSpawnPosWithoutPlayer(CharacterSpawnerComponent* c) {
    auto& points = c->spawnPos;
    // Fisher-Yates on the game's one seedable source, so a run replays the same spawns.
    for (size_t i = points.size(); i > 1;) {
        const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
        --i;
        std::swap(points[j], points[i]);
    }
    for (size_t i = 0; i < points.size(); ++i)
        if (!points[i].isPlayerInRegenerateCollider) return static_cast<int>(i);
    return -1;
}

// For requests from the bus: both limits and blocked points still apply, but the cooldown and the
// active and spawning flags are not consulted.
void CharacterSpawnerSystem::TrySpawnRandomly(CharacterSpawnerComponent* c) {
    if (!c) return;
    const int point = CanSpawn(c);
    if (point >= 0) SpawnRandomly(c, point);
}

void CharacterSpawnerSystem::SpawnRandomly(CharacterSpawnerComponent* c, int point) {
    EntityComponent* prefab = GetRandomCharacterPrefab(c);
    if (!prefab) return;
    engine::Transform* where = c->spawnPos[static_cast<size_t>(point)].pos.get();
    CharacterComponent* character = Spawn(c, prefab, where);
    // A failed spawn changes neither count, so it uses up none of the spawner's limits.
    if (!character) return;
    c->spawnedCharacters.push_back(character);
    c->currentSpawnedCount += 1;
    // With maxSpawn 10 this is reached on the tenth spawn. The callback runs before the reset, so
    // an indefinite spawner reports each full round and then counts from 0 again.
    if (c->currentSpawnedCount >= c->maxSpawn) {
        if (c->OnCurrentCountIsMax) c->OnCurrentCountIsMax();
        if (c->canSpawnIndefinitely) c->currentSpawnedCount = 0;
    }
    if (where) PlayAnimationSpawn(c, where);
    if (c->spawnSFX && gameEvent->OnPlaySFX) gameEvent->OnPlaySFX(c->spawnSFX, c->owner()->transform->position(), false);
}

// Draws a number below the sum of the weights and returns the first entry whose running sum
// exceeds it. Weights 100 and 50 make a total of 150: a draw of 120 passes the first entry, as 100
// is not above it, and stops at the second with 150. An entry of weight 0 adds nothing and is
// passed over by the loop.
EntityComponent* CharacterSpawnerSystem::GetRandomCharacterPrefab(const CharacterSpawnerComponent* c) {
    const auto& entries = c->spawnProperties;
    if (entries.empty()) return nullptr;
    int total = 0;
    for (const auto& e : entries) total += e.probability;
    const int r = engine::Random::Range(0, total);
    int sum = 0;
    for (const auto& e : entries) {
        sum += e.probability;
        if (sum > r) return e.prefab.get();
    }
    return entries.front().prefab.get();
}

// Shared by random and requested spawns; the caller does the counting. The entity is parented and
// scaled before OnInitializeEntity, so set-up handlers see it at the spawn point. Null comes back
// when no spawn event is bound, no entity is made or the entity has no character component.
CharacterComponent* CharacterSpawnerSystem::Spawn(CharacterSpawnerComponent* c, EntityComponent* prefab,
                                                  engine::Transform* parent) {
    auto& spawn = c->spawnFrom == CharacterSpawnerComponent::SpawnFrom::BrandNew ? gameEvent->OnSpawnEntityBrandNew
                                                                                : gameEvent->OnSpawnEntityFromPool;
    if (!spawn) return nullptr;
    Entity* e = spawn(prefab);
    if (!e) return nullptr;
    CharacterComponent* character = nullptr;
    e->TryGetComponent(character);
    engine::Transform& t = *e->transform;
    if (parent) {
        // Keeps the local values rather than the world pose, and the next two lines then put the
        // character exactly on the point.
        t.SetParent(parent, false);
        t.set_localPosition(engine::Vector3::zero());
        t.set_localRotation(engine::Quaternion::identity());
    }
    t.set_localScale(engine::Vector3::one());
    if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(e);
    ResObjComponent* obj = nullptr;
    if (e->TryGetComponent(obj) && gameEvent->OnQuest_CharacterSpawned) gameEvent->OnQuest_CharacterSpawned(obj->id);
    return character;
}

// Scales the point, not the character, which follows as its child. With the animation off, or with
// nothing to run updates, the children are released at once so that they do not stay attached.
void CharacterSpawnerSystem::PlayAnimationSpawn(CharacterSpawnerComponent* c, engine::Transform* point) {
    if (!c->useSpawnAnimation || !gameEvent->OnUpdateInvoke) {
        ReleasePoint(point);
        return;
    }
    // Applied at once so the character is not shown at full size before the first animation step.
    point->set_localScale(engine::Vector3::one() * c->spawnAnimationCurve.Evaluate(0.0f));
    engine::Ref<engine::Transform> held = point;
    // Shared by the update and the condition below, which have to see the same running time.
    auto elapsed = std::make_shared<float>(0.0f);
    const float duration = c->spawnAnimationDuration;
    // A copy: the spawner may leave play before the animation ends.
    auto curve = std::make_shared<engine::AnimationCurve>(c->spawnAnimationCurve);
    gameEvent->OnUpdateInvoke(std::make_shared<UpdateEvent>(
        [held, elapsed, duration, curve](float dt) {
            engine::Transform* p = held.get();
            if (!p) return;
            *elapsed += dt;
            // With a duration of 0.5 s, 0.25 s elapsed reads the curve at 0.5. The last step may
            // run past 1, say 0.52 / 0.5 = 1.04; ReleasePoint then sets the exact final scale.
            p->set_localScale(engine::Vector3::one() * curve->Evaluate(*elapsed / duration));
            // Holds the children on the point for as long as the animation runs, even if something
            // else moves them.
            for (int i = 0; i < p->childCount(); ++i) p->GetChild(i).set_localPosition(engine::Vector3::zero());
        },
        [held, elapsed, duration] { return held && *elapsed < duration; },
        [held] {
            if (engine::Transform* p = held.get()) ReleasePoint(p);
        }));
}

// The characters spawned at the point become free objects where the point stands.
void CharacterSpawnerSystem::ReleasePoint(engine::Transform* point) {
    // Restored before the children leave, so the point is at normal scale for the next spawn.
    point->set_localScale(engine::Vector3::one());
    const engine::Vector3 at = point->position();
    const engine::Quaternion rotation = point->rotation();
    // Detaching shortens the child list, so the loop takes the last child until none is left;
    // counting upward would skip some. Every child is released, not just the newest.
    while (point->childCount() > 0) {
        engine::Transform* child = &point->GetChild(point->childCount() - 1);
        child->SetParent(nullptr, true);
        child->set_position(at);
        child->set_rotation(rotation);
        child->set_localScale(engine::Vector3::one());
    }
}

// Ignores cooldown, limits and spawn points. The character is added to neither count, so it takes
// no place from the random spawns. Its position is set after Spawn returns, hence after
// initialization.
void CharacterSpawnerSystem::SpawnParentless(CharacterSpawnerComponent* c, EntityComponent* prefab) {
    if (!c || !prefab) return;
    CharacterComponent* character = Spawn(c, prefab, nullptr);
    Entity* e = character ? character->owner() : nullptr;
    if (e) e->transform->set_position(c->owner()->transform->position());
}

// Adds up the configured totals, not the characters in play, and includes inactive spawners. An
// indefinite spawner counts with its maxSpawn, the size of one round.
int CharacterSpawnerSystem::GetAllCharacterSpawnersMaxCountSum() {
    int sum = 0;
    chunk->Iterate<CharacterSpawnerComponentGroup>([&sum](CharacterSpawnerComponentGroup& g) { sum += g.data1->maxSpawn; });
    return sum;
}

// Returning true goes on to the next spawner and false ends the search, so the first match wins if
// two share an id. Null when none matches.
CharacterSpawnerComponent* CharacterSpawnerSystem::GetCharacterSpawner(std::string id) {
    CharacterSpawnerComponent* found = nullptr;
    chunk->IterateIf<CharacterSpawnerComponentGroup>([&found, &id](CharacterSpawnerComponentGroup& g) {
        if (g.data1->id != id) return true;
        found = g.data1;
        return false;
    });
    return found;
}

// Frees a place under the limit alive at once when a character leaves play, such as a customer who
// has gone home. currentSpawnedCount is left alone, since the total limit also covers those who
// have left. The search ends at the first match, because a random spawn is listed once, by the
// spawner that made it; entities that are not characters are ignored.
void CharacterSpawnerSystem::OnUninitializeEntity(Entity* entity) {
    CharacterComponent* character = nullptr;
    if (!entity || !entity->TryGetComponent(character)) return;
    chunk->IterateIf<CharacterSpawnerComponentGroup>([character](CharacterSpawnerComponentGroup& g) {
        auto& list = g.data1->spawnedCharacters;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == character) {
                // Erasing makes the iterator invalid, so the lambda has to return right after it.
                list.erase(it);
                return false;
            }
        return true;
    });
}

}  // namespace game
