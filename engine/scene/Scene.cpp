/*
 * An object tree is owned through one list, its parent's children or a scene's roots, and the code
 * here edits that list together with the parent and scene pointers. Adopt links first and
 * refreshes last, so the refresh sees the final position. The Behaviour coroutine calls just
 * forward to Routines.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/runtime/Routine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return Routines::Start(std::move(routine), this); }
void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(*this); }

void Hierarchy::SetSceneRecursive(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (auto& child : go.transform_->children_) SetSceneRecursive(*child, scene);
}

std::vector<std::unique_ptr<GameObject>>* Hierarchy::SiblingsOf(GameObject& go) {
    if (Transform* parent = go.transform_->parent_) return &parent->children_;
    return go.scene_ ? &go.scene_->roots_ : nullptr;
}

// A null scene parks the object among the templates. Its scene_ is not written here; the returned
// holder tells the caller which scene took it.
Scene& Hierarchy::AddRoot(std::unique_ptr<GameObject> go, Scene* scene) {
    Scene& holder = scene ? *scene : SceneManager::TemplateScene();
    holder.roots_.push_back(std::move(go));
    return holder;
}

// A root answers with its scene's loaded flag, so roots of a scene still being built count as
// under an inactive parent.
bool Hierarchy::ParentActive(const GameObject& go) {
    const Transform* p = go.transform().parent();
    if (p) return p->gameObject().activeInHierarchy();
    return go.scene() && go.scene()->isLoaded();
}

// Hands ownership to the caller, so dropping the result destroys the tree; null means no list held
// it. SiblingsOf reads parent_, hence the search comes before the reset.
std::unique_ptr<GameObject> Hierarchy::Detach(GameObject& go) {
    std::unique_ptr<GameObject> owned;
    if (auto* list = SiblingsOf(go)) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &go; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    go.transform_->parent_ = nullptr;
    go.transform_->MarkChanged();
    Touch();
    return owned;
}

Scene::Scene(std::string name, int buildIndex, bool loaded) : buildIndex_(buildIndex), loaded_(loaded) {
    name_ = std::move(name);
}

Scene::~Scene() {
    while (!roots_.empty()) roots_.pop_back();
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& r : roots_) out.push_back(r.get());
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& go = *object;
    if (parent) {
        go.transform_->parent_ = parent;
        go.transform_->MarkChanged();
        parent->children_.push_back(std::move(object));
        // The parent's scene wins: adopting through scene A under a parent in B puts the whole
        // tree in B.
        Hierarchy::SetSceneRecursive(go, parent->gameObject().scene_);
    } else {
        roots_.push_back(std::move(object));
        Hierarchy::SetSceneRecursive(go, this);
    }
    Hierarchy::Touch();
    Hierarchy::Refresh(go);
    return go;
}

}  // namespace engine
