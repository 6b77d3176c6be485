/*
 * Plays one-shot sounds on request from the event bus. Setup binds the handlers, and the first
 * entity that carries an SFXComponent supplies the clips, the mixer and the cooldowns; until then
 * requests do nothing. Each named sound picks its clip and position and ends in PlaySFX, which
 * spawns a pooled source, starts it and hands the entity on for initialisation. Five of them first
 * pass PlayLimited, whose cooldowns OnUpdate lowers.
 */
#include "game/ui/SFXSystem.h"

#include "corvash/AudioUtility.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/common/AutoDisableComponent.h"
#include "game/ui/SFXComponent.h"

namespace game {

void SFXSystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&SFXSystem::OnSetupEntity>(this));
    Assign(e.OnPlaySFX, engine::Bind<&SFXSystem::PlaySFX>(this));
    Assign(e.OnPlaySFXHit, engine::Bind<&SFXSystem::PlayHit>(this));
    Assign(e.OnPlaySFXLastHit, engine::Bind<&SFXSystem::PlayLastHit>(this));
    Assign(e.OnPlaySFXSuccessClean, engine::Bind<&SFXSystem::PlaySuccessClean>(this));
    Assign(e.OnPlaySFXCrumble, engine::Bind<&SFXSystem::PlayCrumble>(this));
    Assign(e.OnPlaySFXGet, engine::Bind<&SFXSystem::PlayGet>(this));
    Assign(e.OnPlaySFXGive, engine::Bind<&SFXSystem::PlayGive>(this));
    Assign(e.OnPlaySFXComplete, engine::Bind<&SFXSystem::PlayComplete>(this));
    Assign(e.OnPlaySFXSuccess, engine::Bind<&SFXSystem::PlaySuccess>(this));
    Assign(e.OnPlaySFXSuccessCleanYey, engine::Bind<&SFXSystem::PlaySuccessCleanYey>(this));
    Assign(e.OnPlaySFXGetMoney, engine::Bind<&SFXSystem::PlayGetMoney>(this));
    Assign(e.OnPlaySFXClick, engine::Bind<&SFXSystem::PlayClick>(this));
    Assign(e.OnPlaySFXUpgrade, engine::Bind<&SFXSystem::PlayUpgrade>(this));
    Assign(e.OnPlaySFXGetBuff, engine::Bind<&SFXSystem::PlayGetBuff>(this));
    Assign(e.OnPlaySFXLoseBuff, engine::Bind<&SFXSystem::PlayLoseBuff>(this));
    Assign(e.OnChangeSFXVolume, engine::Bind<&SFXSystem::ChangeVolume>(this));
}

// Looks at entities as they are set up until one has the record, then stops listening, so a second
// SFXComponent on a later entity is ignored.
void SFXSystem::OnSetupEntity(Entity* entity) {
    SFXComponent* sfx = nullptr;
    if (!entity->TryGetComponent(sfx)) return;
    component = sfx;
    Disconnect(gameEvent->OnSetupEntity);
    // A cooldown of exactly 0 still blocks, because PlayLimited needs a value below 0: a limited
    // sound can play only after the first OnUpdate with a positive delta.
    sfx->hitSFXCooldown = sfx->lastHitSFXCooldown = sfx->successCleanSFXCooldown = 0.0f;
    sfx->getSFXCooldown = sfx->giveSFXCooldown = 0.0f;
}

void SFXSystem::OnUpdate(float deltaTime) {
    if (!component) return;
    component->hitSFXCooldown -= deltaTime;
    component->lastHitSFXCooldown -= deltaTime;
    component->successCleanSFXCooldown -= deltaTime;
    component->getSFXCooldown -= deltaTime;
    component->giveSFXCooldown -= deltaTime;
}

void SFXSystem::PlaySFX(engine::AudioClip* clip, engine::Vector3 position, bool changePitch) {
    // Tested before the spawn, so that no source is taken from the pool for a sound that cannot
    // play.
    if (!clip || !component || !component->sfxAudioSourcePrefab) return;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(component->sfxAudioSourcePrefab.get());
    if (!entity) return;
    const float pitch = changePitch ? engine::Random::Range(0.9f, 1.1f) : 1.0f;
    if (auto* source = entity->sceneObject->GetComponent<engine::AudioSource>()) {
        source->clip = clip;
        entity->transform->set_position(position);
        source->pitch = pitch;
        source->Play();
    }
    AutoDisableComponent* autoDisable = nullptr;
    // A 1.8 s clip at pitch 0.9 gives a duration of 2 s. It is set before OnInitializeEntity, so
    // that initialisation finds this sound's length on the component.
    if (entity->TryGetComponent(autoDisable)) autoDisable->duration = clip->length / pitch;
    gameEvent->OnInitializeEntity(entity);
}

void SFXSystem::ChangeVolume(float volume) {
    if (component && component->audioMixer)
        corvash::AudioUtility::SetFloatLog(*component->audioMixer, component->volumeParameterName, volume, 20.0f);
}

// Place for the sounds whose events carry no position; without an owner or a transform it is the
// origin.
engine::Vector3 SFXSystem::EntityPosition() const {
    Entity* owner = component ? component->owner() : nullptr;
    return owner && owner->transform ? owner->transform->position() : engine::Vector3{};
}

// The cooldown comes in by reference: each caller passes its own sound's field, so one sound does
// not hold back another. It is set before PlaySFX, so a request with an unset clip or a failed
// spawn still uses up the 0.05 s. Of two hits 0.02 s apart, the second is dropped.
void SFXSystem::PlayLimited(engine::AudioClip* clip, engine::Vector3 position, bool changePitch, float& cooldown) {
    if (!(cooldown < 0.0f)) return;
    cooldown = SFXComponent::SFX_COOLDOWN_DURATION;
    PlaySFX(clip, position, changePitch);
}

void SFXSystem::PlayHit(engine::Vector3 p) {
    if (component) PlayLimited(component->hitSFX, p, true, component->hitSFXCooldown);
}
void SFXSystem::PlayLastHit(engine::Vector3 p) {
    if (component) PlayLimited(component->lastHitSFX, p, true, component->lastHitSFXCooldown);
}
void SFXSystem::PlaySuccessClean(engine::Vector3 p) {
    if (component) PlayLimited(component->successCleanSFX, p, true, component->successCleanSFXCooldown);
}
void SFXSystem::PlayCrumble(engine::Vector3 p) {
    // An empty list has nothing to pick from.
    if (!component || component->crumbleSFXs.empty()) return;
    const int n = static_cast<int>(component->crumbleSFXs.size());
    // The index is valid only while the integer Range leaves out its upper bound: three clips need
    // 0, 1 or 2.
    PlaySFX(component->crumbleSFXs[static_cast<size_t>(engine::Random::Range(0, n))], p, true);
}
void SFXSystem::PlayGet() {
    if (component) PlayLimited(component->getSFX, EntityPosition(), false, component->getSFXCooldown);
}
void SFXSystem::PlayGive() {
    if (component) PlayLimited(component->giveSFX, EntityPosition(), false, component->giveSFXCooldown);
}
// This sound and those below have no cooldown, so two requests in one frame spawn two sources.
void SFXSystem::PlayComplete() {
    if (component) PlaySFX(component->completeSFX, EntityPosition(), false);
}
void SFXSystem::PlaySuccess() {
    if (component) PlaySFX(component->successSFX, EntityPosition(), false);
}
void SFXSystem::PlaySuccessCleanYey() {
    if (component) PlaySFX(component->successCleanYeySFX, EntityPosition(), false);
}
void SFXSystem::PlayGetMoney() {
    if (component) PlaySFX(component->getMoneySFX, EntityPosition(), false);
}
void SFXSystem::PlayClick() {
    if (component) PlaySFX(component->clickSFX, EntityPosition(), false);
}
void SFXSystem::PlayUpgrade() {
    if (component) PlaySFX(component->upgradeSFX, EntityPosition(), false);
}
void SFXSystem::PlayGetBuff() {
    if (component) PlaySFX(component->getBuffSFX, EntityPosition(), false);
}
void SFXSystem::PlayLoseBuff() {
    if (component) PlaySFX(component->loseBuffSFX, EntityPosition(), false);
}

}  // namespace game
