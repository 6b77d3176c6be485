/*
 * Makes resource objects drop items as they lose health and brings them back after a cooldown.
 * DropResByHealth turns a hit into a number of drops, and Drop picks and spawns the entries.
 * StartCooldownRegeneration clears canDrop and fills the cooldown; OnUpdate counts it down and
 * calls RegenerateModule, which sets canDrop again. That flag thus both permits drops and tells
 * which objects wait to return. Two queries filter the same components through Matches.
 */
#include "game/dormant/ResObjSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "corvash/ListUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjID.h"
#include "game/dormant/ResObjTagUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// Absolute height of a dropped item's landing point.
constexpr float kDropEndHeight = 0.33f;
constexpr float kDegreesToRadians = 0.017453292f;

bool IsPlayer(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, holder) && holder->owner() &&
           holder->owner()->HasComponent<PlayerComponent>();
}

void MoveTo(const ResObjComponent* resObj) {
    if (!resObj->regeneratePos) return;
    engine::Transform* t = resObj->owner()->transform;
    t->set_position(resObj->regeneratePos->position());
    t->set_rotation(resObj->regeneratePos->rotation());
}

}  // namespace

void ResObjSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<ResObjComponentGroup>();
    componentChunk = ConnectSetup<&ResObjSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnDropResByHealth, engine::Bind<&ResObjSystem::DropResByHealth>(this));
    Connect(gameEvent->OnStartCooldownResObjRegeneration, engine::Bind<&ResObjSystem::StartCooldownRegeneration>(this));
    Connect(gameEvent->OnForceRegenerateResObj, engine::Bind<&ResObjSystem::RegenerateModule>(this));
    Connect(gameEvent->OnSetTrueResObjCanDrop, [](ResObjComponent* r) { r->canDrop = true; });
    Connect(gameEvent->OnSetFalseResObjCanDrop, [](ResObjComponent* r) { r->canDrop = false; });
    Assign(gameEvent->GetNearestResObj, engine::Bind<&ResObjSystem::GetNearestResObj>(this));
    Assign(gameEvent->GetAllResObjs, engine::Bind<&ResObjSystem::GetAllResObjs>(this));
}

void ResObjSystem::SetupComponent(ComponentGroup* group) {
    ResObjComponent* r = static_cast<ResObjComponentGroup*>(group)->data1;
    r->ResetRuntimeData();
    // The handlers belong to one life of a pooled entity; they would pile up otherwise.
    r->OnRegenerated = nullptr;
    if (HealthComponent* health = nullptr; r->owner()->TryGetComponent(health)) {
        GameEvent* bus = gameEvent;
        r->OnRegenerated += [bus, health] {
            if (bus->OnResurrect) bus->OnResurrect(health);
        };
        // An entity set up while dead is treated like one that has just died: no drops and a full
        // cooldown, after which OnUpdate can revive it through OnRegenerated.
        if (health->isDead && r->canRegenerate) {
            r->canDrop = false;
            r->regenerateCooldown = r->regenerateCooldownDuration;
            MoveTo(r);
        }
    }
    if (!r->canRegenerate) return;
    if (ColliderTriggerProxy* proxy = r->regenerateCollider.get()) {
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [r](engine::Collider& other) {
            if (IsPlayer(other)) r->isPlayerInRegenerateCollider = true;
        };
        proxy->OnTriggerExitEvent += [r](engine::Collider& other) {
            if (IsPlayer(other)) r->isPlayerInRegenerateCollider = false;
        };
    }
}

void ResObjSystem::OnUpdate(float deltaTime) {
    componentChunk->Iterate<ResObjComponentGroup>([this, deltaTime](ResObjComponentGroup& g) {
        ResObjComponent* r = g.data1;
        // A cooldown below zero is idle and stays so until it is filled again.
        if (r->regenerateCooldown < 0.0f) return;
        r->regenerateCooldown -= deltaTime;
        if (r->regenerateCooldown > 0.0f) return;
        // An object that can still drop, or has the player inside its collider, is looked at again
        // 1 s later; a player who stays past a 3 s cooldown thus delays the return in steps of 1
        // s.
        if (r->canRegenerate && !r->canDrop && !r->isPlayerInRegenerateCollider)
            RegenerateModule(r);
        else
            r->regenerateCooldown = ResObjComponent::TRY_REGENERATE_AGAIN_COOLDOWN;
    });
}

void ResObjSystem::StartCooldownRegeneration(ResObjComponent* resObj) {
    resObj->canDrop = false;
    resObj->regenerateCooldown = resObj->regenerateCooldownDuration;
}

// Splits the maximum health into equal shares, one per drop, and takes off the shares already
// lost. With 100 health and 5 drops a share is 20, so at 55 health 45 are lost, 45 / 20 gives 2
// and 3 drops remain. When the maximum is below the drop count the share is 0, and the guard
// avoids dividing by it.
int ResObjSystem::GetRemainingDropCount(const ResObjComponent* resObj, int health, int maxHealth) {
    const int share = resObj->maxDropCount > 0 ? maxHealth / resObj->maxDropCount : 0;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    const int lost = maxHealth - std::clamp(health, 0, std::max(maxHealth, 0));
    return resObj->maxDropCount - (share != 0 ? lost / share : 0);
}

// Expects health already reduced by damage and adds the damage back to find the health before the
// hit. With 100 health, 5 drops and a hit of 30 down to 55, the count goes from 5 at 85 to 3 at
// 55, so Drop runs twice.
void ResObjSystem::DropResByHealth(ResObjComponent* resObj, HealthComponent* health, int damage) {
    if (!resObj->canDrop) return;
    const int h = health->currentHealth;
    const int maxHealth = health->CurrentMaxHealth();
    if (resObj->maxDropCount > 0) {
        // In 64 bits: an overkill's damage plus the health left may pass the 32-bit range.
        const long long before = std::min<long long>(static_cast<long long>(h) + damage, maxHealth);
        const int n = GetRemainingDropCount(resObj, static_cast<int>(before), maxHealth) -
                      GetRemainingDropCount(resObj, h, maxHealth);
        for (int i = 0; i < n; ++i) Drop(resObj, resObj->resDropPrefabs, resObj->dropMode);
    }
    // Comes on top of the drops above. canDrop is not cleared here; StartCooldownRegeneration or
    // the matching event does that.
    if (h <= 0) Drop(resObj, resObj->finalResDropPrefabs, resObj->finalDropMode);
}

engine::Vector3 ResObjSystem::GetDropStartPos(const ResObjComponent* resObj) {
    return resObj->owner()->transform->position() + resObj->dropStartPosOffset;
}

// Angles may pass 360, as sine and cosine repeat: 405 equals 45, which lets the default range run
// from 225 in one piece. Radius 2 at 270 degrees lands 2 units towards -Z, at a height that
// ignores the centre's.
engine::Vector3 ResObjSystem::GetDropEndPos(engine::Vector3 centre, float radius, float minAngle, float maxAngle) {
    const float a = engine::Random::Range(minAngle, maxAngle) * kDegreesToRadians;
    return engine::Vector3(centre.x + radius * std::cos(a), kDropEndHeight, centre.z + radius * std::sin(a));
}

// Shuffles the caller's list itself, so its order stays changed; in mode One this varies which
// entry is tried first. The list must be writable also because DropEvent stores its answer in the
// entry.
void ResObjSystem::Drop(ResObjComponent* resObj, std::vector<ResObjComponent::ResDropProperties>& list,
                        ResObjComponent::DropMode mode) {
    corvash::ListUtility::Shuffle(list);
    for (ResObjComponent::ResDropProperties& entry : list) {
        if (engine::Random::Range(0.0f, 1.01f) > entry.Chance()) continue;
        EntityComponent* prefab = entry.Prefab();
        switch (entry.DropEvent()) {
            case ResObjComponent::DropEvent::Drop:
                if (gameEvent->OnDropRes) {
                    const engine::Vector3 start = GetDropStartPos(resObj);
                    const float d = engine::Random::Range(resObj->dropRadiusMin, resObj->dropRadiusMax);
                    const engine::Vector3 end = GetDropEndPos(resObj->owner()->transform->position(), d,
                                                              resObj->dropAngleMin, resObj->dropAngleMax);
                    gameEvent->OnDropRes(prefab, start, end);
                }
                break;
            default:
                if (Entity* e = prefab ? gameEvent->OnSpawnEntityFromPool(prefab) : nullptr) {
                    // The position is set before initialization, so setup code already finds the
                    // entity in place.
                    e->transform->set_position(GetDropStartPos(resObj));
                    gameEvent->OnInitializeEntity(e);
                }
                break;
        }
        // Only an entry that passed its draw ends the loop; if every draw fails, nothing drops.
        if (mode == ResObjComponent::DropMode::One) return;
    }
}

// Also bound to the force event, so it checks neither canRegenerate nor the cooldown. The object
// is moved before the handlers run, so they find it at its return point.
void ResObjSystem::RegenerateModule(ResObjComponent* resObj) {
    resObj->canDrop = true;
    MoveTo(resObj);
    if (resObj->OnRegenerated) resObj->OnRegenerated();
    resObj->sceneEvent_onRegenerated.Invoke();
}

// An empty ID or tag list accepts every active object, while null or an unknown parameter type
// accepts none. Asking for a health state rejects objects without a health component; anything but
// Ignore and Alive counts as asking for dead ones.
bool ResObjSystem::Matches(const ResObjComponent* r, const GetResObjParameters* parameters) {
    if (!parameters) return false;
    const Entity* e = r->owner();
    if (const auto* byID = dynamic_cast<const GetResObjParameters_ResObjID*>(parameters)) {
        if (!e->sceneObject->activeSelf()) return false;
        if (!byID->TargetIDs.empty() &&
            std::find(byID->TargetIDs.begin(), byID->TargetIDs.end(), r->id) == byID->TargetIDs.end())
            return false;
    } else if (const auto* byTag = dynamic_cast<const GetResObjParameters_ResObjTag*>(parameters)) {
        if (!e->sceneObject->activeSelf()) return false;
        if (!byTag->TargetTags.empty() && !ResObjTagUtility::Overlaps(byTag->TargetTags, r->id)) return false;
    } else {
        return false;
    }
    if (parameters->HealthState == GetResObjParameters::HealthComponentState::Ignore) return true;
    HealthComponent* health = nullptr;
    if (!e->TryGetComponent(health)) return false;
    return parameters->HealthState == GetResObjParameters::HealthComponentState::Alive ? !health->isDead
                                                                                        : health->isDead;
}

ResObjComponent* ResObjSystem::GetNearestResObj(const GetResObjParameters* parameters) {
    ResObjComponent* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    componentChunk->Iterate<ResObjComponentGroup>([&](ResObjComponentGroup& g) {
        // Matches goes first because it rejects null, which the read of TargetPos below relies on.
        if (!Matches(g.data1, parameters)) return;
        const float d = engine::Vector3::Distance(g.entity->transform->position(), parameters->TargetPos);
        // Strictly less, so the first of two equally near objects wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = g.data1;
        }
    });
    return best;
}

std::vector<ResObjComponent*> ResObjSystem::GetAllResObjs(const GetResObjParameters* parameters) {
    std::vector<ResObjComponent*> all;
    componentChunk->Iterate<ResObjComponentGroup>([&](ResObjComponentGroup& g) {
        if (Matches(g.data1, parameters)) all.push_back(g.data1);
    });
    return all;
}

}  // namespace game
