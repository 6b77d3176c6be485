/*
 * Turns a distance along a chain of nodes into a position and rotation. GetPoint finds the segment
 * by subtracting stored lengths, then evaluates its quadratic curve and blends the rotations of
 * its two end nodes.
 */
#include "game/world/SplineMeshComponent.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/TypeRegistry.h"

namespace game {

const engine::Quaternion SplineMeshComponent::identityRot = engine::Quaternion::identity();

namespace {

// An unset transform counts as the world origin, so a missing node or control point bends the path
// toward it.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->position() : engine::Vector3::zero();
}
engine::Quaternion RotationOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->rotation() : engine::Quaternion::identity();
}

}  // namespace

NodePoint SplineMeshComponent::GetPoint(float distance, engine::Vector3 offset) const {
    const std::size_t n = nodes.size();
    if (n == 0) return {offset, engine::Quaternion::identity()};

    float sum = 0.0f;
    for (const SplineNode& node : nodes) sum += node.distanceToNextNode;

    std::size_t i = 0;
    float remaining = distance;
    bool atEnd = false;
    if (!isLoop && distance >= totalDistance) {
        i = n - 1;
        atEnd = true;
    } else if (sum <= 0.0f) {
        // The walks below could never get past the segments.
        remaining = 0.0f;
    } else if (isLoop) {
        // Wraps any number of laps: with total 10, distance 12 becomes 2, and 10 itself becomes 0,
        // the first node.
        remaining = totalDistance > 0.0f ? std::fmod(distance, totalDistance) : 0.0f;
        while (remaining - nodes[i].distanceToNextNode > 0.0f) {
            remaining -= nodes[i].distanceToNextNode;
            i = (i + 1) % n;
        }
    } else {
        // With lengths 2, 3, 0 and distance 3.5, one step leaves 1.5 on segment 1, so t is 0.5. A
        // distance of exactly 2 stays on segment 0 with t 1, the same point as node 1.
        while (remaining - nodes[i].distanceToNextNode > 0.0f) {
            remaining -= nodes[i].distanceToNextNode;
            // Reached when the stored lengths sum to less than the distance; stepping back keeps
            // the index inside the vector.
            if (++i == n) {
                i = n - 1;
                break;
            }
        }
    }
    // The last node of an open path pairs with itself, while a loop's last node pairs with the
    // first.
    const std::size_t j = isLoop ? (i + 1) % n : std::min(n - 1, i + 1);

    // The last node of an open path starts no segment, so its length (often 0) divides nothing:
    // the path ends on the node itself.
    const float length = nodes[i].distanceToNextNode;
    const float t = atEnd || length <= 0.0f ? 0.0f : remaining / length;

    const engine::Vector3 p0 = PositionOf(nodes[i].nodeTransform) + offset;
    const engine::Vector3 p1 = PositionOf(nodes[i].controlPoint) + offset;
    const engine::Vector3 p2 = PositionOf(nodes[j].nodeTransform) + offset;
    const float u = 1.0f - t;
    NodePoint point;
    // Quadratic Bézier weights; at t 0.5 they are 0.25, 0.5 and 0.25, so the curve generally
    // misses the control point.
    point.position = p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
    point.rotation =
        engine::Quaternion::Lerp(RotationOf(nodes[i].nodeTransform), RotationOf(nodes[j].nodeTransform), t);
    return point;
}

ZX_REGISTER(SplineNode, ZX_NO_BASES, nodeTransform, controlPoint, distanceToNextNode);
ZX_REGISTER(SplineMeshComponent, ZX_BASES(engine::Behaviour), meshFilter, meshRenderer, nodes, splineWidth,
            splineHeight, splineDensity, isLoop, totalDistance, nodeSize, shape);

}  // namespace game
