/*
 * Looks objects up by name in the scene hierarchy and clears or counts the children of a
 * transform. Both searches recurse over child lists but rank matches differently: Find takes the
 * first in preorder, while FindDescendant prefers a direct child to anything deeper.
 */
#include "corvash/ComponentUtility.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace corvash {
namespace {

// Tests the object itself before its children, so a parent hides a descendant of the same name.
engine::GameObject* FindIn(engine::GameObject& go, std::string_view name) {
    if (go.name() == name) return &go;
    for (const auto& child : go.transform().children())
        if (engine::GameObject* found = FindIn(*child, name)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* ComponentUtility::Find(std::string_view goName) {
    for (const auto& scene : engine::SceneManager::loadedScenes())
        for (const auto& root : scene->roots())
            if (engine::GameObject* found = FindIn(*root, goName)) return found;
    return nullptr;
}

engine::Transform* ComponentUtility::FindDescendant(const engine::Transform& root, std::string_view targetName) {
    for (const auto& child : root.children())
        if (child->name() == targetName) return &child->transform();
    // Runs only when no direct child matched: if the root holds A and X, and A holds another X,
    // the root's own X has already been returned.
    for (const auto& child : root.children())
        if (engine::Transform* found = FindDescendant(child->transform(), targetName)) return found;
    return nullptr;
}

bool ComponentUtility::TryFindDescendant(const engine::Transform& root, std::string_view targetName,
                                         engine::Transform*& foundTarget) {
    foundTarget = FindDescendant(root, targetName);
    return foundTarget != nullptr;
}

void ComponentUtility::DestroyChildren(const engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(parent.GetChild(i).gameObject());
}

void ComponentUtility::DestroyImmediateChildren(const engine::Transform& parent) {
    // Counting down keeps the lower indexes valid when a destroyed child drops out of the list at
    // once.
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent.GetChild(i).gameObject());
}

int ComponentUtility::GetActiveChildrenCount(const engine::Transform& parent) {
    int count = 0;
    for (const auto& child : parent.children())
        if (child->activeSelf()) ++count;
    return count;
}

}  // namespace corvash
