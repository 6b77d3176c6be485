#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

// The argument an authored call passes, as the content wrote it: nothing, true/false, a number,
// a text or a reference to an object or component of the same file.
struct PersistentArgument {
    enum class Kind { None, Bool, Number, Text, Object };
    Kind kind = Kind::None;
    bool boolValue = false;
    double number = 0.0;
    std::string text;
    Ref<engine::Object> object;
};

// One call that content authors on an event (a button's click, a scene event):
//   {"target": {"$ref": "Canvas/Fade", "component": "FadeLayer"}, "method": "FadeIn", "argument": 0.5}
// The method is one that its class made callable (ZX_PERSISTENT_METHOD); the argument is left out
// for a method without one. A reference without "component" names the object itself.
struct PersistentCall {
    Ref<engine::Object> target;
    std::string method;
    PersistentArgument argument;

    // False, and nothing runs, when the target is gone or has no such method taking this argument.
    bool Invoke() const;
    // The target's object name, for messages ("" when the target is gone).
    std::string TargetName() const;
};

// The methods that authored calls may name, by name; several classes may use one name.
class PersistentMethods {
public:
    // False when the target is not of the registering class or the argument does not convert.
    using Caller = bool (*)(engine::Object& target, const PersistentArgument& argument);

    template <auto Method, class C>
    static bool Register(const char* name) {
        Add(name, KindOf(Method), &Call<Method, C>);
        return true;
    }
    static bool Has(std::string_view name);
    static bool Accepts(std::string_view name, PersistentArgument::Kind kind);
    static bool Call(engine::Object& target, std::string_view name, const PersistentArgument& argument);

private:
    static void Add(const char* name, PersistentArgument::Kind kind, Caller caller);

    template <class T>
    using Plain = std::remove_cvref_t<T>;

    template <class C, class R>
    static constexpr PersistentArgument::Kind KindOf(R (C::*)()) {
        return PersistentArgument::Kind::None;
    }
    template <class C, class R, class A>
    static constexpr PersistentArgument::Kind KindOf(R (C::*)(A)) {
        using P = Plain<A>;
        if constexpr (std::is_same_v<P, bool>) return PersistentArgument::Kind::Bool;
        else if constexpr (std::is_arithmetic_v<P>) return PersistentArgument::Kind::Number;
        else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
            return PersistentArgument::Kind::Text;
        else {
            static_assert(std::is_pointer_v<P> && std::is_base_of_v<engine::Object, std::remove_pointer_t<P>>,
                          "an authored call passes nothing, a bool, a number, a text or an object");
            return PersistentArgument::Kind::Object;
        }
    }

    template <class A>
    static bool Convert(const PersistentArgument& argument, Plain<A>& out) {
        using P = Plain<A>;
        if constexpr (std::is_same_v<P, bool>) {
            out = argument.boolValue;
        } else if constexpr (std::is_integral_v<P>) {
            // Whole numbers within the parameter's range only: a cast of anything else is undefined.
            // The bounds are powers of two, exact as doubles (the maximum of a 64-bit type is not).
            const double n = argument.number;
            if (!std::isfinite(n) || n != std::floor(n) || n < static_cast<double>(std::numeric_limits<P>::min()) ||
                n >= std::ldexp(1.0, std::numeric_limits<P>::digits))
                return false;
            out = static_cast<P>(n);
        } else if constexpr (std::is_floating_point_v<P>) {
            out = static_cast<P>(argument.number);
        } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
            out = argument.text;
        } else {
            engine::Object* o = argument.object.get();
            out = dynamic_cast<P>(o);
            if (o && !out) return false;
        }
        return true;
    }

    template <class C, class R>
    static bool Run(C& target, R (C::*method)(), const PersistentArgument&) {
        (target.*method)();
        return true;
    }
    template <class C, class R, class A>
    static bool Run(C& target, R (C::*method)(A), const PersistentArgument& argument) {
        Plain<A> value{};
        if (!Convert<A>(argument, value)) return false;
        (target.*method)(value);
        return true;
    }

    template <auto Method, class C>
    static bool Call(engine::Object& target, const PersistentArgument& argument) {
        auto* typed = dynamic_cast<C*>(&target);
        return typed && Run(*typed, Method, argument);
    }
};

template <>
struct FieldCodec<PersistentArgument> {
    static void Read(PersistentArgument& a, const Json& j, LoadContext& ctx);
    static void Visit(PersistentArgument& a, RefVisitor& v) { VisitValue(a.object, v); }
};

// The method name and the kind of argument are checked when the file is read, so a misspelt call
// is a content error.
template <>
struct FieldCodec<PersistentCall> {
    static void Read(PersistentCall& c, const Json& j, LoadContext& ctx);
    static void Visit(PersistentCall& c, RefVisitor& v) {
        VisitValue(c.target, v);
        VisitValue(c.argument, v);
    }
};

}  // namespace engine

// Makes `Method` of `Class` (no argument, or one bool, number, text or object pointer) callable
// from authored calls under its own name; put it beside the class's ZX_REGISTER.
#define ZX_PERSISTENT_METHOD(Class, Method)                 \
    [[maybe_unused]] static const bool ZX_CAT(zxPersistentMethod_, __LINE__) = \
        ::engine::PersistentMethods::Register<&Class::Method, Class>(#Method)
