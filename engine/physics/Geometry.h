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

// The collider classes whose shapes the world makes from a body's pose without a virtual call.
enum class ShapeClass : std::uint8_t { Other, Box, Mesh, Sphere, Capsule };
ShapeClass ClassOf(const Collider& c);

// The collider's own values its shape is made from, as its shapeKey() gives them.
inline Collider::ShapeKey ValuesOf(const Collider& c, ShapeClass k) {
    switch (k) {
        case ShapeClass::Sphere: {
            const auto& s = static_cast<const SphereCollider&>(c);
            return {s.center.x, s.center.y, s.center.z, s.radius, 0, 0, 0, 0};
        }
        case ShapeClass::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            return {b.center.x, b.center.y, b.center.z, b.size.x, b.size.y, b.size.z, 0, 0};
        }
        case ShapeClass::Mesh: {
            const Bounds& m = static_cast<const MeshCollider&>(c).meshBounds;
            return {m.center.x, m.center.y, m.center.z, m.size.x, m.size.y, m.size.z, 0, 0};
        }
        case ShapeClass::Capsule: {
            const auto& s = static_cast<const CapsuleCollider&>(c);
            return {s.center.x, s.center.y, s.center.z, s.radius, s.height, static_cast<float>(s.direction), 0, 0};
        }
        case ShapeClass::Other: break;
    }
    return c.shapeKey();
}

// A shape made at a root pose, less its position: with the same rotation, scale and collider
// values, PlaceAt puts it at another position with the very bits the maker gives there.
struct PosedParts {
    Vector3 turned;  // the rotation times the scaled centre
    Vector3 spread;  // a capsule's half segment along its axis, a box's half extents in the world
};
// The shape at `pose` as ComputeShapeAt makes it, and its parts; false for ShapeClass::Other.
bool MakeAt(const Collider& c, ShapeClass k, const RootPose& pose, WorldShape& out, PosedParts& parts);
// Moves a shape made by MakeAt to `position`: the same float operations as the makers', on the
// kept parts; its new bounds are given in `lo` and `hi` too, for a reader that would otherwise
// read them back right after their stores. Returns whether the core moved (its radius, extents
// and axes stay).
[[gnu::always_inline]] inline bool PlaceAt(WorldShape& s, const PosedParts& p, const Vector3& position, Vector3& lo,
                                           Vector3& hi) {
    const Vector3 c = p.turned + position;
    Vector3 a = c, b = c;
    switch (s.kind) {
        case WorldShape::Kind::Sphere:
        case WorldShape::Kind::Capsule: {
            if (s.kind == WorldShape::Kind::Capsule) {
                a = c - p.spread;
                b = c + p.spread;
            }
            const Vector3 r(s.radius, s.radius, s.radius);
            lo = Vector3::Min(a, b) - r;
            hi = Vector3::Max(a, b) + r;
            break;
        }
        case WorldShape::Kind::Box:
            lo = c - p.spread;
            hi = c + p.spread;
            break;
    }
    auto diff = [](float x, float y) { return std::bit_cast<std::uint32_t>(x) ^ std::bit_cast<std::uint32_t>(y); };
    const bool moved = (diff(a.x, s.a.x) | diff(a.y, s.a.y) | diff(a.z, s.a.z) | diff(b.x, s.b.x) | diff(b.y, s.b.y) |
                        diff(b.z, s.b.z)) != 0;
    s.a.x = a.x, s.a.y = a.y, s.a.z = a.z;
    s.b.x = b.x, s.b.y = b.y, s.b.z = b.z;
    s.min.x = lo.x, s.min.y = lo.y, s.min.z = lo.z;
    s.max.x = hi.x, s.max.y = hi.y, s.max.z = hi.z;
    return moved;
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
