#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

// What an object looks like: its materials, one per sub-mesh, and a property block.
//
// `sharedMaterials` point at assets (or at this renderer's own instances). material() and
// materials() give the renderer its own copy of a slot's material on first use, named
// "<name> (Instance)", and put that copy into the slot, so later calls and sharedMaterial()
// return the same instance. The instances belong to the renderer and are copied with it.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    bool enabled = true;
    std::vector<Material*> sharedMaterials;
    int sortingOrder = 0;

    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void set_sharedMaterial(Material* m);
    // The instance of slot 0; a renderer without materials gets an empty one.
    Material& material();
    // Instances of every slot.
    const std::vector<Material*>& materials();
    // Whether slot `index` holds this renderer's own instance.
    bool HasInstance(size_t index) const;

    // The block overrides the materials' values of the same ids; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the current block into `out` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // A property as drawn: the block's value when set there, else slot 0's material value.
    float EffectiveFloat(int id) const;
    Color EffectiveColor(int id) const;

private:
    Material& InstanceOf(size_t index);
    std::vector<std::unique_ptr<Material>> instances_;
    MaterialPropertyBlock block_;
};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

// A renderer deformed by a skeleton; only the mesh it deforms is kept.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    Mesh* sharedMesh = nullptr;
    // The current pose as a static mesh; without a skeleton simulation that is the bind pose.
    void BakeMesh(Mesh& out) const;
};

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
