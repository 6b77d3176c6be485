#pragma once
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// One authored call of a scene event: a method of a component of the same scene or prefab, made
// callable by ZX_SCENE_METHOD (or ZX_PERSISTENT_METHOD), with its argument if it takes one.
using SceneEventCall = engine::PersistentCall;

// An event that level designers wire in content to operations of other scene scripts, authored as
//   "onPlayerDetected": [{"target": {"$ref": "Spot", "component": "GEInvoker_PullCamera"}, "method": "InvokeGE"}]
// Code may add listeners as well; they belong to one life of one object, so a copy starts
// without them. On Invoke the authored calls run first, in order, then the listeners; a call
// whose target was destroyed is skipped.
class SceneEvent {
public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : calls(other.calls) {}
    SceneEvent& operator=(const SceneEvent& other) {
        calls = other.calls;
        return *this;
    }

    std::vector<SceneEventCall> calls;

    template <class F>
    engine::DelegateToken AddListener(F&& listener) {
        return listeners_ += std::forward<F>(listener);
    }
    void RemoveListener(engine::DelegateToken token) { listeners_ -= token; }
    void RemoveAllListeners() { listeners_ = nullptr; }

    void Invoke() const;

private:
    engine::Delegate<void()> listeners_;
};

}  // namespace game

namespace engine {

template <>
struct FieldCodec<game::SceneEvent> {
    static void Read(game::SceneEvent& e, const Json& j, LoadContext& ctx) { ReadValue(e.calls, j, ctx); }
    static void Visit(game::SceneEvent& e, RefVisitor& v) { VisitValue(e.calls, v); }
};

}  // namespace engine

// Registers a content-callable method of a scene script; put it beside the class's ZX_REGISTER.
#define ZX_SCENE_METHOD(Class, Method) ZX_PERSISTENT_METHOD(Class, Method)
