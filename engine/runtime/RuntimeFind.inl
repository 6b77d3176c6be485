#pragma once
#include "engine/scene/SceneManager.h"

namespace engine {

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    for (const auto& scene : SceneManager::loadedScenes())
        for (const auto& root : scene->roots()) root->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (const auto& scene : SceneManager::loadedScenes())
        for (const auto& root : scene->roots())
            if (auto* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

}  // namespace engine
