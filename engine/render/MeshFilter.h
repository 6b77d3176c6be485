#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer shows. `sharedMesh` is the asset; mesh() gives this filter its own copy
// on first use (the one to edit at run time) and from then on sharedMesh points at that copy.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    Mesh* sharedMesh = nullptr;

    Mesh& mesh();
    // Makes `m` this filter's own mesh (a mesh built by code).
    void set_mesh(std::unique_ptr<Mesh> m);
    bool hasOwnMesh() const { return own_ != nullptr; }

private:
    std::unique_ptr<Mesh> own_;
};

}  // namespace engine
