#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

// A drop that looks like some other object: its mesh, materials and collider size are copied
// from a source at spawn time.
class DynamicResDrop : public engine::Behaviour {
public:
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::BoxCollider> boxCollider;

    // The scale given at the last Setup.
    engine::Vector3 CachedInitialScale = engine::Vector3::one();

    void Setup(const engine::MeshRenderer* copyFromRenderer, const engine::MeshFilter* copyFromMeshFilter,
               engine::Vector3 initialScale);
};

}  // namespace game
