#include "game/common/SceneEvent.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

ZX_REGISTER(SceneEventCall, ZX_NO_BASES, target, method);

namespace {

struct Method {
    std::string name;
    bool (*caller)(engine::Component&);
};

// Filled by static registrations before main; read-only afterwards.
std::vector<Method>& Methods() {
    static std::vector<Method> methods;
    return methods;
}

}  // namespace

void SceneEvent::AddMethod(const char* name, Caller caller) { Methods().push_back({name, caller}); }

bool SceneEvent::IsMethodName(std::string_view name) {
    for (const Method& m : Methods())
        if (m.name == name) return true;
    return false;
}

void SceneEvent::Invoke() const {
    for (const SceneEventCall& call : calls) {
        engine::Component* target = call.target.get();
        if (!target) continue;
        bool called = false;
        for (const Method& m : Methods())
            if (m.name == call.method && m.caller(*target)) {
                called = true;
                break;
            }
        if (!called)
            engine::Debug::LogError("SceneEvent: '" + target->gameObject().name() + "' has no method '" + call.method + "'");
    }
    listeners_.Invoke();
}

}  // namespace game

namespace engine {

void FieldCodec<game::SceneEvent>::Read(game::SceneEvent& e, const Json& j, LoadContext& ctx) {
    ReadValue(e.calls, j, ctx);
    for (size_t i = 0; i < e.calls.size(); ++i)
        if (!game::SceneEvent::IsMethodName(e.calls[i].method)) {
            ctx.Push(i);
            ctx.Fail("the name of a method that scene events can call", json::At(j, i));
        }
}

}  // namespace engine
