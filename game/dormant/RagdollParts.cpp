/*
 * Records the rest pose of each body part and switches the parts between limp motion and that
 * pose. Init must run first, while the character still holds its authored pose, because the other
 * methods use what it records. Recovery takes three calls in order: ResetPosToHips, Capture, then
 * ResetPartsTransformSlowly with a growing fraction.
 */
#include "game/dormant/RagdollParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace game {

ZX_REGISTER(RagdollParts, ZX_BASES(engine::Behaviour), targetReset, hips, partsCol);

namespace {

void StopBody(engine::Rigidbody* body) {
    if (!body) return;
    body->set_velocity(engine::Vector3::zero());
    body->set_angularVelocity(engine::Vector3::zero());
}

}  // namespace

// A null collider still yields an entry, with a neutral pose, which the loops below skip.
RagdollParts::InitialData::InitialData(engine::Collider* collider)
    : Collider(collider),
      InitialPos(collider ? collider->transform().localPosition() : engine::Vector3()),
      InitialRot(collider ? collider->transform().localRotation() : engine::Quaternion::identity()),
      InitialScale(collider ? collider->transform().localScale() : engine::Vector3::one()) {}

void RagdollParts::Init() {
    parts.clear();
    for (const auto& c : partsCol) parts.emplace_back(c.get());
    hipsOffset = hips ? hips->localPosition() : engine::Vector3();
}

void RagdollParts::ResetParts() {
    for (const InitialData& p : parts) {
        engine::Transform* t = p.Transform();
        if (!t) continue;
        t->set_localPosition(p.InitialPos);
        t->set_localRotation(p.InitialRot);
        t->set_localScale(p.InitialScale);
        p.Collider->isTrigger = false;
        StopBody(p.Rigidbody());
    }
}

void RagdollParts::DisablePartsPhysics() {
    for (const InitialData& p : parts) {
        if (!p.Collider) continue;
        p.Collider->set_enabled(false);
        if (engine::Rigidbody* body = p.Rigidbody()) {
            body->isKinematic = true;
            StopBody(body);
        }
    }
}

void RagdollParts::EnablePartsPhysics() {
    for (const InitialData& p : parts) {
        // An enabled collider marks a part that is already limp; skipping it keeps its speed when
        // the body is hit again.
        if (!p.Collider || p.Collider->enabled()) continue;
        p.Collider->set_enabled(true);
        if (engine::Rigidbody* body = p.Rigidbody()) {
            body->isKinematic = false;
            StopBody(body);
        }
    }
}

void RagdollParts::SetPartsAsTrigger() {
    for (const InitialData& p : parts) {
        if (!p.Collider) continue;
        p.Collider->isTrigger = true;
        StopBody(p.Rigidbody());
    }
}

void RagdollParts::Force(engine::Vector3 force) {
    for (const InitialData& p : parts)
        if (engine::Rigidbody* body = p.Rigidbody()) body->AddForce(force, engine::ForceMode::Impulse);
}

void RagdollParts::ResetPosToHips() {
    if (!hips) return;
    engine::Transform& self = transform();
    const engine::Vector3 h = hips->position();
    // Taking off hipsOffset makes the rest pose count as no displacement: with offset (0, 1, 0),
    // hips at (0.05, 1, 0) and the root at the origin, the distance is 0.05 and nothing moves.
    if (engine::Vector3::Distance(h - hipsOffset, self.position()) < 0.1f) return;
    engine::Transform* parent = hips->parent();
    // Detached in place, so that moving the root does not drag the hips along.
    hips->SetParent(nullptr, true);
    (targetReset ? targetReset.get() : &self)->set_position(h);
    hips->SetParent(parent, true);
}

// The results point into parts, so they become invalid when Init rebuilds that list.
std::vector<RagdollParts::Captured> RagdollParts::Capture() const {
    std::vector<Captured> captured;
    captured.reserve(parts.size());
    for (const InitialData& p : parts)
        if (engine::Transform* t = p.Transform())
            captured.emplace_back(&p, t->localPosition(), t->localRotation(), t->localScale());
    return captured;
}

// Blends from the captured pose, not the current one, so the fraction alone sets the result: x
// going from 2 to 0 gives 1 at 0.5, whatever ran before.
void RagdollParts::ResetPartsTransformSlowly(float t, const std::vector<Captured>& captured) {
    const float c = engine::Mathf::Clamp01(t);
    for (const auto& [part, position, rotation, scale] : captured) {
        engine::Transform* pt = part->Transform();
        if (!pt) continue;
        pt->set_localPosition(engine::Vector3::Lerp(position, part->InitialPos, c));
        pt->set_localRotation(engine::Quaternion::Slerp(rotation, part->InitialRot, c));
        pt->set_localScale(engine::Vector3::Lerp(scale, part->InitialScale, c));
    }
}

}  // namespace game
