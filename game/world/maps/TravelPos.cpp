/*
 * Walks an object along a list of points, turning it toward the current point as it goes, then
 * puts it back on the first point and starts over. Awake collects the points and remembers the
 * scale, and has to run before ResetPath can place the object on the path. Update advances until
 * currentIndex runs past the end; ResetPath then rewinds it, draws a new speed and completes a
 * requested stop.
 */
#include "game/world/maps/TravelPos.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {

// The rotation about world up that faces along `direction` projected on the ground; identity
// when the direction has no horizontal part.
bool YawTowards(engine::Vector3 direction, engine::Quaternion& out) {
    direction.y = 0.0f;
    // On false `out` is left untouched, so the callers keep the rotation they already have.
    if (direction.sqrMagnitude() <= 1e-10f) return false;
    out = engine::Quaternion::LookRotation(direction.normalized(), engine::Vector3::up());
    return true;
}

}  // namespace

void TravelPos::Awake() {
    activeState = initialActiveState;
    posArray.clear();
    if (posArrayParent)
        for (const auto& child : posArrayParent->children()) posArray.emplace_back(&child->transform());
    // Taken before the scale is zeroed, since Initialize restores it from here.
    initialScale = transform().localScale();
    if (initialDelay > 0.0f) {
        transform().set_localScale(engine::Vector3::zero());
        corvash::CoroutineUtility::StartDelay(*this, initialDelay, [this] { Initialize(); });
    } else {
        Initialize();
    }
}

void TravelPos::Initialize() {
    isInitialized = true;
    transform().set_localScale(initialScale);
}

void TravelPos::OnEnable() { ResetPath(); }

void TravelPos::ResetPath() {
    currentIndex = 0;
    if (!posArray.empty() && posArray[0]) {
        transform().set_position(posArray[0]->position());
        // Faces the first leg of the path.
        engine::Quaternion heading;
        if (posArray.size() > 1 && posArray[1] && YawTowards(posArray[1]->position() - posArray[0]->position(), heading))
            transform().set_rotation(heading);
    }
    // Drawn anew on each loop: a speed of 2 with a randomness of 0.25 gives 1.75 to 2.25.
    currentSpeed = speed + engine::Random::Range(-speedRandomness, speedRandomness);
    if (activeState == ActiveState::WillInactive) activeState = ActiveState::Inactive;
}

void TravelPos::Update() {
    if (!isInitialized || activeState == ActiveState::Inactive || posArray.empty()) return;
    engine::Transform* point = posArray[static_cast<size_t>(currentIndex)].get();
    if (!point) return;
    const engine::Vector3 target = point->position();
    const engine::Vector3 position = transform().position();
    // The threshold is a squared length, so a point counts as reached at about 0.45 units: 0.5
    // away gives 0.25 and keeps walking, 0.4 away gives 0.16 and switches to the next point.
    if ((target - position).sqrMagnitude() > DISTANCE_THRESHOLD) {
        const float dt = engine::Time::deltaTime();
        const engine::Vector3 next = engine::Vector3::MoveTowards(position, target, currentSpeed * dt);
        engine::Quaternion rotation = transform().rotation();
        engine::Quaternion heading;
        if (YawTowards(target - next, heading))
            rotation = engine::Quaternion::RotateTowards(rotation, heading, rotateSpeed * dt);
        transform().SetPositionAndRotation(next, rotation);
    } else if (++currentIndex >= static_cast<int>(posArray.size())) {
        ResetPath();
    }
}

void TravelPos::Activate() {
    activeState = ActiveState::Active;
    initialActiveState = ActiveState::Active;
}

void TravelPos::Deactivate() {
    initialActiveState = ActiveState::Inactive;
    // WillInactive still passes the check in Update, so the walk goes on until ResetPath turns it
    // into Inactive.
    activeState = ActiveState::WillInactive;
}

ZX_REGISTER(TravelPos, ZX_BASES(engine::Behaviour), posArrayParent, initialActiveState, initialDelay, speed,
            speedRandomness, rotateSpeed);

}  // namespace game
