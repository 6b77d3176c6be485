#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Mesh;
class MeshFilter;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// How one renderer looked when a feature took charge of it: a named colour of its material and
// its mesh, so the feature can tint it or swap its mesh and put both back.
class MeshRuntime {
public:
    MeshRuntime(engine::Renderer* renderer, std::string_view colorPropertyName);

    engine::Ref<engine::Renderer> Renderer;
    // The named colour of the renderer's own material instance.
    engine::Color InitialColor;
    // The named colour of every material in slot order, only for a renderer with several.
    std::vector<engine::Color> InitialColors;
    bool IsSkinnedMesh = false;
    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMesh;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Mesh* InitialMesh = nullptr;

    // Writes InitialColor back to the first material only, then restores the mesh.
    void Reset(std::string_view colorPropertyName);
    // On a skinned renderer its mesh, else the recorded filter's; nothing for other renderers.
    void SetMesh(engine::Mesh* mesh);
};

}  // namespace game
