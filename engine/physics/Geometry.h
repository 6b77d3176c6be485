#pragma once
// Engine-internal narrow phase: overlap, contact and ray tests between world shapes.
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine::geom {

// The turns of the shape makers. Each gives the bits of the plain quaternion arithmetic and
// skips it where it cannot change them.

// Exactly the identity, zeros all positive: its turn of a unit axis is a constant.
inline bool IsUnturned(const Quaternion& q) {
    return (std::bit_cast<std::uint32_t>(q.x) | std::bit_cast<std::uint32_t>(q.y) | std::bit_cast<std::uint32_t>(q.z)) == 0 &&
           q.w == 1;
}

inline constexpr Vector3 kUnturnedAxes[3] = {Quaternion::identity() * Vector3::right(),
                                             Quaternion::identity() * Vector3::up(),
                                             Quaternion::identity() * Vector3::forward()};

// Exactly the world's axes, zeros of either sign.
inline bool IsWorldAxes(const Vector3 (&axis)[3]) {
    return axis[0] == Vector3::right() && axis[1] == Vector3::up() && axis[2] == Vector3::forward();
}

// q * (the unit vector along X, Y or Z for `axis` 0, 1 or 2).
inline Vector3 TurnAxis(const Quaternion& q, int axis) {
    if (IsUnturned(q)) return kUnturnedAxes[axis];
    return q * (axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward()));
}

inline void TurnAxes(const Quaternion& q, Vector3 (&out)[3]) {
    if (IsUnturned(q)) {
        out[0] = kUnturnedAxes[0];
        out[1] = kUnturnedAxes[1];
        out[2] = kUnturnedAxes[2];
        return;
    }
    out[0] = q * Vector3::right();
    out[1] = q * Vector3::up();
    out[2] = q * Vector3::forward();
}

// q * v + position. The turn is skipped for a zero v (the centre of most colliders) under a
// finite q: it makes zeros of some sign, and a non-zero component of the position takes their
// place in the sum. Any other case goes the plain way. The case is told from the bits, integer
// work that runs beside the float work.
[[gnu::always_inline]] inline Vector3 TurnPoint(const Quaternion& q, const Vector3& v, const Vector3& position) {
    constexpr std::uint32_t kExponent = 0x7f800000u;
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // Shifted left by one, a zero of either sign is 0.
    const bool zeroV = ((bits(v.x) | bits(v.y) | bits(v.z)) << 1) == 0;
    const bool noZeroPosition = (bits(position.x) << 1) != 0 && (bits(position.y) << 1) != 0 && (bits(position.z) << 1) != 0;
    const bool finiteQ = (bits(q.x) & kExponent) != kExponent && (bits(q.y) & kExponent) != kExponent &&
                         (bits(q.z) & kExponent) != kExponent && (bits(q.w) & kExponent) != kExponent;
    if (zeroV & noZeroPosition & finiteQ) return v + position;
    return q * v + position;
}

struct ShapeContact {
    Vector3 point;
    Vector3 normal;  // unit, from the first shape toward the second
    float depth = 0;
};

Vector3 ClosestOnBox(const WorldShape& box, const Vector3& p);
// Whether the shapes overlap (touching counts); fills `contact` when given.
bool Overlap(const WorldShape& a, const WorldShape& b, ShapeContact* contact);
// Distance along a unit direction to the first entry into the shape, within maxDistance; an
// origin inside the shape is no hit.
bool RayCast(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
             Vector3& normal);
// The bounds of a shape whose core, radius and (for a box) half extents and axes are set, and
// whether the box's axes are the world's.
void FinishBounds(WorldShape& s);

}  // namespace engine::geom
