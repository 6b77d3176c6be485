/*
 * Computes a mesh's bounds from its vertices and empties its data; editing vertices does not
 * update the bounds.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsCenter = boundsSize = Vector3::zero();
        return;
    }
    // Starting from a real vertex keeps the origin out of the bounds.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    boundsCenter = (lo + hi) * 0.5f;
    boundsSize = hi - lo;
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    tangents.clear();
    triangles.clear();
    boundsCenter = boundsSize = Vector3::zero();
}

}  // namespace engine
