#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/runtime/Routine.h"

namespace engine {
namespace {

std::uint64_t g_version = 1;

// Engine calls into behaviours are contained: an exception ends that call and is logged.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::string_view("unknown exception"));
    }
}

}  // namespace

class Lifecycle {
public:
    static void Awake(Behaviour& b) {
        if (b.awoken_) return;
        b.awoken_ = true;
        Guarded([&] { b.Awake(); });
    }
    static void Enable(Behaviour& b) {
        if (b.onEnableCalled_ || !b.enabled_ || !b.attached() || !b.gameObject().activeInHierarchy()) return;
        b.onEnableCalled_ = true;
        Guarded([&] { b.OnEnable(); });
    }
    static void Disable(Behaviour& b) {
        if (!b.onEnableCalled_) return;
        b.onEnableCalled_ = false;
        Guarded([&] { b.OnDisable(); });
    }
    static void Destroyed(Behaviour& b) {
        if (b.destroyedCalled_) return;
        b.destroyedCalled_ = true;
        Disable(b);
        Routines::StopAll(b);
        if (b.awoken_) Guarded([&] { b.OnDestroy(); });
    }
    static void Start(Behaviour& b) {
        if (b.started_) return;
        b.started_ = true;
        Guarded([&] { b.Start(); });
    }
};

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!attached() || !gameObject().activeInHierarchy()) return;
    if (value) {
        Lifecycle::Awake(*this);
        Lifecycle::Enable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && attached() && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return Routines::Start(std::move(routine), this); }
void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(*this); }

std::uint64_t Hierarchy::version() { return g_version; }
void Hierarchy::Touch() { ++g_version; }

void Hierarchy::Wake(Behaviour& b) {
    Lifecycle::Awake(b);
    Lifecycle::Enable(b);
}
void Hierarchy::Enable(Behaviour& b) { Lifecycle::Enable(b); }
void Hierarchy::Start(Behaviour& b) { Lifecycle::Start(b); }
void Hierarchy::Disable(Behaviour& b) { Lifecycle::Disable(b); }

namespace {

bool ParentActive(const GameObject& go) {
    const Transform* p = go.transform().parent();
    if (p) return p->gameObject().activeInHierarchy();
    return go.scene() && go.scene()->isLoaded();
}

}  // namespace

// The flags below an object are always derived from it, so an object whose state does not flip
// has a consistent subtree. A behaviour's Awake may itself deactivate objects; the loops index
// afresh and re-check the flags so such changes are honoured.
void Hierarchy::Refresh(GameObject& go) {
    struct Rec {
        static void Run(GameObject& g, bool parentActive) {
            bool now = parentActive && g.activeSelf_;
            if (now == g.activeInHierarchy_) return;
            g.activeInHierarchy_ = now;
            Touch();
            for (size_t i = 0; i < g.components_.size(); ++i) {
                Component* c = g.components_[i].get();
                if (!c->IsBehaviour()) continue;
                auto& b = static_cast<Behaviour&>(*c);
                if (now) {
                    if (!g.activeInHierarchy_) break;
                    Lifecycle::Awake(b);
                    Lifecycle::Enable(b);
                } else {
                    Lifecycle::Disable(b);
                    Routines::StopAll(b);
                }
            }
            for (size_t i = 0; i < g.transform_->children_.size(); ++i)
                Run(*g.transform_->children_[i], g.activeInHierarchy_);
        }
    };
    Rec::Run(go, ParentActive(go));
}

void Hierarchy::SetSceneRecursive(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (auto& child : go.transform_->children_) SetSceneRecursive(*child, scene);
}

void Hierarchy::RunDestroyCallbacks(Behaviour& b) { Lifecycle::Destroyed(b); }

void Hierarchy::RunDestroyCallbacks(GameObject& go) {
    go.SetDestroyPending();
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        c->SetDestroyPending();
        if (c->IsBehaviour()) Lifecycle::Destroyed(static_cast<Behaviour&>(*c));
    }
    auto& kids = go.transform_->children_;
    for (size_t i = kids.size(); i-- > 0;)
        if (i < kids.size()) RunDestroyCallbacks(*kids[i]);
    go.activeInHierarchy_ = false;
}

std::unique_ptr<GameObject> Hierarchy::Detach(GameObject& go) {
    Transform* parent = go.transform_->parent_;
    auto& list = parent ? parent->children_ : go.scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
    std::unique_ptr<GameObject> owned;
    if (it != list.end()) {
        owned = std::move(*it);
        list.erase(it);
    }
    go.transform_->parent_ = nullptr;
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
        parent->children_.push_back(std::move(object));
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
