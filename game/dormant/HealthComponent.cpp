/*
 * Registers the authored fields of the health record and holds its few methods: mesh swapping for
 * one renderer and the test for immunity after a hit. Init has to run before SetMesh, which relies
 * on the target Init picked.
 */
#include "game/dormant/HealthComponent.h"

#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/framework/InvokerEvents.h"

namespace game {

// Only authored fields are listed here; SkinnedMesh, MeshFilter and IsSkinnedMesh are worked out
// by Init.
ZX_REGISTER_AS(HealthComponent::MeshHealthBelow, "HealthComponent.MeshHealthBelow", ZX_NO_BASES, healthBelow, mesh);
ZX_REGISTER_AS(HealthComponent::MeshHealthRatio, "HealthComponent.MeshHealthRatio", ZX_NO_BASES, renderer,
               meshesByHealth);
ZX_REGISTER(HealthComponent, ZX_BASES(game::IComponent), isSaveable, id, useByteBrewCustomEvent, canInitiallyBeDamaged,
            removeEntityWhenDied, baseMaxHealth, canBeKnockbacked, colliderRadius, immunityCooldownDuration, rigidbody,
            model, sceneObjectsWhenAlive, sceneObjectsWhenDead, meshes, meshByHealth, colliders,
            isInitiallyShowHealthBar, healthBarPrefab, healthBarPos, sceneEvent_OnDied, meshAnimationDuration,
            meshScaleCurve, colorPropertyName, damagedColor, damagedVFXPrefab, damagedVFXPos, healColor,
            healVFXPrefab, splitAnimationPrefab, dieVFXPrefab, dieVFXPosition, diedSFX, colorResurrected,
            ressurectedAnimationCooldownDuration, ressurectedAnimationDuration, ressurectedScaleCurveY,
            ressurectedScaleCurveXZ, ressurectedVFXPrefab, ressurectedVFXPos);
ZX_NON_NEGATIVE(HealthComponent, immunityCooldownDuration, meshAnimationDuration,
                ressurectedAnimationCooldownDuration, ressurectedAnimationDuration);

// Finds where the mesh is stored: on a skinned renderer itself, or on the MeshFilter beside a
// plain one. Any other renderer leaves both targets as they were.
void HealthComponent::MeshHealthRatio::Init() {
    if (!renderer) return;
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer.get())) {
        SkinnedMesh = skinned;
        IsSkinnedMesh = true;
    } else if (dynamic_cast<engine::MeshRenderer*>(renderer.get())) {
        if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) {
            MeshFilter = filter;
            IsSkinnedMesh = false;
        }
    }
}

// Writes only on a change, so repeated calls at the same health cost a comparison. With no target
// found it does nothing.
void HealthComponent::MeshHealthRatio::SetMesh(engine::Mesh* mesh) {
    if (IsSkinnedMesh) {
        if (SkinnedMesh && SkinnedMesh->sharedMesh != mesh) SkinnedMesh->sharedMesh = mesh;
    } else if (MeshFilter && MeshFilter->sharedMesh != mesh) {
        MeshFilter->sharedMesh = mesh;
    }
}

// With a cooldown of 0.5, a hit at 10.0 protects until just before 10.5. A lastDamagedTime in the
// future lengthens the protection.
bool HealthComponent::IsTemporarilyImmune() const {
    return engine::Time::time() < lastDamagedTime + immunityCooldownDuration;
}

}  // namespace game
