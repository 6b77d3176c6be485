/*
 * Reduces a collider of unknown shape to one radius by trying each supported shape in turn with
 * dynamic_cast.
 */
#include "corvash/ColliderUtility.h"

#include "engine/physics/Collider.h"

namespace corvash {

float ColliderUtility::GetColliderRadius(const engine::Collider* collider, float defaultValue) {
    if (!collider) return defaultValue;
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) return sphere->radius;
    // Only the x size counts: a box of size (2, 5, 8) gives 1, however far it extends along y and
    // z.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) return box->size.x * 0.5f;
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider)) return capsule->radius;
    if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(collider)) return mesh->meshBounds.size.x * 0.5f;
    return defaultValue;
}

}  // namespace corvash
