/*
 * Keeps a set of polluters for each pollution object and turns changes of that set into a dirty or
 * clean look. Trigger events add and remove polluters; the first one in starts the dirty fade and
 * the last one out starts the clean fade and tells the area side through gameEvent. OnUpdate
 * enables freshly set-up triggers, advances the running fade and, at intervals, drops polluters
 * that vanished without an exit event. The queries and locks offered through gameEvent work on the
 * same records, so SetupEvents must have connected componentChunk before they are called.
 */
#include "game/world/pollution/PollutionSystem.h"

#include <algorithm>
#include <utility>

#include "corvash/ColliderUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/pollution/PolluterComponent.h"
#include "game/world/pollution/PollutionComponent.h"

namespace game {
namespace {

engine::Vector3 PositionOf(const IComponent& record) { return record.owner()->transform->position(); }

// Goes from the collider to its entity and then to the polluter on that entity's object. Null
// means the collider belongs to no entity or to one that does not pollute, and the trigger
// handlers then ignore it.
PolluterComponent* PolluterOf(const engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    PolluterComponent* polluter = nullptr;
    holder->owner()->TryGetComponent(polluter);
    return polluter;
}

void Write(PollutionComponent::RendererRuntime& r, int colorPropertyId) {
    r.MaterialPropertyBlock.SetColor(colorPropertyId, r.CurrentColor);
    if (engine::Renderer* renderer = r.Renderer.get()) renderer->SetPropertyBlock(r.MaterialPropertyBlock);
}

}  // namespace

PollutionSystem::AnimationState::AnimationState(PollutionComponent* component, std::function<void()> onDone_)
    : Component(component), onDone(std::move(onDone_)) {}

void PollutionSystem::AnimationState::Reset() {
    Time = 0.0f;
    IsDone = false;
}

// The callback set by StartPolluting and StartUnpolluting clears the record's
// currentAnimationState, which ends the updates. The overrides call Finish first, so the final
// colour is written before that.
void PollutionSystem::AnimationState::OnDone() {
    IsDone = true;
    if (onDone) onDone();
}

// `clearTarget` null: every runtime fades toward its own InitialColor.
void PollutionSystem::AnimationState::Fade(float deltaTime, const engine::Color* clearTarget) {
    if (IsDone) return;
    Time += deltaTime;
    // OnDone is virtual, so the last step reaches the override that writes the exact target
    // instead of a blended colour.
    if (Time >= Duration()) {
        OnDone();
        return;
    }
    const float t = engine::Mathf::Clamp01(Time / Duration());
    for (auto& r : Component->rendererRuntimes) {
        const engine::Color target = clearTarget ? *clearTarget : r.InitialColor;
        // Blends from the current colour, not from the one at the start, so the fade runs faster
        // than linear. With 0.25 s frames and a 1 s duration, t is 0.25, 0.5 and 0.75, the
        // distance left is 0.75, 0.375 and about 0.094 of the original, and the fourth frame
        // finishes.
        r.CurrentColor = r.CurrentColor + (target - r.CurrentColor) * t;
        Write(r, Component->colorPropertyId);
    }
}

void PollutionSystem::AnimationState::Finish(const engine::Color* clearTarget) {
    for (auto& r : Component->rendererRuntimes) {
        r.CurrentColor = clearTarget ? *clearTarget : r.InitialColor;
        Write(r, Component->colorPropertyId);
    }
}

void PollutionSystem::AnimationState_Polluting::OnUpdate(float deltaTime) { Fade(deltaTime, nullptr); }

void PollutionSystem::AnimationState_Polluting::OnDone() {
    Finish(nullptr);
    AnimationState::OnDone();
}

void PollutionSystem::AnimationState_Unpolluting::OnUpdate(float deltaTime) { Fade(deltaTime, &colorClear); }

void PollutionSystem::AnimationState_Unpolluting::OnDone() {
    Finish(&colorClear);
    AnimationState::OnDone();
}

void PollutionSystem::SetupEvents() {
    componentChunk = ConnectSetup<&PollutionSystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<PollutionComponentGroup>()));
    Assign(gameEvent->GetActivePollutionsInRadius, engine::Bind<&PollutionSystem::GetActivePollutionsInRadius>(this));
    Assign(gameEvent->GetActivePollutionsOverlappingXZ,
           engine::Bind<&PollutionSystem::GetActivePollutionsOverlappingXZ>(this));
    Assign(gameEvent->OnUnpolluteInRadiusAndSetCannotBePolluted,
           engine::Bind<&PollutionSystem::OnUnpolluteInRadiusAndSetCannotBePolluted>(this));
    Assign(gameEvent->OnUnpolluteOverlappingXZAndSetCannotBePolluted,
           engine::Bind<&PollutionSystem::OnUnpolluteOverlappingXZAndSetCannotBePolluted>(this));
}

// The first block runs once per record; a repeated set-up keeps the radius, the square and the
// initial colours and resets just the state below it.
void PollutionSystem::ResetComponent(PollutionComponent& c) {
    if (!c.isInitialized) {
        c.isInitialized = true;
        ColliderTriggerProxy* proxy = c.colliderProxy.get();
        c.colliderProxyRadius = corvash::ColliderUtility::GetColliderRadius(
            proxy ? proxy->Collider() : nullptr, PollutionComponent::DEFAULT_COLLIDER_PROXY_RADIUS);
        // Taken once: an object moved later is still found where it was first set up.
        const engine::Vector3 p = PositionOf(c);
        // An object at x 10, z 4 with radius 5 gets the square from (5, -1) to (15, 9).
        c.calibratedMinPos = {p.x - c.colliderProxyRadius, p.z - c.colliderProxyRadius};
        c.calibratedMaxPos = {p.x + c.colliderProxyRadius, p.z + c.colliderProxyRadius};
        c.rendererRuntimes.clear();
        c.colorPropertyId = engine::Shader::PropertyToID(c.colorPropertyName);
        for (const auto& renderer : c.pollutedRenderers) {
            PollutionComponent::RendererRuntime r;
            r.Renderer = renderer;
            const engine::Material* shared = renderer ? renderer->sharedMaterial() : nullptr;
            r.InitialColor = shared ? shared->GetColor(c.colorPropertyId) : engine::Color::white();
            r.CurrentColor = r.InitialColor;
            c.rendererRuntimes.push_back(std::move(r));
        }
    }
    // Drops just the pointer. The fade objects stay in their slots and are reused by the next
    // start.
    c.currentAnimationState = nullptr;
    c.isColliderEnabledAfterSetup = false;
    c.canBePolluted = c.canInitiallyBePolluted;
    c.isPolluted = false;
    c.currentPolluters.clear();
}

void PollutionSystem::SetupComponent(ComponentGroup* group) {
    PollutionComponent& c = *static_cast<PollutionComponentGroup*>(group)->data1;
    ResetComponent(c);
    if (ColliderTriggerProxy* proxy = c.colliderProxy.get()) {
        // The proxy can outlive one set-up, so old handlers are removed first; otherwise a
        // repeated set-up would handle each entry twice.
        proxy->ClearEvents();
        PollutionComponent* record = &c;
        proxy->OnTriggerEnterEvent += [this, record](engine::Collider& other) { OnPolluterEnter(*record, other); };
        proxy->OnTriggerExitEvent += [this, record](engine::Collider& other) { OnPolluterExit(*record, other); };
        // Switched on in the next frame, so polluters already inside arrive as fresh entries.
        if (engine::Collider* col = proxy->Collider()) col->set_enabled(false);
    }
    // Starts the clean fade and completes it at once, so the object begins with clear colours and
    // no running fade. FinalUnpollute is bypassed, so no removal is reported to the areas.
    StartUnpolluting(c).OnDone();
}

// Creates the fade on first use and rewinds it afterwards. The fade and its callback hold the
// record's address, so the record must stay where it is while the fade exists.
PollutionSystem::AnimationState& PollutionSystem::StartPolluting(PollutionComponent& c) {
    auto& slot = c.animationState_Polluting.value;
    if (!slot) {
        PollutionComponent* record = &c;
        slot =
            std::make_unique<AnimationState_Polluting>(record, [record] { record->currentAnimationState = nullptr; });
    } else {
        slot->Reset();
    }
    // Replaces a running clean fade. Since the colours live in the runtimes and are not reset, the
    // new fade continues from the half-faded look without a jump.
    c.currentAnimationState = slot.get();
    return *slot;
}

PollutionSystem::AnimationState& PollutionSystem::StartUnpolluting(PollutionComponent& c) {
    auto& slot = c.animationState_Unpolluting.value;
    if (!slot) {
        PollutionComponent* record = &c;
        slot =
            std::make_unique<AnimationState_Unpolluting>(record, [record] { record->currentAnimationState = nullptr; });
    } else {
        slot->Reset();
    }
    c.currentAnimationState = slot.get();
    return *slot;
}

void PollutionSystem::OnPolluterEnter(PollutionComponent& c, engine::Collider& other) {
    if (PolluterComponent* polluter = PolluterOf(other)) Pollute(c, *polluter);
}

void PollutionSystem::OnPolluterExit(PollutionComponent& c, engine::Collider& other) {
    PolluterComponent* polluter = PolluterOf(other);
    // A polluter switched off while inside stays counted until the removal check finds it gone.
    if (polluter && polluter->canPollute) Unpollute(c, polluter);
}

void PollutionSystem::Pollute(PollutionComponent& c, PolluterComponent& polluter) {
    if (!c.canBePolluted || !polluter.canPollute) return;
    auto& set = c.currentPolluters;
    const bool present = std::any_of(set.begin(), set.end(), [&](const auto& e) { return e.polluter == &polluter; });
    if (!present) set.push_back({&polluter, engine::Ref<engine::GameObject>(polluter.owner()->sceneObject)});
    // A further polluter joining an occupied set changes nothing visible; the object is already
    // dirty.
    if (set.size() == 1) InitialPollute(c);
}

void PollutionSystem::Unpollute(PollutionComponent& c, const PolluterComponent* polluter) {
    auto& set = c.currentPolluters;
    auto it = std::find_if(set.begin(), set.end(), [&](const auto& e) { return e.polluter == polluter; });
    if (it != set.end()) set.erase(it);
    // With two polluters inside, the first to leave just shrinks the set and the second triggers
    // the cleaning.
    if (set.empty()) FinalUnpollute(c);
}

// Objects without renderers skip the fade but still count as polluted and play their effects.
void PollutionSystem::InitialPollute(PollutionComponent& c) {
    c.isPolluted = true;
    if (!c.rendererRuntimes.empty()) StartPolluting(c);
    for (const auto& vfx : c.pollutedVFXs)
        if (vfx) vfx->Play();
}

void PollutionSystem::FinalUnpollute(PollutionComponent& c) {
    c.isPolluted = false;
    if (!c.rendererRuntimes.empty()) StartUnpolluting(c);
    for (const auto& vfx : c.pollutedVFXs)
        if (vfx) vfx->Stop();
    // Raised after isPolluted is cleared, so a listener that queries the active pollutions no
    // longer finds this object.
    gameEvent->OnRemovePollutionFromArea(&c);
}

// Covers polluters for which no exit was counted: destroyed, deactivated, moved far away, or
// switched off before leaving.
void PollutionSystem::RemoveInvalidPolluters(PollutionComponent& c) {
    if (!c.isPolluted || c.currentPolluters.empty()) return;
    pollutersToRemoveBuffer.clear();
    const engine::Vector3 position = PositionOf(c);
    for (const auto& e : c.currentPolluters) {
        const engine::GameObject* go = e.sceneObject.get();
        bool gone = !go || !go->activeInHierarchy();
        if (!gone) {
            // The polluter's record is read here only because its object was found alive just
            // above. With radii 5 and 1 the reach is 5 + 1 + 5 = 11, so a polluter 12 units away
            // (144 > 121) is dropped. Height counts in this distance.
            const float reach =
                c.colliderProxyRadius + e.polluter->colliderRadius + PollutionComponent::TOO_FAR_DISTANCE_THRESHOLD;
            gone = (position - go->transform().position()).sqrMagnitude() > reach * reach;
        }
        if (gone) pollutersToRemoveBuffer.push_back(e.polluter);
    }
    // Removal waits until the loop above is over, because Unpollute erases from currentPolluters
    // and would invalidate its iterators.
    for (const PolluterComponent* p : pollutersToRemoveBuffer) Unpollute(c, p);
}

void PollutionSystem::OnUpdate(float deltaTime) {
    UpdateColliderAndAnimationStates(deltaTime);
    CheckPollutersToRemove(deltaTime);
}

void PollutionSystem::UpdateColliderAndAnimationStates(float deltaTime) {
    componentChunk->Iterate<PollutionComponentGroup>(
        [](PollutionComponentGroup& g, float dt) {
            PollutionComponent& c = *g.data1;
            // Set-up leaves the collider off and this flag false, so the next update switches it
            // on once. The flag is set even without a proxy, which ends the lookup.
            if (!c.isColliderEnabledAfterSetup) {
                if (ColliderTriggerProxy* proxy = c.colliderProxy.get())
                    if (engine::Collider* col = proxy->Collider()) col->set_enabled(true);
                c.isColliderEnabledAfterSetup = true;
            }
            // The fade may clear currentAnimationState during this call. The object itself is
            // owned by its slot, so it survives its own completion.
            if (c.currentAnimationState) c.currentAnimationState->OnUpdate(dt);
        },
        deltaTime);
}

void PollutionSystem::CheckPollutersToRemove(float deltaTime) {
    checkPollutersToRemoveCooldown -= deltaTime;
    if (checkPollutersToRemoveCooldown >= 0.0f) return;
    // The overshoot is not carried over, so checks are at least the interval apart. With 0.5 s
    // frames, 0.75 falls to 0.25 and then -0.25, giving a check every 1 s.
    checkPollutersToRemoveCooldown = CHECK_POLLUTERS_TO_REMOVE_INTERVAL;
    componentChunk->Iterate<PollutionComponentGroup>(
        [this](PollutionComponentGroup& g) { RemoveInvalidPolluters(*g.data1); });
}

// Touching edges do not overlap: a square ending at x 15 misses a rectangle starting at x 15.
bool PollutionSystem::Overlaps(const PollutionComponent& c, engine::Vector2 min, engine::Vector2 max) {
    return min.x < c.calibratedMaxPos.x && max.x > c.calibratedMinPos.x && min.y < c.calibratedMaxPos.y &&
           max.y > c.calibratedMinPos.y;
}

std::unordered_set<PollutionComponent*> PollutionSystem::GetActivePollutionsInRadius(engine::Vector3 position,
                                                                                     float radiusSqr) {
    std::unordered_set<PollutionComponent*> found(componentChunk->GroupCount());
    componentChunk->Iterate<PollutionComponentGroup>([&](PollutionComponentGroup& g) {
        PollutionComponent& c = *g.data1;
        // Measures from the object's present position, height included, whereas the rectangle
        // query uses the square stored at the first set-up. The two can disagree about an object
        // that has moved.
        if (c.isPolluted && (PositionOf(c) - position).sqrMagnitude() < radiusSqr) found.insert(&c);
    });
    return found;
}

std::unordered_set<PollutionComponent*> PollutionSystem::GetActivePollutionsOverlappingXZ(engine::Vector2 min,
                                                                                          engine::Vector2 max) {
    std::unordered_set<PollutionComponent*> found(componentChunk->GroupCount());
    componentChunk->Iterate<PollutionComponentGroup>([&](PollutionComponentGroup& g) {
        PollutionComponent& c = *g.data1;
        if (c.isPolluted && Overlaps(c, min, max)) found.insert(&c);
    });
    return found;
}

void PollutionSystem::OnUnpolluteInRadiusAndSetCannotBePolluted(engine::Vector3 position, float radiusSqr) {
    componentChunk->Iterate<PollutionComponentGroup>([&](PollutionComponentGroup& g) {
        PollutionComponent& c = *g.data1;
        // The exact complement of the test in GetActivePollutionsInRadius, so both pick the same
        // objects. Clean objects in range are passed over and stay pollutable.
        if (!c.isPolluted || (PositionOf(c) - position).sqrMagnitude() >= radiusSqr) return;
        FinalUnpollute(c);
        // From here Pollute refuses new polluters until a new set-up restores
        // canInitiallyBePolluted.
        c.canBePolluted = false;
    });
}

void PollutionSystem::OnUnpolluteOverlappingXZAndSetCannotBePolluted(engine::Vector2 min, engine::Vector2 max) {
    componentChunk->Iterate<PollutionComponentGroup>([&](PollutionComponentGroup& g) {
        PollutionComponent& c = *g.data1;
        if (!c.isPolluted || !Overlaps(c, min, max)) return;
        FinalUnpollute(c);
        c.canBePolluted = false;
    });
}

// Locks without cleaning: an object that is dirty now stays so until its polluters are gone.
void PollutionSystem::SetCannotBePolluted(PollutionComponent& component) { component.canBePolluted = false; }

}  // namespace game
