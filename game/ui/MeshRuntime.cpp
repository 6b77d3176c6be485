/*
 * Records a renderer's colour and mesh on construction so that they can be changed and later put
 * back. Skinned renderers hold their mesh themselves, while plain ones reach it through a
 * MeshFilter, and SetMesh hides that difference.
 */
#include "game/ui/MeshRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace game {

// A null renderer leaves the defaults in place, and Reset and SetMesh then do nothing.
MeshRuntime::MeshRuntime(engine::Renderer* renderer, std::string_view colorPropertyName) : Renderer(renderer) {
    if (!renderer) return;
    InitialColor = renderer->material().GetColor(colorPropertyName);
    const std::vector<engine::Material*>& materials = renderer->materials();
    if (materials.size() > 1)
        for (const engine::Material* m : materials) InitialColors.push_back(m->GetColor(colorPropertyName));
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
        IsSkinnedMesh = true;
        SkinnedMesh = skinned;
        InitialMesh = skinned->sharedMesh;
    } else if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
        if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) {
            MeshFilter = filter;
            InitialMesh = filter->sharedMesh;
        }
    }
}

// Pass the property name given to the constructor: InitialColor is written under whichever name
// arrives here.
void MeshRuntime::Reset(std::string_view colorPropertyName) {
    if (Renderer) Renderer->material().SetColor(colorPropertyName, InitialColor);
    SetMesh(InitialMesh);
}

void MeshRuntime::SetMesh(engine::Mesh* mesh) {
    if (IsSkinnedMesh) {
        if (SkinnedMesh) SkinnedMesh->sharedMesh = mesh;
    } else if (MeshFilter) {
        MeshFilter->sharedMesh = mesh;
    }
}

}  // namespace game
