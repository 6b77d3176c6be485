#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// One authored call of a scene event: a method without arguments of a component of the same
// scene or prefab, named as the class registered it (see SceneEvent::RegisterMethod).
struct SceneEventCall {
    static constexpr bool zxRegisteredStruct = true;
    engine::Ref<engine::Component> target;
    std::string method;
};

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

    // Makes `Method` (void, no argument) of class C callable from content under `name`.
    template <auto Method, class C>
    static bool RegisterMethod(const char* name) {
        AddMethod(name, [](engine::Component& target) {
            auto* typed = dynamic_cast<C*>(&target);
            if (!typed) return false;
            (typed->*Method)();
            return true;
        });
        return true;
    }
    static bool IsMethodName(std::string_view name);

private:
    using Caller = bool (*)(engine::Component&);
    static void AddMethod(const char* name, Caller caller);

    engine::Delegate<void()> listeners_;
};

}  // namespace game

namespace engine {

// Method names are checked when the file is read, so a misspelt call is a content error.
template <>
struct FieldCodec<game::SceneEvent> {
    static void Read(game::SceneEvent& e, const Json& j, LoadContext& ctx);
    static void Visit(game::SceneEvent& e, RefVisitor& v) { VisitValue(e.calls, v); }
};

}  // namespace engine

// Registers a content-callable method of a scene script; put it beside the class's ZX_REGISTER.
#define ZX_SCENE_METHOD(Class, Method) \
    static const bool ZX_CAT(zxSceneMethod_, __LINE__) = ::game::SceneEvent::RegisterMethod<&Class::Method, Class>(#Method)
