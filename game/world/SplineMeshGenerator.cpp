/*
 * Builds a strip mesh from a spline component in three stages: the shape's keys become a flat
 * profile, copies of it are placed at sampled path points, and the copies are flattened into
 * vertex and triangle arrays. The methods keep no state; each stage passes its loop sets to the
 * next. Every copy has the same vertex count, on which the triangle indices depend.
 */
#include "game/world/SplineMeshGenerator.h"

#include <cstddef>

#include "game/world/SplineMeshComponent.h"

namespace game {

namespace {

// Area-weighted vertex normals from the triangles; a vertex on no triangle keeps its normal.
void RecalculateNormals(engine::Mesh& mesh) {
    std::vector<engine::Vector3> sum(mesh.vertices.size(), engine::Vector3::zero());
    // The bound skips an incomplete triple at the end of the index list.
    for (std::size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
        const auto a = static_cast<std::size_t>(mesh.triangles[k]);
        const auto b = static_cast<std::size_t>(mesh.triangles[k + 1]);
        const auto c = static_cast<std::size_t>(mesh.triangles[k + 2]);
        // The cross product is left unnormalized: its length is twice the triangle's area, which
        // gives larger faces more weight in the sums.
        const engine::Vector3 face =
            engine::Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    mesh.normals.resize(mesh.vertices.size(), engine::Vector3::zero());
    // A zero sum, from degenerate or cancelling faces as well, cannot be normalized, so the normal
    // already stored stays.
    for (std::size_t v = 0; v < sum.size(); ++v)
        if (sum[v].sqrMagnitude() > 0.0f) mesh.normals[v] = sum[v].normalized();
}

}  // namespace

engine::Mesh& SplineMeshGenerator::GenerateMeshData(const SplineMeshComponent& component, engine::Mesh& mesh) {
    const SplineLoopSet profile = CalculateLoopSet(component);
    ExportLoopsetsToMesh(CalculateAllLoopSet(component, profile), mesh);
    return mesh;
}

SplineLoopSet SplineMeshGenerator::CalculateLoopSet(const SplineMeshComponent& component) {
    SplineLoopSet set;
    for (const engine::Keyframe& key : component.shape.keys()) {
        // Centres the profile on the path: with width 2, key times 0, 0.5 and 1 give x of -1, 0
        // and 1. Z stays 0 because the profile lies across the path.
        set.positions.push_back(
            {(key.time - 0.5f) * component.splineWidth, key.value * component.splineHeight, 0.0f});
        set.normals.push_back(engine::Vector3::up());
        set.uvs.push_back({key.time - 0.5f, 0.5f});
    }
    return set;
}

std::vector<SplineLoopSet> SplineMeshGenerator::CalculateAllLoopSet(const SplineMeshComponent& component,
                                                                    const SplineLoopSet& loopSet) {
    std::vector<SplineLoopSet> placed;
    auto place = [&](float distance) {
        const NodePoint point = component.GetPoint(distance, engine::Vector3::zero());
        placed.push_back(CalculateLoopSetPosition(loopSet, point.position, point.rotation));
    };
    // Multiples of the density rather than a running sum, so the sample count does not drift;
    // a density of 0 or less would never reach the end and gives only the two ends.
    const float density = component.splineDensity;
    if (density > 0.0f) {
        for (int k = 0;; ++k) {
            const float s = static_cast<float>(k) * density;
            // The strict test leaves the end to the final place call, so it is not sampled twice.
            // With total 1 and density 0.4 the profiles sit at 0, 0.4, 0.8 and 1.
            if (!(s < component.totalDistance)) break;
            place(s);
        }
    } else if (0.0f < component.totalDistance) {
        place(0.0f);
    }
    // Runs in every case, so the result is never empty; a total of 0 gives this one profile and
    // therefore no triangles.
    place(component.totalDistance);
    return placed;
}

SplineLoopSet SplineMeshGenerator::CalculateLoopSetPosition(const SplineLoopSet& loopSet, engine::Vector3 position,
                                                            engine::Quaternion rotation) {
    SplineLoopSet set;
    set.positions.reserve(loopSet.positions.size());
    // Rotates about the profile's own origin before moving it to the path point; the other order
    // would swing it around the world origin.
    for (const engine::Vector3& v : loopSet.positions) set.positions.push_back(position + rotation * v);
    // These normals ignore the profile's slope and remain only where RecalculateNormals finds no
    // usable face.
    set.normals.assign(loopSet.positions.size(), rotation * engine::Vector3::up());
    set.uvs = loopSet.uvs;
    return set;
}

void SplineMeshGenerator::ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& loopSets, engine::Mesh& mesh) {
    if (loopSets.empty()) return;
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uvs;
    for (const SplineLoopSet& set : loopSets) {
        vertices.insert(vertices.end(), set.positions.begin(), set.positions.end());
        normals.insert(normals.end(), set.normals.begin(), set.normals.end());
        uvs.insert(uvs.end(), set.uvs.begin(), set.uvs.end());
    }
    // The first set's size is the stride between profiles for all sets, so sets of unequal size
    // would give wrong indices.
    const int m = static_cast<int>(loopSets.front().positions.size());
    std::vector<int> triangles;
    for (std::size_t k = 0; k + 1 < loopSets.size(); ++k) {
        const int a = static_cast<int>(k) * m;
        const int b = a + m;
        for (int j = 0; j + 1 < m; ++j) {
            // With 3 vertices per profile, the first quad gives (0, 3, 1) and (3, 4, 1). On a
            // flat, unrotated profile of positive width, advancing along +Z, this order makes the
            // face normals point up.
            triangles.insert(triangles.end(), {a + j, b + j, a + j + 1});
            triangles.insert(triangles.end(), {b + j, b + j + 1, a + j + 1});
        }
    }
    mesh.Clear();
    mesh.vertices = std::move(vertices);
    mesh.normals = std::move(normals);
    mesh.uv = std::move(uvs);
    mesh.triangles = std::move(triangles);
    mesh.RecalculateBounds();
    // Must follow the assignments above, as it reads the mesh's vertices and triangles and falls
    // back on its normals.
    RecalculateNormals(mesh);
}

}  // namespace game
