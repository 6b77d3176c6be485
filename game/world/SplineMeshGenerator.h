#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace game {

class SplineMeshComponent;

// One profile of the strip: one entry per key of the component's shape.
struct SplineLoopSet {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
};

// Builds the strip mesh of a spline: the profile placed every `splineDensity` along the path
// and once more at `totalDistance`, consecutive profiles joined by two triangles per quad. The
// uvs run across the strip only (v is 0.5 everywhere), and a loop's last profile is not joined
// back to its first.
class SplineMeshGenerator {
public:
    static engine::Mesh& GenerateMeshData(const SplineMeshComponent& component, engine::Mesh& mesh);
    static SplineLoopSet CalculateLoopSet(const SplineMeshComponent& component);
    static std::vector<SplineLoopSet> CalculateAllLoopSet(const SplineMeshComponent& component,
                                                          const SplineLoopSet& loopSet);
    static SplineLoopSet CalculateLoopSetPosition(const SplineLoopSet& loopSet, engine::Vector3 position,
                                                  engine::Quaternion rotation);
    // Leaves the mesh untouched when there is no profile.
    static void ExportLoopsetsToMesh(const std::vector<SplineLoopSet>& loopSets, engine::Mesh& mesh);
};

}  // namespace game
