#pragma once
// Registration of authored classes in place of reflection: each component, record, asset and
// authored struct class lists its fields once, and the content loader fills them from JSON.
//
//   ZX_REGISTER(MyBehaviour, ZX_BASES(engine::Behaviour), ZX_FIELD(speed), ZX_FIELD(target));
//
// Field types understood: bool, integers, float, double, std::string, enumerations (numbers),
// Vector2/3/4, Quaternion (Euler degrees [x,y,z] or [x,y,z,w]), Color ([r,g,b] or [r,g,b,a]),
// std::vector of these, Ref<T> ({"$ref": "path", "component": "Type"} within the file,
// {"$prefab": "name"} for a prefab's root), pointers to assets ({"$asset": "kind/id"}),
// Poly<T> (a polymorphic value: {"type": "Class", ...fields}) and registered structs (nested
// objects of their fields).
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Asset;
class LoadContext;
using Json = nlohmann::ordered_json;

// A bad content file: the message names the file, the JSON path and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rewrites references from one object tree into its copy (instantiation of a prefab).
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    // The copy of `original`, or nullptr when it lies outside the copied tree.
    virtual Object* Map(Object* original) = 0;
};

// Rules on an authored field beyond its type, set by ZX_NON_NEGATIVE and ZX_UNIQUE_ID.
enum class FieldRule : unsigned {
    None = 0,
    // A count or a duration: a negative number (or one in a list) is refused.
    NonNegative = 1,
    // The id of an asset: no other asset of the class that registers the field has it.
    UniqueId = 2,
};

struct FieldInfo {
    const char* name;
    void (*read)(void* object, const Json& node, LoadContext& ctx);
    void (*visit)(void* object, RefVisitor& visitor);
    unsigned rules = 0;  // FieldRule bits
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<std::type_index> bases;  // registered bases whose fields are inherited
    void* (*create)() = nullptr;
    void* (*clone)(const void*) = nullptr;
    void (*destroy)(void*) = nullptr;
    // Casts a pointer to this class to a pointer to one of its polymorphic roots.
    std::vector<std::pair<std::type_index, void* (*)(void*)>> upcasts;
    bool isComponent = false;
    bool isAsset = false;

    void* UpcastTo(std::type_index root, void* p) const;
    bool DerivesFrom(std::type_index root) const;
    const FieldInfo* FindField(std::string_view field) const;
};

class TypeRegistry {
public:
    static void Add(TypeInfo info);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    static std::vector<const TypeInfo*> All();
    // Sets a rule on the registered field whose reader is `read`; a mark made before its class
    // is registered waits for it.
    static void Mark(FieldRule rule, void (*read)(void*, const Json&, LoadContext&));
    // Marks whose field was never registered (a programming error, checked by a test).
    static int UnresolvedMarks();
    // Reads every member of `node` into the object (fields of registered bases included); an
    // unknown key is an error, and `skipKeys` are left for the caller.
    static void ReadFields(const TypeInfo& info, void* object, const Json& node, LoadContext& ctx,
                           std::initializer_list<std::string_view> skipKeys = {});
    static void VisitFields(const TypeInfo& info, void* object, RefVisitor& visitor);
};

// Owning polymorphic value with deep copy through the registry (authored lists of records and
// the like keep their concrete classes and copy with their owner).
template <class T>
class Poly {
public:
    Poly() = default;
    explicit Poly(std::unique_ptr<T> p) : p_(std::move(p)) {}
    Poly(const Poly& o) { CopyFrom(o); }
    Poly(Poly&&) noexcept = default;
    Poly& operator=(const Poly& o) {
        if (this != &o) CopyFrom(o);
        return *this;
    }
    Poly& operator=(Poly&&) noexcept = default;

    T* get() const { return p_.get(); }
    T* operator->() const { return p_.get(); }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return static_cast<bool>(p_); }
    std::unique_ptr<T>& ptr() { return p_; }

    // The registration of the dynamic class of the held value.
    const TypeInfo* info() const {
        if (!p_) return nullptr;
        const T& held = *p_;
        return TypeRegistry::Find(std::type_index(typeid(held)));
    }

private:
    void CopyFrom(const Poly& o);
    std::unique_ptr<T> p_;
};

// Reading state of one content file.
class LoadContext {
public:
    explicit LoadContext(std::string file);
    ~LoadContext();

    [[noreturn]] void Fail(std::string_view expected, const Json& got) const;
    [[noreturn]] void Fail(std::string_view message) const;
    // JSON path of the node being read, for messages.
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop();
    std::string path() const;
    const std::string& file() const { return file_; }

    // Ids claimed by assets, per registered class, across the files read with the same table.
    using IdTable = std::map<std::string, std::string, std::less<>>;
    void set_ids(IdTable* ids) { ids_ = ids; }
    // Fails when another file has already claimed `id` for `owner`.
    void ClaimId(const TypeInfo& owner, const Json& id);

    // A reference to an object of this file, resolved when the whole file is built.
    using Assign = bool (*)(void* location, Object* target);
    void DeferRef(void* location, Assign assign, std::string objectPath, std::string component, std::type_index want);
    // A reference to a prefab's root object (or one of its components).
    Object* ResolvePrefab(std::string_view name, std::string_view component, std::type_index want);
    Asset* ResolveAsset(std::string_view id);

    // Called by the loader when the file's objects exist: resolves deferred references against
    // the roots of the file (a path names a root first, then children; "" is the first root).
    void ResolveDeferred(const std::vector<GameObject*>& roots);

private:
    struct Deferred;
    std::string file_;
    std::vector<std::string> path_;
    std::vector<Deferred> deferred_;
    IdTable* ids_ = nullptr;
};

// Light JSON access used by the field readers (the JSON library stays out of headers).
namespace json {
bool IsNull(const Json& j);
bool IsBool(const Json& j);
bool IsNumber(const Json& j);
// An integer: a number without a fraction, whether the text wrote it as an integer or not.
bool IsInteger(const Json& j);
bool IsUnsignedInteger(const Json& j);  // written as an integer of 0 or more
bool IsSignedInteger(const Json& j);    // written as a negative integer
bool IsFloat(const Json& j);            // written with a fraction or exponent
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);
bool AsBool(const Json& j);
double AsDouble(const Json& j);
std::uint64_t AsUnsigned(const Json& j);
std::int64_t AsSigned(const Json& j);
std::string AsString(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t i);
const Json* Find(const Json& j, std::string_view key);
std::string Describe(const Json& j);
}  // namespace json

Object* FindObjectComponent(GameObject& go, std::string_view component, std::type_index want);

template <class T, class = void>
struct FieldCodec;

template <class T>
inline void ReadValue(T& value, const Json& node, LoadContext& ctx) {
    FieldCodec<T>::Read(value, node, ctx);
}
template <class T>
inline void VisitValue(T& value, RefVisitor& v) {
    if constexpr (requires { FieldCodec<T>::Visit(value, v); }) FieldCodec<T>::Visit(value, v);
}

template <>
struct FieldCodec<bool> {
    static void Read(bool& v, const Json& j, LoadContext& ctx) {
        if (!json::IsBool(j)) ctx.Fail("a boolean", j);
        v = json::AsBool(j);
    }
};

enum class IntegerRead { Ok, NotInteger, OutOfRange };

// Reads an integer into T, range-checked in the type the JSON holds it in (an unsigned 64-bit
// number never passes through a signed one, a float never through a cast out of range).
template <class T>
IntegerRead ReadInteger(const Json& j, T& out) {
    using L = std::numeric_limits<T>;
    if (json::IsUnsignedInteger(j)) {
        const std::uint64_t x = json::AsUnsigned(j);
        if (x > static_cast<std::uint64_t>(L::max())) return IntegerRead::OutOfRange;
        out = static_cast<T>(x);
        return IntegerRead::Ok;
    }
    if (json::IsSignedInteger(j)) {
        const std::int64_t x = json::AsSigned(j);
        if constexpr (L::is_signed) {
            if (x < static_cast<std::int64_t>(L::min())) return IntegerRead::OutOfRange;
            out = static_cast<T>(x);
            return IntegerRead::Ok;
        }
        return IntegerRead::OutOfRange;
    }
    if (!json::IsInteger(j)) return IntegerRead::NotInteger;
    const double d = json::AsDouble(j);
    // max() + 1 is a power of two, exact as a double, where max() itself may round up.
    if (!(d >= static_cast<double>(L::min()) && d < static_cast<double>(L::max() / 2 + 1) * 2.0))
        return IntegerRead::OutOfRange;
    out = static_cast<T>(d);
    return IntegerRead::Ok;
}

template <class T>
std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        T x{};
        switch (ReadInteger(j, x)) {
            case IntegerRead::Ok: v = x; return;
            case IntegerRead::NotInteger: ctx.Fail("an integer", j);
            case IntegerRead::OutOfRange: ctx.Fail(IntegerRange<T>(), j);
        }
    }
};

// Fails unless `x`, a number read as T, is finite: 1e300 read as a float is infinite.
void CheckFinite(double x, bool asFloat, const Json& j, LoadContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        if (!json::IsNumber(j)) ctx.Fail("a number", j);
        const T x = static_cast<T>(json::AsDouble(j));
        CheckFinite(static_cast<double>(x), std::is_same_v<T, float>, j, ctx);
        v = x;
    }
};

// Enumerations read from content declare their values (engine/core/EnumValues.h), so that a
// number that is none of them is refused.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (ReadInteger(j, raw) != IntegerRead::Ok) ctx.Fail("an enumeration number", j);
        std::string values;
        if constexpr (requires { zxEnumFlags(T{}); }) {
            U mask = 0;
            for (T f : zxEnumFlags(T{})) {
                mask = static_cast<U>(mask | static_cast<U>(f));
                values += (values.empty() ? "" : ", ") + std::to_string(static_cast<U>(f));
            }
            if ((raw & static_cast<U>(~mask)) != 0) ctx.Fail("a sum of the flags " + values, j);
        } else {
            static_assert(requires { zxEnumValues(T{}); },
                          "an enumeration read from content declares its values with ZX_ENUM_VALUES or ZX_ENUM_FLAGS");
            bool known = false;
            for (T e : zxEnumValues(T{})) {
                known = known || static_cast<U>(e) == raw;
                values += (values.empty() ? "" : ", ") + std::to_string(static_cast<std::int64_t>(e));
            }
            if (!known) ctx.Fail("one of the values " + values, j);
        }
        v = static_cast<T>(raw);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& v, const Json& j, LoadContext& ctx) {
        if (!json::IsString(j)) ctx.Fail("a string", j);
        v = json::AsString(j);
    }
};

void ReadFloats(float* out, size_t minCount, size_t maxCount, const Json& j, LoadContext& ctx, const char* what);

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& v, const Json& j, LoadContext& ctx) { ReadFloats(&v.x, 2, 2, j, ctx, "[x, y]"); }
};
template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& v, const Json& j, LoadContext& ctx) { ReadFloats(&v.x, 3, 3, j, ctx, "[x, y, z]"); }
};
template <>
struct FieldCodec<Vector4> {
    static void Read(Vector4& v, const Json& j, LoadContext& ctx) { ReadFloats(&v.x, 4, 4, j, ctx, "[x, y, z, w]"); }
};
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& q, const Json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Read(Color& c, const Json& j, LoadContext& ctx);
};
// Keys as [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(AnimationCurve& c, const Json& j, LoadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!json::IsArray(j)) ctx.Fail("an array", j);
        // Sized first so that deferred references into the elements keep their addresses.
        v.clear();
        v.resize(json::Size(j));
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.Push(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                ReadValue(b, json::At(j, i), ctx);
                v[i] = b;
            } else {
                ReadValue(v[i], json::At(j, i), ctx);
            }
            ctx.Pop();
        }
    }
    static void Visit(std::vector<T>& v, RefVisitor& vis) {
        if constexpr (!std::is_same_v<T, bool>)
            for (auto& e : v) VisitValue(e, vis);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Assign(void* location, Object* target) {
        T* t = dynamic_cast<T*>(target);
        if (target && !t) return false;
        static_cast<Ref<T>*>(location)->reset(t);
        return true;
    }
    static void Read(Ref<T>& r, const Json& j, LoadContext& ctx);
    static void Visit(Ref<T>& r, RefVisitor& v) {
        if (Object* n = v.Map(r.unsafeRaw())) r.reset(dynamic_cast<T*>(n));
    }
};

// Assets: plain pointers, since data assets live for the whole process.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(T*& p, const Json& j, LoadContext& ctx);
};

template <class T>
struct FieldCodec<Poly<T>> {
    static void Read(Poly<T>& p, const Json& j, LoadContext& ctx);
    static void Visit(Poly<T>& p, RefVisitor& v) {
        if (const TypeInfo* info = p.info()) TypeRegistry::VisitFields(*info, p.get(), v);
    }
};

// Registered structs (authored values without identity) declare `static constexpr bool
// zxRegisteredStruct = true;`.
template <class T>
concept RegisteredStruct = std::is_class_v<T> && requires { T::zxRegisteredStruct; };

template <RegisteredStruct T>
struct FieldCodec<T, void> {
    static void Read(T& v, const Json& j, LoadContext& ctx) {
        if (!json::IsObject(j)) ctx.Fail("an object", j);
        TypeRegistry::ReadFields(*TypeRegistry::Of<T>(), &v, j, ctx);
    }
    static void Visit(T& v, RefVisitor& vis) { TypeRegistry::VisitFields(*TypeRegistry::Of<T>(), &v, vis); }
};

namespace detail {

Object* RefFromJson(const Json& j, LoadContext& ctx, void* location, LoadContext::Assign assign, std::type_index want,
                    bool& deferred);

template <class, class U>
struct DependentType {
    using type = U;
};

template <class C, class M, M C::*member>
struct FieldThunk {
    static void Read(void* obj, const Json& j, LoadContext& ctx) { ReadValue(static_cast<C*>(obj)->*member, j, ctx); }
    static void Visit(void* obj, RefVisitor& v) { VisitValue(static_cast<C*>(obj)->*member, v); }
};

template <class M>
constexpr bool kNumbers = std::is_arithmetic_v<M>;
template <class E>
constexpr bool kNumbers<std::vector<E>> = std::is_arithmetic_v<E>;

template <class C, class M, M C::*member>
auto MarkedNumber() {
    static_assert(kNumbers<M>, "only numbers and lists of numbers are marked non-negative");
    return &FieldThunk<C, M, member>::Read;
}

template <class C, class M, M C::*member>
auto MarkedText() {
    static_assert(std::is_same_v<M, std::string>, "an id is a string field");
    return &FieldThunk<C, M, member>::Read;
}

struct FieldMarks {
    template <class... R>
    FieldMarks(FieldRule rule, R... reads) {
        (TypeRegistry::Mark(rule, reads), ...);
    }
};

template <class T, class... Bases>
struct Registrar {
    // A behaviour records the per-frame calls its class overrides (see Behaviour::overriddenCalls).
    static T* WithCalls(T* made) {
        if constexpr (requires { made->template RecordCallsOf<T>(); }) made->template RecordCallsOf<T>();
        return made;
    }
    template <class... F>
    Registrar(const char* name, F... fields) {
        TypeInfo info;
        info.name = name;
        info.type = typeid(T);
        (info.fields.push_back(fields), ...);
        (info.bases.push_back(typeid(Bases)), ...);
        if constexpr (std::is_default_constructible_v<T>)
            info.create = [] { return static_cast<void*>(WithCalls(new T())); };
        if constexpr (std::is_copy_constructible_v<T>)
            info.clone = [](const void* p) { return static_cast<void*>(WithCalls(new T(*static_cast<const T*>(p)))); };
        info.destroy = [](void* p) { delete static_cast<T*>(p); };
        info.upcasts.push_back({typeid(T), [](void* p) { return p; }});
        (info.upcasts.push_back(
             {typeid(Bases), [](void* p) { return static_cast<void*>(static_cast<Bases*>(static_cast<T*>(p))); }}),
         ...);
        info.isComponent = std::is_base_of_v<Component, T>;
        info.isAsset = std::is_base_of_v<Asset, T>;
        if constexpr (std::is_base_of_v<Component, T>) {
            // Named through T: Component is incomplete here and complete wherever T is.
            using C = typename DependentType<T, Component>::type;
            info.upcasts.push_back({typeid(C), [](void* p) { return static_cast<void*>(static_cast<C*>(static_cast<T*>(p))); }});
        }
        if constexpr (std::is_base_of_v<Asset, T>)
            info.upcasts.push_back(
                {typeid(Asset), [](void* p) { return static_cast<void*>(static_cast<Asset*>(static_cast<T*>(p))); }});
        if constexpr (std::is_base_of_v<Object, T>)
            info.upcasts.push_back(
                {typeid(Object), [](void* p) { return static_cast<void*>(static_cast<Object*>(static_cast<T*>(p))); }});
        TypeRegistry::Add(std::move(info));
    }
};

template <class... B>
struct BaseList {};

template <class T, class L>
struct RegistrarFor;
template <class T, class... B>
struct RegistrarFor<T, BaseList<B...>> {
    using type = Registrar<T, B...>;
};

}  // namespace detail

template <class T>
void Poly<T>::CopyFrom(const Poly& o) {
    if (!o.p_) {
        p_.reset();
        return;
    }
    const TypeInfo* info = o.info();
    if (!info || !info->clone) throw std::logic_error("Poly: the held class is not registered for copying");
    void* copy = info->clone(o.p_.get());
    p_.reset(static_cast<T*>(info->UpcastTo(typeid(T), copy)));
}

namespace detail {
// Creates an object of the class named by node["type"], reads its other fields and returns it
// cast to `root` (which it must derive from).
void* CreatePolymorphic(const Json& node, LoadContext& ctx, std::type_index root, const char* rootName);
}  // namespace detail

template <class T>
void FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Read(T*& p, const Json& j, LoadContext& ctx) {
    if (json::IsNull(j)) {
        p = nullptr;
        return;
    }
    const Json* id = json::IsObject(j) ? json::Find(j, "$asset") : nullptr;
    if (!id || !json::IsString(*id)) ctx.Fail("an asset reference {\"$asset\": \"kind/id\"}", j);
    Asset* a = ctx.ResolveAsset(json::AsString(*id));
    p = dynamic_cast<T*>(a);
    if (!p) ctx.Fail("an asset of the field's class", j);
}

template <class T>
void FieldCodec<Poly<T>>::Read(Poly<T>& p, const Json& j, LoadContext& ctx) {
    if (json::IsNull(j)) {
        p = Poly<T>();
        return;
    }
    void* obj = detail::CreatePolymorphic(j, ctx, typeid(T), typeid(T).name());
    p = Poly<T>(std::unique_ptr<T>(static_cast<T*>(obj)));
}

template <class T>
void FieldCodec<Ref<T>>::Read(Ref<T>& r, const Json& j, LoadContext& ctx) {
    bool deferred = false;
    Object* o = detail::RefFromJson(j, ctx, &r, &Assign, typeid(T), deferred);
    if (!deferred && !Assign(&r, o)) ctx.Fail("a reference of the right class", j);
}

}  // namespace engine

#define ZX_BASES(...) ::engine::detail::BaseList<__VA_ARGS__>
#define ZX_NO_BASES ::engine::detail::BaseList<>
#define ZX_FIELD_OF(Class, field)                                                                  \
    ::engine::FieldInfo {                                                                          \
        #field, &::engine::detail::FieldThunk<Class, decltype(Class::field), &Class::field>::Read, \
            &::engine::detail::FieldThunk<Class, decltype(Class::field), &Class::field>::Visit, 0  \
    }
#define ZX_NUMBER_MARK_OF(Class, field) ::engine::detail::MarkedNumber<Class, decltype(Class::field), &Class::field>()
#define ZX_TEXT_MARK_OF(Class, field) ::engine::detail::MarkedText<Class, decltype(Class::field), &Class::field>()

#define ZX_CAT2(a, b) a##b
#define ZX_CAT(a, b) ZX_CAT2(a, b)

// ZX_FOR_EACH(macro, Class, a, b, c) -> macro(Class, a), macro(Class, b), macro(Class, c)
#define ZX_PARENS ()
#define ZX_EXPAND(...) ZX_EXPAND4(ZX_EXPAND4(ZX_EXPAND4(ZX_EXPAND4(__VA_ARGS__))))
#define ZX_EXPAND4(...) ZX_EXPAND3(ZX_EXPAND3(ZX_EXPAND3(ZX_EXPAND3(__VA_ARGS__))))
#define ZX_EXPAND3(...) ZX_EXPAND2(ZX_EXPAND2(ZX_EXPAND2(ZX_EXPAND2(__VA_ARGS__))))
#define ZX_EXPAND2(...) ZX_EXPAND1(ZX_EXPAND1(ZX_EXPAND1(ZX_EXPAND1(__VA_ARGS__))))
#define ZX_EXPAND1(...) __VA_ARGS__
#define ZX_FOR_EACH(macro, C, ...) __VA_OPT__(ZX_EXPAND(ZX_FOR_EACH_HELPER(macro, C, __VA_ARGS__)))
#define ZX_FOR_EACH_HELPER(macro, C, a1, ...) \
    , macro(C, a1) __VA_OPT__(ZX_FOR_EACH_AGAIN ZX_PARENS(macro, C, __VA_ARGS__))
#define ZX_FOR_EACH_AGAIN() ZX_FOR_EACH_HELPER

// Registers Class (its name in content is `Name`) with its registered bases and its authored
// fields, in declaration order. Put it in the class's .cpp file, inside its namespace:
//   ZX_REGISTER_AS(PlayerComponent, "PlayerComponent", ZX_NO_BASES, speed, target);
#define ZX_REGISTER_AS(Class, Name, Bases, ...)                                            \
    static const ::engine::detail::RegistrarFor<Class, Bases>::type ZX_CAT(zxRegistrar_, \
                                                                             __LINE__) { \
        Name ZX_FOR_EACH(ZX_FIELD_OF, Class, __VA_ARGS__)                                  \
    }
// Spelled out rather than forwarded to ZX_REGISTER_AS: forwarding would expand ZX_BASES(A, B)
// first and split its comma into two macro arguments.
#define ZX_REGISTER(Class, Bases, ...)                                                     \
    static const ::engine::detail::RegistrarFor<Class, Bases>::type ZX_CAT(zxRegistrar_, \
                                                                             __LINE__) { \
        #Class ZX_FOR_EACH(ZX_FIELD_OF, Class, __VA_ARGS__)                                \
    }

// Marks registered number fields (or lists of numbers) of Class that are counts or durations:
// content that gives one a negative value is refused. After the class's ZX_REGISTER:
//   ZX_NON_NEGATIVE(ResDropComponent, itemCount, resCollectorIncreaseDelay);
#define ZX_NON_NEGATIVE(Class, ...)                                                        \
    static const ::engine::detail::FieldMarks ZX_CAT(zxMarks_, __LINE__) {                 \
        ::engine::FieldRule::NonNegative ZX_FOR_EACH(ZX_NUMBER_MARK_OF, Class, __VA_ARGS__) \
    }
// Marks the string field of an asset class that holds its id: two assets of the class may not
// share one.
#define ZX_UNIQUE_ID(Class, field)                                                         \
    static const ::engine::detail::FieldMarks ZX_CAT(zxMarks_, __LINE__) {                 \
        ::engine::FieldRule::UniqueId, ZX_TEXT_MARK_OF(Class, field)                       \
    }
