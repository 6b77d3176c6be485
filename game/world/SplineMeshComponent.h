#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace game {

struct SplineNode {
    static constexpr bool zxRegisteredStruct = true;
    engine::Ref<engine::Transform> nodeTransform;
    // Control point of the segment that starts at this node.
    engine::Ref<engine::Transform> controlPoint;
    // Length assigned to the segment from this node to the next (world units).
    float distanceToNextNode = 0.0f;
};

struct NodePoint {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

// A chain of nodes joined by quadratic Bézier segments, sampled by distance along the path.
// `totalDistance` is expected to be the sum of the segment lengths (of every node for a loop, of
// all but the last for an open path).
class SplineMeshComponent : public engine::Behaviour {
public:
    // Read by nothing at run time; the generated mesh comes with the map.
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<SplineNode> nodes;
    float splineWidth = 1.0f;
    float splineHeight = 1.0f;
    // Distance between consecutive profiles; must be greater than 0.
    float splineDensity = 0.2f;
    bool isLoop = false;
    float totalDistance = 0.0f;
    // The profile: key time runs across the strip from 0 to 1, the value is the height.
    engine::AnimationCurve shape = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    float nodeSize = 0.5f;

    static const engine::Quaternion identityRot;

    // The point at `distance` along the path, moved by `offset`. On an open path a distance at or
    // past `totalDistance` gives the last node itself; a segment of length 0 gives its start.
    NodePoint GetPoint(float distance, engine::Vector3 offset) const;
};

}  // namespace game
