/*
 * Stores a box as centre and size and derives its corners on each call, for point and overlap
 * tests that count the faces as inside.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box by its centre and full size.
struct Bounds {
    static constexpr bool zxRegisteredStruct = true;
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // A negative size on an axis puts min above max, and then no point is contained.
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching is enough: 0 to 1 meets 1 to 2.
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

}  // namespace engine
