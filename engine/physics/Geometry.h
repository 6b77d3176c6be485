#pragma once
// Engine-internal narrow phase: overlap, contact and ray tests between world shapes.
#include "engine/physics/Collider.h"

namespace engine::geom {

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
void FinishBounds(WorldShape& s);

}  // namespace engine::geom
