/*
 * Makes a drop take on the look of a source object. Setup sizes the box collider from the world
 * bounds of the source, shares its materials and mesh, and scales the drop's renderer. Each step
 * is skipped when a reference it needs is null, so a partly wired drop is still set up as far as
 * possible.
 */
#include "game/resources/DynamicResDrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// World-space size of the axis-aligned box around the renderer's mesh; zero without a mesh.
engine::Vector3 WorldBoundsSize(const engine::MeshRenderer& renderer, const engine::MeshFilter* fallbackFilter) {
    const engine::MeshFilter* filter = renderer.gameObject().GetComponent<engine::MeshFilter>();
    // The filter beside the renderer wins; the one passed in serves only when that is missing or
    // has no mesh.
    if (!filter || !filter->sharedMesh) filter = fallbackFilter;
    if (!filter || !filter->sharedMesh) return engine::Vector3();
    const engine::Vector3 lo = filter->sharedMesh->boundsMin(), hi = filter->sharedMesh->boundsMax();
    const engine::Transform& t = renderer.transform();
    engine::Vector3 mn(INFINITY, INFINITY, INFINITY), mx(-INFINITY, -INFINITY, -INFINITY);
    // Each bit of corner picks lo or hi on one axis: corner 5 (binary 101) is hi.x, lo.y, hi.z.
    // All eight are needed because rotation can make any corner the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        const engine::Vector3 w = t.TransformPoint(local);
        mn = engine::Vector3(std::min(mn.x, w.x), std::min(mn.y, w.y), std::min(mn.z, w.z));
        mx = engine::Vector3(std::max(mx.x, w.x), std::max(mx.y, w.y), std::max(mx.z, w.z));
    }
    return mx - mn;
}

}  // namespace

void DynamicResDrop::Setup(const engine::MeshRenderer* copyFromRenderer, const engine::MeshFilter* copyFromMeshFilter,
                           engine::Vector3 initialScale) {
    if (boxCollider && copyFromRenderer) {
        const engine::Vector3 size = WorldBoundsSize(*copyFromRenderer, copyFromMeshFilter);
        boxCollider->size = engine::Vector3(size.x * initialScale.x, size.y * initialScale.y, size.z * initialScale.z);
    }
    if (meshRenderer && copyFromRenderer) meshRenderer->sharedMaterials = copyFromRenderer->sharedMaterials;
    if (meshFilter && copyFromMeshFilter) meshFilter->sharedMesh = copyFromMeshFilter->sharedMesh;
    if (meshRenderer) meshRenderer->transform().set_localScale(initialScale);
    CachedInitialScale = initialScale;
}

ZX_REGISTER(DynamicResDrop, ZX_BASES(engine::Behaviour), meshFilter, meshRenderer, boxCollider);

}  // namespace game
