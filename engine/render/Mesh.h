#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Vertex data of a model: positions, texture coordinates, normals and tangents (w the bitangent's
// sign) per vertex, and triangles
// as index triples. The bounds are authored with the data, or recomputed from the positions.
class Mesh : public Asset {
public:
    Mesh() = default;
    Mesh(const Mesh&) = default;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<int> triangles;
    Vector3 boundsCenter;
    Vector3 boundsSize;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void RecalculateBounds();
    void Clear();
    Vector3 boundsMin() const { return boundsCenter - boundsSize * 0.5f; }
    Vector3 boundsMax() const { return boundsCenter + boundsSize * 0.5f; }
};

}  // namespace engine
