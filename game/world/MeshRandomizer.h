#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace engine {
class Transform;
}

namespace game {

// Gives the descendants of its object (never the object itself) a random mesh variant: the
// first entry whose name is part of the descendant's name (ignoring case) picks the mesh.
class MeshRandomizer : public engine::Behaviour {
public:
    struct RandomMesh {
        static constexpr bool zxRegisteredStruct = true;
        std::string targetGOName;
        std::vector<engine::Mesh*> meshes;
    };

    bool autoRandomizeAtAwake = true;
    std::vector<RandomMesh> randomMeshes;

    void Awake() override;
    // Depth first, each child before its own children; inactive descendants included.
    void RandomizeMyChildrenMeshes();

private:
    void RandomizeChildren(const engine::Transform& parent);
};

}  // namespace game
