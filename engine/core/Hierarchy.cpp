/*
 * Runs the lifecycle calls of behaviours and keeps activeInHierarchy_ in step with an object's
 * ancestors. Lifecycle guards its calls with flags on the behaviour, set before the call, so
 * re-entry or an exception does not repeat it. Refresh walks down from a changed object, waking or
 * disabling as it goes, while RunDestroyCallbacks ends a subtree. Two globals record that the
 * structure changed or that a Start is due.
 */
#include "engine/core/Hierarchy.h"

#include <utility>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::uint64_t g_version = 1;
bool g_startWaiting = false;

}  // namespace

class Lifecycle {
public:
    static void Awake(Behaviour& b) {
        if (b.awoken_) return;
        b.awoken_ = true;
        Debug::Contain([&] { b.Awake(); });
    }
    static void Enable(Behaviour& b) {
        // Tested anew because an Awake run just before may have disabled the behaviour or
        // deactivated its object.
        if (b.onEnableCalled_ || !b.enabled_ || !b.attached() || !b.gameObject().activeInHierarchy()) return;
        b.onEnableCalled_ = true;
        if (!b.started_) g_startWaiting = true;
        Debug::Contain([&] { b.OnEnable(); });
    }
    static void Disable(Behaviour& b) {
        if (!b.onEnableCalled_) return;
        b.onEnableCalled_ = false;
        Debug::Contain([&] { b.OnDisable(); });
    }
    static void Destroyed(Behaviour& b) {
        if (b.destroyedCalled_) return;
        b.destroyedCalled_ = true;
        Disable(b);
        b.StopAllCoroutines();
        if (b.awoken_) Debug::Contain([&] { b.OnDestroy(); });
    }
    static void Start(Behaviour& b) {
        if (b.started_) return;
        b.started_ = true;
        Debug::Contain([&] { b.Start(); });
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

std::uint64_t Hierarchy::version() { return g_version; }
void Hierarchy::Touch() { ++g_version; }
bool Hierarchy::startWaiting() { return g_startWaiting; }
// Reading clears the flag, so a behaviour enabled later, and not yet started, raises it again.
bool Hierarchy::TakeStartWaiting() { return std::exchange(g_startWaiting, false); }

void Hierarchy::Wake(Behaviour& b) {
    Lifecycle::Awake(b);
    Lifecycle::Enable(b);
}
void Hierarchy::Enable(Behaviour& b) { Lifecycle::Enable(b); }
void Hierarchy::Start(Behaviour& b) { Lifecycle::Start(b); }
void Hierarchy::Disable(Behaviour& b) { Lifecycle::Disable(b); }

// The flags below an object are always derived from it, so an object whose state does not flip
// has a consistent subtree. A behaviour's Awake may itself deactivate objects; the loops index
// afresh and re-check the flags so such changes are honoured.
void Hierarchy::Refresh(GameObject& go) {
    struct Rec {
        static void Run(GameObject& g, bool parentActive) {
            bool now = parentActive && g.activeSelf_;
            // With an active parent, an object whose own flag is off gives now = false; if it was
            // already inactive, nothing below needs visiting.
            if (now == g.activeInHierarchy_) return;
            g.activeInHierarchy_ = now;
            Touch();
            for (size_t i = 0; i < g.components_.size(); ++i) {
                Component* c = g.components_[i].get();
                if (!c->IsBehaviour()) continue;
                auto& b = static_cast<Behaviour&>(*c);
                if (now) {
                    // An earlier callback in this loop may have deactivated g; the nested run has
                    // then handled its components, and the rest must not wake.
                    if (!g.activeInHierarchy_) break;
                    Lifecycle::Awake(b);
                    Lifecycle::Enable(b);
                } else {
                    Lifecycle::Disable(b);
                    b.StopAllCoroutines();
                }
            }
            // Children get the current flag rather than now, since callbacks may have flipped it.
            for (size_t i = 0; i < g.transform_->children_.size(); ++i)
                Run(*g.transform_->children_[i], g.activeInHierarchy_);
        }
    };
    Rec::Run(go, ParentActive(go));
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
    // Callbacks can shrink the list: with three children cut to one after i = 2, i = 1 is skipped
    // and i = 0 still runs.
    for (size_t i = kids.size(); i-- > 0;)
        if (i < kids.size()) RunDestroyCallbacks(*kids[i]);
    // Cleared last, so the callbacks above still see the state the object had.
    go.activeInHierarchy_ = false;
}

}  // namespace engine
