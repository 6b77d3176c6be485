/*
 * Keeps a process-wide table of registered classes and uses it to fill objects from JSON, walk
 * their references and build polymorphic values by class name. Registration fills the table
 * through Add and Mark, in either order. Reading then goes from ReadFields to the reader stored
 * with each field, which ends in a codec, while LoadContext tracks the JSON path for error
 * messages. References to objects in the same file are only queued during reading. ResolveDeferred
 * has to run once those objects exist, and until then the queued addresses must stay valid. Errors
 * in content are thrown as ContentError.
 */
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using FieldReader = void (*)(void*, const Json&, LoadContext&);

// Map nodes do not move when other entries are added, so byType and the pointers handed out by
// Find can point straight into byName. Changing byName to a container that relocates its elements
// would leave them dangling.
struct RegistryState {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::vector<std::pair<FieldRule, FieldReader>> pendingMarks;
};

// The reader's address identifies the field, since FieldThunk is instantiated per class and
// member. Returns false when this class has no such field, which lets the caller try another class
// or keep the mark waiting.
bool ApplyMark(TypeInfo& info, FieldRule rule, FieldReader read) {
    for (auto& f : info.fields)
        if (f.read == read) {
            // Bits are added rather than assigned, so one field can carry several rules.
            f.rules |= static_cast<unsigned>(rule);
            return true;
        }
    return false;
}

// The state is built on first use because registrars are static objects in different source files,
// whose initialization order is not fixed. A plain global could be used before its constructor
// ran.
RegistryState& R() {
    static RegistryState r;
    return r;
}

}  // namespace

// `p` must point to an object of exactly the class this info describes. The stored cast may shift
// the address when the root is not the first base, so the result can differ from `p`. A root that
// is not in the list gives nullptr.
void* TypeInfo::UpcastTo(std::type_index root, void* p) const {
    for (const auto& [t, f] : upcasts)
        if (t == root) return f(p);
    return nullptr;
}

// Looks only at this class's own list, which Registrar fills with the class itself, the bases
// named at registration and whichever of Component, Asset and Object apply. The lists of those
// bases are not followed.
bool TypeInfo::DerivesFrom(std::type_index root) const {
    for (const auto& u : upcasts)
        if (u.first == root) return true;
    return false;
}

// The class's own fields win over inherited ones of the same name; bases are then searched depth
// first in the order they were registered. A base with no registration is skipped.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (field == f.name) return &f;
    for (const auto& b : bases)
        if (const TypeInfo* bi = TypeRegistry::Find(b))
            if (const FieldInfo* f = bi->FindField(field)) return f;
    return nullptr;
}

void TypeRegistry::Add(TypeInfo info) {
    auto& r = R();
    // Copied first because `info` is moved from in the same call that needs the name as its key.
    std::string name = info.name;
    TypeInfo& added = r.byName.insert_or_assign(name, std::move(info)).first->second;
    r.byType[added.type] = &added;
    // Marks that arrived before this class are tried now, and those that match leave the queue. It
    // must run on the stored entry, not on the moved-from argument.
    std::erase_if(r.pendingMarks, [&](const auto& m) { return ApplyMark(added, m.first, m.second); });
}

void TypeRegistry::Mark(FieldRule rule, FieldReader read) {
    auto& r = R();
    for (auto& [name, info] : r.byName)
        if (ApplyMark(info, rule, read)) return;
    // No class registered so far has this reader, so the mark waits for a later Add.
    r.pendingMarks.emplace_back(rule, read);
}

int TypeRegistry::UnresolvedMarks() { return static_cast<int>(R().pendingMarks.size()); }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// The order is by class name, as byName is a sorted map, and does not depend on registration
// order.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& [n, i] : R().byName) out.push_back(&i);
    return out;
}

namespace {

// Base fields are read through the base's own registration, which expects a pointer to the
// base subobject.
void* ToBase(const TypeInfo& info, void* object, std::type_index base) { return info.UpcastTo(base, object); }

// Looks at the raw JSON before the field's codec runs. For [3, -1] it fails with [1] added to the
// path. Elements that are not numbers are passed over here, leaving the codec to report them. The
// Push needs no Pop because Fail throws.
void CheckNonNegative(const Json& value, LoadContext& ctx) {
    auto negative = [](const Json& v) { return v.is_number() && v.get<double>() < 0; };
    if (negative(value)) ctx.Fail("a count or duration of 0 or more", value);
    if (!value.is_array()) return;
    for (size_t i = 0; i < value.size(); ++i)
        if (negative(value[i])) {
            ctx.Push(i);
            ctx.Fail("a count or duration of 0 or more", value[i]);
        }
}

// Returns false only when neither the class nor its registered bases know the key, and the path is
// then as it was on entry. `object` must point to the class described by `info`, so it is recast
// before each step into a base.
bool ReadField(const TypeInfo& info, void* object, std::string_view key, const Json& value, LoadContext& ctx) {
    for (const auto& f : info.fields)
        if (key == f.name) {
            ctx.Push(key);
            if ((f.rules & static_cast<unsigned>(FieldRule::NonNegative)) != 0) CheckNonNegative(value, ctx);
            // `info` is the class that registers the field, not the derived class being read, so
            // all classes deriving from it share one set of ids.
            if ((f.rules & static_cast<unsigned>(FieldRule::UniqueId)) != 0) ctx.ClaimId(info, value);
            f.read(object, value, ctx);
            ctx.Pop();
            return true;
        }
    for (const auto& b : info.bases)
        if (const TypeInfo* bi = TypeRegistry::Find(b))
            if (ReadField(*bi, ToBase(info, object, b), key, value, ctx)) return true;
    return false;
}

}  // namespace

void TypeRegistry::ReadFields(const TypeInfo& info, void* object, const Json& node, LoadContext& ctx,
                              std::initializer_list<std::string_view> skipKeys) {
    if (!node.is_object()) ctx.Fail("an object", node);
    // Driven by the keys in the JSON, not by the field list: a field without a key keeps the value
    // the object already had.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skipKeys.begin(), skipKeys.end(), key) != skipKeys.end()) continue;
        if (!ReadField(info, object, key, it.value(), ctx)) {
            ctx.Push(key);
            ctx.Fail("no field \"" + key + "\" in class " + info.name);
        }
    }
}

void TypeRegistry::VisitFields(const TypeInfo& info, void* object, RefVisitor& visitor) {
    for (const auto& f : info.fields)
        if (f.visit) f.visit(object, visitor);
    // Each base is visited with a pointer to its own subobject, since its thunks cast the void
    // pointer straight to the base class.
    for (const auto& b : info.bases)
        if (const TypeInfo* bi = TypeRegistry::Find(b)) VisitFields(*bi, ToBase(info, object, b), visitor);
}

// JSON access.
namespace json {
bool IsNull(const Json& j) { return j.is_null(); }
bool IsBool(const Json& j) { return j.is_boolean(); }
bool IsNumber(const Json& j) { return j.is_number(); }
// Accepts 3.0 but not 3.5. A large value such as 1e300 also passes, so the range must be checked
// separately, as ReadInteger does.
bool IsInteger(const Json& j) {
    if (j.is_number_integer()) return true;
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    // Infinity equals its own truncation, so the finite test is what excludes it.
    return std::isfinite(d) && std::trunc(d) == d;
}
bool IsUnsignedInteger(const Json& j) { return j.is_number_unsigned(); }
// The library's integer test is also true for unsigned values, so these have to be ruled out
// explicitly.
bool IsSignedInteger(const Json& j) { return j.is_number_integer() && !j.is_number_unsigned(); }
bool IsFloat(const Json& j) { return j.is_number_float(); }
bool IsString(const Json& j) { return j.is_string(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsObject(const Json& j) { return j.is_object(); }
bool AsBool(const Json& j) { return j.get<bool>(); }
double AsDouble(const Json& j) { return j.get<double>(); }
// The library converts between number types here without a range check, so ReadInteger first asks
// which type is stored.
std::uint64_t AsUnsigned(const Json& j) { return j.get<std::uint64_t>(); }
std::int64_t AsSigned(const Json& j) { return j.get<std::int64_t>(); }
std::string AsString(const Json& j) { return j.get<std::string>(); }
size_t Size(const Json& j) { return j.size(); }
const Json& At(const Json& j, size_t i) { return j.at(i); }
// The result points into `j` and lives no longer than it does. A value that is not an object is
// treated like a missing key.
const Json* Find(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
std::string Describe(const Json& j) { return std::string(j.type_name()) + " " + JsonPreview(j); }
}  // namespace json

// `asFloat` affects only the wording: the caller has already narrowed the value, so overflow shows
// up as infinity.
void CheckFinite(double x, bool asFloat, const Json& j, LoadContext& ctx) {
    if (!std::isfinite(x)) ctx.Fail(asFloat ? "a number in the range of a float" : "a finite number", j);
}

// `out` needs room for maxCount floats. Entries past the end of the array are left alone, which is
// how callers supply defaults. Floats before a bad element have already been written when it
// fails.
void ReadFloats(float* out, size_t minCount, size_t maxCount, const Json& j, LoadContext& ctx, const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) ctx.Fail(what, j);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail(what, j);
        out[i] = static_cast<float>(j[i].get<double>());
        if (!std::isfinite(out[i])) {
            ctx.Push(i);
            CheckFinite(out[i], true, j[i], ctx);
        }
    }
}

void FieldCodec<Quaternion>::Read(Quaternion& q, const Json& j, LoadContext& ctx) {
    float v[4] = {0, 0, 0, 1};
    ReadFloats(v, 3, 4, j, ctx, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    // The element count picks the form: three numbers are Euler angles, four are quaternion
    // components. The latter are normalized, so [0, 0, 0, 2] becomes [0, 0, 0, 1].
    q = j.size() == 3 ? Quaternion::Euler(Vector3(v[0], v[1], v[2])) : Quaternion(v[0], v[1], v[2], v[3]).normalized();
}

void FieldCodec<Color>::Read(Color& c, const Json& j, LoadContext& ctx) {
    // The preset 1 is the alpha of a colour given as three numbers.
    float v[4] = {0, 0, 0, 1};
    ReadFloats(v, 3, 4, j, ctx, "a colour [r, g, b] or [r, g, b, a]");
    c = Color(v[0], v[1], v[2], v[3]);
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& c, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("an array of keys [time, value(, inTangent, outTangent)]", j);
    std::vector<Keyframe> keys;
    keys.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        float v[4] = {0, 0, 0, 0};
        ctx.Push(i);
        ReadFloats(v, 2, 4, j[i], ctx, "a key [time, value] or [time, value, inTangent, outTangent]");
        // ReadFloats accepts any count from 2 to 4, so a key with a single tangent has to be
        // refused here. With two numbers both tangents stay 0.
        if (j[i].size() == 3) ctx.Fail("a key with both tangents or none", j[i]);
        ctx.Pop();
        keys.emplace_back(v[0], v[1], v[2], v[3]);
    }
    c.SetKeys(std::move(keys));
}

// Loading context.
struct LoadContext::Deferred {
    // Address of the field to fill. Its owner must not move or be destroyed before
    // ResolveDeferred, which is why the vector codec sizes its list before reading elements.
    void* location;
    Assign assign;
    std::string objectPath;
    std::string component;
    std::type_index want;
    // The path at the time of reading, kept because path_ has moved on when the reference is
    // resolved.
    std::string jsonPath;
};

LoadContext::LoadContext(std::string file) : file_(std::move(file)) {}
// Defined here, where Deferred is complete, because destroying the vector of them needs the full
// type.
LoadContext::~LoadContext() = default;

void LoadContext::Push(std::string_view key) { path_.emplace_back(key); }
void LoadContext::Push(size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }
void LoadContext::Pop() {
    if (!path_.empty()) path_.pop_back();
}

// Keys are joined with a dot and indices are not: "items", "[2]", "speed" gives $.items[2].speed.
std::string LoadContext::path() const {
    std::string p = "$";
    for (const auto& part : path_) {
        if (part.empty() || part[0] != '[') p += ".";
        p += part;
    }
    return p;
}

void LoadContext::Fail(std::string_view expected, const Json& got) const {
    throw ContentError(file_ + ": " + path() + ": expected " + std::string(expected) + ", got " + json::Describe(got));
}

void LoadContext::Fail(std::string_view message) const {
    throw ContentError(file_ + ": " + path() + ": " + std::string(message));
}

void LoadContext::ClaimId(const TypeInfo& owner, const Json& id) {
    // Without a table nothing is checked. A value that is not a string is left to the field's own
    // reader, which refuses it.
    if (!ids_ || !id.is_string()) return;
    const std::string& text = id.get_ref<const std::string&>();
    // An existing claim is kept, so `it->second` names the first file to use the id. Another claim
    // from that same file passes.
    auto [it, claimed] = ids_->try_emplace(owner.name + '\n' + text, file_);
    if (!claimed && it->second != file_)
        Fail("an id that no other " + owner.name + " has, but " + it->second + " has \"" + text + "\" too");
}

void LoadContext::DeferRef(void* location, Assign assign, std::string objectPath, std::string component,
                           std::type_index want) {
    deferred_.push_back({location, assign, std::move(objectPath), std::move(component), want, path()});
}

// With a name, only a component of exactly that class matches and `want` is not consulted; the
// caller's assign step checks the class. Without one, `want` decides.
Object* FindObjectComponent(GameObject& go, std::string_view component, std::type_index want) {
    if (component.empty()) {
        if (want == std::type_index(typeid(GameObject)) || want == std::type_index(typeid(Object))) return &go;
        if (want == std::type_index(typeid(Transform))) return &go.transform();
        // A component-typed reference without a component name takes the first of that class.
        for (const auto& c : go.components()) {
            // typeid on a reference to a polymorphic object gives its dynamic class, which is what
            // the registry is keyed by.
            const Component& held = *c;
            const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(held)));
            if (info && info->DerivesFrom(want)) return c.get();
        }
        return nullptr;
    }
    // The transform is taken from the object directly, without searching its component list.
    if (component == "Transform") return &go.transform();
    for (const auto& c : go.components()) {
        const Component& held = *c;
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(held)));
        if (!info) continue;
        if (info->name == component) return c.get();
    }
    return nullptr;
}

void LoadContext::ResolveDeferred(const std::vector<GameObject*>& roots) {
    for (auto& d : deferred_) {
        auto fail = [&](const std::string& what) {
            throw ContentError(file_ + ": " + d.jsonPath + ": " + what);
        };
        // Each step of the path must name exactly one object: with two of one name the
        // reference would depend on their order.
        std::string_view path = d.objectPath;
        std::string_view first = path.substr(0, path.find('/'));
        // For "Body/Arm/Hand", `first` is "Body" and `rest` is "Arm/Hand". Without a slash `rest`
        // is empty and the root itself is the target.
        std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
        Transform* t = nullptr;
        for (GameObject* r : roots)
            if (first.empty() || r->name() == first) {
                if (t) fail("two objects named \"" + std::string(first) + "\" at the top of this file");
                t = &r->transform();
                // An empty first step means the first root, so the scan stops there. For a named
                // step it goes on, to catch a second root of that name.
                if (first.empty()) break;
            }
        for (std::string_view walked = first; t && !rest.empty();) {
            const std::string_view part = rest.substr(0, rest.find('/'));
            rest = part.size() < rest.size() ? rest.substr(part.size() + 1) : std::string_view{};
            Transform* next = nullptr;
            for (const auto& child : t->children())
                if (child->name() == part) {
                    if (next)
                        fail("two children named \"" + std::string(part) + "\" under \"" + std::string(walked) + "\"");
                    next = &child->transform();
                }
            t = next;
            // The part of the path covered so far, for the message about duplicates. `part` is a
            // view into objectPath, so the pointer difference gives its end: after "Arm" in
            // "Body/Arm/Hand" that is 8, giving "Body/Arm".
            walked = std::string_view(d.objectPath).substr(0, static_cast<size_t>(part.data() + part.size() - d.objectPath.data()));
        }
        if (!t) fail("no object \"" + d.objectPath + "\" in this file");
        Object* target = FindObjectComponent(t->gameObject(), d.component, d.want);
        if (!target) fail("object \"" + d.objectPath + "\" has no component " + (d.component.empty() ? "of the field's class" : "\"" + d.component + "\""));
        // The assign function casts to the field's own class and reports failure, which catches a
        // named component of the wrong class.
        if (!d.assign(d.location, target)) fail("\"" + d.objectPath + "\" is not of the field's class");
    }
    deferred_.clear();
}

namespace detail {

// A null result has two meanings, told apart by `deferred`: false means the field is to be set to
// null, true means it will be filled later and the caller must not touch it. If both keys are
// present, "$ref" wins over "$prefab".
Object* RefFromJson(const Json& j, LoadContext& ctx, void* location, LoadContext::Assign assign, std::type_index want,
                    bool& deferred) {
    deferred = false;
    if (j.is_null()) return nullptr;
    if (j.is_object()) {
        std::string component;
        if (const Json* c = json::Find(j, "component")) {
            if (!c->is_string()) ctx.Fail("a component class name", *c);
            component = c->get<std::string>();
        }
        if (const Json* r = json::Find(j, "$ref")) {
            if (!r->is_string()) ctx.Fail("an object path", *r);
            ctx.DeferRef(location, assign, r->get<std::string>(), component, want);
            deferred = true;
            return nullptr;
        }
        if (const Json* p = json::Find(j, "$prefab")) {
            if (!p->is_string()) ctx.Fail("a prefab name", *p);
            Object* o = ctx.ResolvePrefab(p->get<std::string>(), component, want);
            if (!o) ctx.Fail("prefab \"" + p->get<std::string>() + "\" has no such component");
            return o;
        }
    }
    ctx.Fail("a reference {\"$ref\": \"path\"} or {\"$prefab\": \"name\"}", j);
}

void* CreatePolymorphic(const Json& node, LoadContext& ctx, std::type_index root, const char*) {
    if (!node.is_object()) ctx.Fail("an object with a \"type\"", node);
    const Json* type = json::Find(node, "type");
    if (!type || !type->is_string()) ctx.Fail("an object with a \"type\"", node);
    const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
    // Pushed so that a bad class name is reported at the "type" member, and popped before the
    // fields are read so that their paths do not contain it.
    ctx.Push("type");
    if (!info) ctx.Fail("a registered class name", *type);
    // `create` is null for a class without a default constructor, which therefore cannot be built
    // from content.
    if (!info->DerivesFrom(root) || !info->create) ctx.Fail("a class of the field's kind", *type);
    ctx.Pop();
    void* obj = info->create();
    try {
        TypeRegistry::ReadFields(*info, obj, node, ctx, {"type"});
    } catch (...) {
        // Nothing owns the object yet, so it is destroyed here before the error goes on. `destroy`
        // expects the pointer as `create` returned it, not one cast to the root.
        info->destroy(obj);
        throw;
    }
    // The cast comes last, since ReadFields also needs the pointer to the concrete class. The
    // caller takes ownership.
    return info->UpcastTo(root, obj);
}

}  // namespace detail
}  // namespace engine
