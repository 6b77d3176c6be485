/*
 * Gives descendants random meshes chosen by object name, on waking or through a scene method. The
 * walk covers the whole tree below this object, but not the object itself.
 */
#include "game/world/MeshRandomizer.h"

#include <cctype>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {

// Tries each start position in turn: "tree" is found in "BigTree_01" at position 3. An empty
// needle matches at once.
bool ContainsIgnoringCase(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return false;
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (std::size_t at = 0; at + needle.size() <= hay.size(); ++at) {
        std::size_t k = 0;
        while (k < needle.size() && lower(hay[at + k]) == lower(needle[k])) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

void MeshRandomizer::Awake() {
    if (autoRandomizeAtAwake) RandomizeMyChildrenMeshes();
}

void MeshRandomizer::RandomizeMyChildrenMeshes() { RandomizeChildren(transform()); }

void MeshRandomizer::RandomizeChildren(const engine::Transform& parent) {
    for (const auto& child : parent.children()) {
        for (const RandomMesh& entry : randomMeshes) {
            if (!ContainsIgnoringCase(child->name(), entry.targetGOName)) continue;
            auto* filter = child->GetComponent<engine::MeshFilter>();
            // Children without a mesh filter and entries without meshes change nothing; the second
            // test also keeps the index below in range.
            if (filter && !entry.meshes.empty())
                filter->sharedMesh =
                    entry.meshes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entry.meshes.size())))];
            // The first entry whose name matches wins, even if it changed nothing, so the order of
            // randomMeshes matters.
            break;
        }
        // Descends whether or not the child matched, so nested parts are reached through unmatched
        // parents too.
        RandomizeChildren(child->transform());
    }
}

ZX_REGISTER_AS(MeshRandomizer::RandomMesh, "MeshRandomizer.RandomMesh", ZX_NO_BASES, targetGOName, meshes);
ZX_REGISTER(MeshRandomizer, ZX_BASES(engine::Behaviour), autoRandomizeAtAwake, randomMeshes);
ZX_SCENE_METHOD(MeshRandomizer, RandomizeMyChildrenMeshes);

}  // namespace game
