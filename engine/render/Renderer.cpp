/*
 * Resolves what a renderer draws with: the shared materials, private copies made on demand, and a
 * property block that overrides both. InstanceOf creates a copy and puts its pointer into the
 * slot, so reads through `sharedMaterials` see it too.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled(other.enabled),
      sharedMaterials(other.sharedMaterials),
      sortingOrder(other.sortingOrder),
      block_(other.block_) {
    // The initializer list copied raw pointers, so slots with an instance still point at the other
    // renderer's materials. The loop clones those and redirects the slots; other slots keep their
    // shared asset.
    instances_.resize(other.instances_.size());
    for (size_t i = 0; i < other.instances_.size(); ++i) {
        if (!other.HasInstance(i)) continue;
        instances_[i] = std::make_unique<Material>(*other.instances_[i]);
        // The name is carried over as it is, so a duplicate does not gain a second " (Instance)".
        instances_[i]->set_name(other.instances_[i]->name());
        sharedMaterials[i] = instances_[i].get();
    }
}

void Renderer::set_sharedMaterial(Material* m) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(m);
    } else {
        sharedMaterials[0] = m;
    }
}

// Owning a copy is not enough; the slot must still point at it. After set_sharedMaterial puts
// another material in slot 0, this returns false for 0.
bool Renderer::HasInstance(size_t index) const {
    return index < instances_.size() && index < sharedMaterials.size() && instances_[index] &&
           sharedMaterials[index] == instances_[index].get();
}

// The index must be below sharedMaterials.size(); material() and materials() see to that.
Material& Renderer::InstanceOf(size_t index) {
    if (HasInstance(index)) return *instances_[index];
    if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size());
    const Material* source = sharedMaterials[index];
    auto copy = source ? std::make_unique<Material>(*source) : std::make_unique<Material>();
    copy->set_name((source ? source->name() : std::string("Default-Material")) + " (Instance)");
    // An older instance of this slot is destroyed here, which ends references to it from earlier
    // calls.
    instances_[index] = std::move(copy);
    sharedMaterials[index] = instances_[index].get();
    return *instances_[index];
}

Material& Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
    return InstanceOf(0);
}

const std::vector<Material*>& Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i) InstanceOf(i);
    return sharedMaterials;
}

float Renderer::EffectiveFloat(int id) const {
    if (block_.HasFloat(id)) return block_.GetFloat(id);
    const Material* m = sharedMaterial();
    return m ? m->GetFloat(id) : 0.0f;
}

Color Renderer::EffectiveColor(int id) const {
    if (block_.HasColor(id)) return block_.GetColor(id);
    const Material* m = sharedMaterial();
    return m ? m->GetColor(id) : Color::white();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) {
        out.Clear();
        return;
    }
    out.vertices = sharedMesh->vertices;
    out.uv = sharedMesh->uv;
    out.normals = sharedMesh->normals;
    out.tangents = sharedMesh->tangents;
    out.triangles = sharedMesh->triangles;
    out.boundsCenter = sharedMesh->boundsCenter;
    out.boundsSize = sharedMesh->boundsSize;
}

}  // namespace engine
