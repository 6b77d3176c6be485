/*
 * Reads the calls that content authors on events and runs them by name. Static registrations fill
 * one table with a name, an argument kind and a caller per method. The codecs check a call against
 * that table while loading, and Invoke searches it again with the live target. Loading does not
 * compare the target's class with the method's, so a call that loaded can still return false.
 */
#include "engine/core/PersistentCall.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Method {
    std::string name;
    PersistentArgument::Kind kind;
    PersistentMethods::Caller caller;
};

// Filled by static registrations before main; read-only afterwards.
std::vector<Method>& Methods() {
    // A function-local static exists from its first use, so registrations in other source files
    // can run in any order.
    static std::vector<Method> methods;
    return methods;
}

}  // namespace

void PersistentMethods::Add(const char* name, PersistentArgument::Kind kind, Caller caller) {
    Methods().push_back({name, kind, caller});
}

bool PersistentMethods::Has(std::string_view name) {
    for (const Method& m : Methods())
        if (m.name == name) return true;
    return false;
}

bool PersistentMethods::Accepts(std::string_view name, PersistentArgument::Kind kind) {
    for (const Method& m : Methods())
        if (m.name == name && m.kind == kind) return true;
    return false;
}

bool PersistentMethods::Call(Object& target, std::string_view name, const PersistentArgument& argument) {
    // The caller comes last because it runs the method. An entry of another class fails its cast
    // and returns false, so the search goes on to the next one.
    for (const Method& m : Methods())
        if (m.name == name && m.kind == argument.kind && m.caller(target, argument)) return true;
    return false;
}

bool PersistentCall::Invoke() const {
    Object* t = target.get();
    return t && PersistentMethods::Call(*t, method, argument);
}

std::string PersistentCall::TargetName() const {
    Object* t = target.get();
    // dynamic_cast of a null pointer gives null, so a target that is gone falls through to the
    // empty text.
    if (auto* go = dynamic_cast<GameObject*>(t)) return go->name();
    if (auto* c = dynamic_cast<Component*>(t)) return c->gameObject().name();
    return {};
}

void FieldCodec<PersistentArgument>::Read(PersistentArgument& a, const Json& j, LoadContext& ctx) {
    // Clears what an earlier read left, such as a text beside a new number.
    a = PersistentArgument();
    if (json::IsBool(j)) {
        a.kind = PersistentArgument::Kind::Bool;
        a.boolValue = json::AsBool(j);
    } else if (json::IsNumber(j)) {
        a.kind = PersistentArgument::Kind::Number;
        a.number = json::AsDouble(j);
        CheckFinite(a.number, false, j, ctx);
    } else if (json::IsString(j)) {
        a.kind = PersistentArgument::Kind::Text;
        a.text = json::AsString(j);
    } else if (json::IsObject(j)) {
        a.kind = PersistentArgument::Kind::Object;
        ReadValue(a.object, j, ctx);
    } else {
        ctx.Fail("true, false, a number, a text or a reference", j);
    }
}

void FieldCodec<PersistentCall>::Read(PersistentCall& c, const Json& j, LoadContext& ctx) {
    if (!json::IsObject(j)) ctx.Fail("an object", j);
    c = PersistentCall();
    const Json* target = json::Find(j, "target");
    const Json* method = json::Find(j, "method");
    // Both pointers are dereferenced below, which relies on Fail not returning.
    if (!target) ctx.Fail("a call with a \"target\"", j);
    if (!method || !json::IsString(*method)) ctx.Fail("a call with a \"method\" name", j);
    ctx.Push("target");
    ReadValue(c.target, *target, ctx);
    ctx.Pop();
    if (const Json* argument = json::Find(j, "argument")) {
        ctx.Push("argument");
        ReadValue(c.argument, *argument, ctx);
        ctx.Pop();
    }
    c.method = json::AsString(*method);
    ctx.Push("method");
    if (!PersistentMethods::Has(c.method)) ctx.Fail("the name of a method that authored calls can call", *method);
    // The kind must match exactly: a number does not stand in for a bool. Without an "argument"
    // the kind stays None.
    if (!PersistentMethods::Accepts(c.method, c.argument.kind))
        ctx.Fail(c.argument.kind == PersistentArgument::Kind::None ? "a method that takes no argument"
                                                                    : "a method that takes this kind of argument",
                 *method);
    ctx.Pop();
    // Refusing other keys keeps a misspelt "argument" from being dropped silently.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument") {
            ctx.Push(it.key());
            ctx.Fail("no field of that name in a call (\"target\", \"method\", \"argument\")");
        }
}

ZX_PERSISTENT_METHOD(GameObject, SetActive);

}  // namespace engine
