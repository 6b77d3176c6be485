/*
 * Gives a filter its own editable mesh, held in own_ with sharedMesh pointing at it.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {
    if (other.own_) {
        own_ = std::make_unique<Mesh>(*other.own_);
        // Without this the copy would point at the other filter's mesh.
        if (other.sharedMesh == other.own_.get()) sharedMesh = own_.get();
    }
}

Mesh& MeshFilter::mesh() {
    // Assigning another sharedMesh makes the next call copy that one, destroying the earlier
    // instance.
    if (!own_ || sharedMesh != own_.get()) {
        own_ = sharedMesh ? std::make_unique<Mesh>(*sharedMesh) : std::make_unique<Mesh>();
        own_->set_name(sharedMesh ? sharedMesh->name() + " Instance" : std::string("Mesh"));
        sharedMesh = own_.get();
    }
    return *own_;
}

void MeshFilter::set_mesh(std::unique_ptr<Mesh> m) {
    own_ = std::move(m);
    sharedMesh = own_.get();
}

}  // namespace engine
