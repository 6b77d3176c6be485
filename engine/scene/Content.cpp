/*
 * Turns a content folder of JSON files into scenes, prefabs and assets, and copies object trees.
 * BuildScene and Prefab read a file, build its tree with BuildObject and then resolve deferred
 * references, while LoadAsset creates a registered class and reads its fields. Prefabs and assets
 * are cached in one ContentState until Reset or a change of root; prefab templates stay in a
 * separate scene where nothing wakes. Instantiate clones a tree, points its inner references at
 * the copies, and only then places it.
 */
#include "engine/scene/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Everything loaded from the current root. `assets` owns its objects, while `prefabs` only refers
// to objects owned by `templates`, so an entry there can become null. The maps use std::less<> to
// be searched by string_view without building a string.
struct ContentState {
    fs::path root;
    Json build;
    bool buildLoaded = false;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, Ref<GameObject>, std::less<>> prefabs;
    std::vector<std::string> loading;        // prefabs being built, outermost first, to catch cycles
    std::vector<std::string> loadingAssets;  // assets being read, outermost first
    std::unique_ptr<Scene> templates;
    LoadContext::IdTable ids;
};

// Created on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
ContentState& C() {
    static ContentState c;
    return c;
}

// The scene that holds prefab templates and serves as a staging place for objects under
// construction. It is created on demand, and again after Reset has dropped it.
Scene& Templates() {
    auto& c = C();
    if (!c.templates) c.templates = std::make_unique<Scene>("<templates>", -1, false);
    return *c.templates;
}

// The text of a content file, or nullopt with the reason it cannot be read.
std::optional<std::string> ReadContentText(const fs::path& path, std::string& reason) {
    // The error_code overload is used so that a failing status query does not throw and ends up in
    // `reason` like the other failures.
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        reason = "there is no such file";
        return std::nullopt;
    }
    // A FIFO would block the start-up and a device would read without end.
    if (!fs::is_regular_file(status)) {
        reason = "not a regular file";
        return std::nullopt;
    }
    std::string error;
    auto text = Files::ReadAllText(path, &error);
    if (!text) {
        // The reason without the absolute path that precedes it.
        const auto colon = error.rfind(": ");
        // Keeps what follows the last colon and space: from "/a/b.json: access denied" only
        // "access denied" remains. The caller adds its own display path in front.
        reason = colon == std::string::npos ? error : error.substr(colon + 2);
    }
    return text;
}

// `display` is the path as shown to the user, and every error thrown here starts with it.
Json ParseContent(const std::string& text, const std::string& display) {
    Json j;
    std::string error;
    if (!JsonParse(text, j, &error)) throw ContentError(display + ": not valid JSON: " + error);
    return j;
}

Json ReadJsonFile(const fs::path& path, const std::string& display) {
    std::string reason;
    auto text = ReadContentText(path, reason);
    if (!text) throw ContentError(display + ": cannot be read: " + reason);
    return ParseContent(*text, display);
}

// Bounds of what the loader and everything that walks a tree later (instantiation, scene walks,
// messages) do recursively: the levels of one object tree, prefabs instances included, and files
// that are being read because another one refers to them.
constexpr int kMaxObjectDepth = 64;
// Prefabs and assets are counted in separate lists. The limit is tested before a name is added, so
// 32 files can be open in one list and the next one fails.
constexpr std::size_t kMaxFileNesting = 32;

// Levels of the tree under `go`, itself included: an object without children has height 1.
int Height(const GameObject& go) {
    int h = 0;
    for (const auto& c : go.transform().children()) h = std::max(h, Height(*c));
    return h + 1;
}

// Joins the names for an error message: {a, b} with last a gives "a -> b -> a".
std::string Chain(const std::vector<std::string>& names, std::string_view last) {
    std::string text;
    for (const auto& n : names) text += n + " -> ";
    return text + std::string(last);
}

// Relative to the parent of the root, so that the content folder's own name stays visible: with
// root /game/content a prefab shows as content/prefabs/x.json. Falls back to the full path when no
// relative one can be formed.
std::string Display(const fs::path& p) {
    std::error_code ec;
    auto rel = fs::relative(p, C().root.parent_path(), ec);
    return ec || rel.empty() ? p.string() : rel.string();
}

// Sets only the parts present in the file; the others keep their value, which for a prefab
// instance is the prefab's. The Push and Pop calls track the position in the file for error
// messages, and the code after a Fail relies on it not returning.
void ApplyTransform(Transform& t, const Json& node, LoadContext& ctx) {
    ctx.Push("transform");
    if (!node.is_object()) ctx.Fail("an object", node);
    for (auto it = node.begin(); it != node.end(); ++it) {
        ctx.Push(it.key());
        if (it.key() == "position") {
            Vector3 v;
            ReadValue(v, it.value(), ctx);
            t.set_localPosition(v);
        } else if (it.key() == "rotation") {
            Quaternion q;
            ReadValue(q, it.value(), ctx);
            t.set_localRotation(q);
        } else if (it.key() == "scale") {
            Vector3 v;
            ReadValue(v, it.value(), ctx);
            t.set_localScale(v);
        } else {
            // Unknown keys are refused, so a misspelt one is reported instead of being ignored.
            ctx.Fail("one of position, rotation, scale");
        }
        ctx.Pop();
    }
    ctx.Pop();
}

std::unique_ptr<GameObject> BuildObject(const Json& node, LoadContext& ctx, int level);

// A prefab or asset named by a file must have its own file; checked first so that the error
// names the referring file and field rather than only the missing path.
bool PrefabMissing(std::string_view name) {
    auto& c = C();
    // A prefab that is already built needs no look at the disk. An entry whose template has been
    // destroyed does not count, as Content::Prefab would have to read the file again.
    if (auto it = c.prefabs.find(name); it != c.prefabs.end() && it->second) return false;
    return !Files::Exists(c.root / "prefabs" / (std::string(name) + ".json"));
}

bool AssetMissing(std::string_view id) {
    auto& c = C();
    // An asset still being read is already in the map, so a reference back to it passes without
    // touching the disk.
    if (c.assets.find(id) != c.assets.end()) return false;
    return !Files::Exists(c.root / "assets" / (std::string(id) + ".json"));
}

// Applies the fields that plain objects and prefab instances have in common. For an instance this
// runs on the finished copy, so the keys given override the prefab's values and the rest stay.
// Adding an object key means extending this chain and the messages at its end.
void ApplyObjectHeader(GameObject& go, const Json& node, LoadContext& ctx, bool prefabInstance) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        ctx.Push(key);
        if (key == "name") {
            if (!v.is_string()) ctx.Fail("a string", v);
            go.set_name(v.get<std::string>());
        } else if (key == "active") {
            if (!v.is_boolean()) ctx.Fail("a boolean", v);
            go.SetActive(v.get<bool>());
        } else if (key == "tag") {
            if (!v.is_string()) ctx.Fail("a string", v);
            go.set_tag(v.get<std::string>());
        } else if (key == "layer") {
            int layer = -1;
            // Starting from -1 and testing the read result first means that a fraction, a string
            // or a number out of range all fail with the same message.
            if (ReadInteger(v, layer) != IntegerRead::Ok || layer < 0 || layer > 31) ctx.Fail("a layer 0-31", v);
            go.set_layer(layer);
        } else if (key == "transform") {
            // ApplyTransform pushes "transform" itself, so the key is taken off first to avoid
            // naming it twice in the path; `continue` then skips the Pop at the end of the loop.
            ctx.Pop();
            ApplyTransform(go.transform(), v, ctx);
            continue;
        } else if (key == "prefab" && prefabInstance) {
        } else if ((key == "components" || key == "children") && !prefabInstance) {
        } else {
            ctx.Fail(prefabInstance ? "one of prefab, name, active, tag, layer, transform"
                                    : "one of name, active, tag, layer, transform, components, children");
        }
        ctx.Pop();
    }
}

// `level` is the object's depth in the tree being built (a root is 1).
std::unique_ptr<GameObject> BuildObject(const Json& node, LoadContext& ctx, int level) {
    // Two kinds of node are handled: one with a "prefab" key becomes a copy of that prefab with
    // its header overridden, any other is built from its own components and children. The result
    // is owned by the caller and is in no scene yet.
    if (!node.is_object()) ctx.Fail("an object", node);
    if (level > kMaxObjectDepth) ctx.Fail(fmt::format("objects nested deeper than {} levels", kMaxObjectDepth));
    if (const Json* prefab = json::Find(node, "prefab")) {
        ctx.Push("prefab");
        if (!prefab->is_string()) ctx.Fail("a prefab name", *prefab);
        if (PrefabMissing(prefab->get<std::string>())) ctx.Fail("the name of a file under prefabs/", *prefab);
        GameObject& original = Content::Prefab(prefab->get<std::string>());
        // The prefab's top object takes the place of this node, hence the minus 1. At level 62 a
        // prefab of height 3 reaches 61 + 3 = 64 and is accepted; at level 63 it would reach 65
        // and fails.
        if (level - 1 + Height(original) > kMaxObjectDepth)
            ctx.Fail(fmt::format("objects nested deeper than {} levels with the prefab's own", kMaxObjectDepth));
        ctx.Pop();
        // An instance of a prefab inside a file: a detached copy, remapped within itself.
        GameObject& copy = Instantiate(original, &Templates().CreateGameObject("<staging>").transform());
        // The temporary parent makes Instantiate place the copy in the template scene instead of
        // the active one. It has to be looked up before the copy is detached, and the copy
        // detached before the parent, which is destroyed when this block returns.
        Transform* staging = copy.transform().parent();
        auto owned = Hierarchy::Detach(copy);
        auto stagingOwned = Hierarchy::Detach(staging->gameObject());
        ApplyObjectHeader(*owned, node, ctx, true);
        return owned;
    }
    auto go = std::make_unique<GameObject>("GameObject");
    ApplyObjectHeader(*go, node, ctx, false);
    if (const Json* comps = json::Find(node, "components")) {
        ctx.Push("components");
        if (!comps->is_array()) ctx.Fail("an array", *comps);
        for (size_t i = 0; i < comps->size(); ++i) {
            ctx.Push(i);
            const Json& c = (*comps)[i];
            void* obj = detail::CreatePolymorphic(c, ctx, typeid(Component), "Component");
            // The cast from void* is valid only because CreatePolymorphic is asked for
            // typeid(Component), so the address is that of the Component part. The object takes
            // ownership here.
            go->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(obj)));
            ctx.Pop();
        }
        ctx.Pop();
    }
    if (const Json* kids = json::Find(node, "children")) {
        ctx.Push("children");
        if (!kids->is_array()) ctx.Fail("an array", *kids);
        for (size_t i = 0; i < kids->size(); ++i) {
            ctx.Push(i);
            // Recursion is bounded by the level test at the top of BuildObject, which runs before
            // a child's own children are looked at.
            auto child = BuildObject((*kids)[i], ctx, level + 1);
            // Taken before the pointer is moved. The child passes through the template scene,
            // where nothing wakes, and SetParent then puts it under `go`; false keeps the local
            // position, rotation and scale read from the file.
            GameObject& c = *child;
            Templates().Adopt(std::move(child));
            c.transform().SetParent(&go->transform(), false);
            ctx.Pop();
        }
        ctx.Pop();
    }
    return go;
}

}  // namespace

// Loads the prefab if need be and looks up the wanted part on its root. The check in front makes a
// missing file an error at the referring field.
Object* LoadContext::ResolvePrefab(std::string_view name, std::string_view component, std::type_index want) {
    if (PrefabMissing(name)) Fail("expected an existing prefab, but there is no prefabs/" + std::string(name) + ".json");
    GameObject& root = Content::Prefab(name);
    return FindObjectComponent(root, component, want);
}

// The asset returned may still be in the middle of loading when assets refer to each other in a
// circle; see Content::LoadAsset.
Asset* LoadContext::ResolveAsset(std::string_view id) {
    if (AssetMissing(id)) Fail("expected an existing asset, but there is no assets/" + std::string(id) + ".json");
    return &Content::LoadAsset(id);
}

void Content::SetRoot(const fs::path& root) {
    auto& c = C();
    // Setting the same root again keeps everything that is loaded. A different one drops it first,
    // which ends the life of all asset and prefab references handed out so far.
    if (c.root != root) {
        Reset();
        c.root = root;
    }
}

const fs::path& Content::root() { return C().root; }

// Drops all loaded content but keeps the root. The two loading lists are not touched, since the
// PopGuards of the running loads take their names off again.
void Content::Reset() {
    auto& c = C();
    c.assets.clear();
    c.prefabs.clear();
    c.templates.reset();
    c.build = Json();
    c.buildLoaded = false;
    c.ids.clear();
}

namespace {
// Reads and checks build.json on first use. The result is stored only after all checks have
// passed, so a faulty file throws again on the next call rather than leaving half-checked data
// behind.
const Json& Build() {
    auto& c = C();
    if (!c.buildLoaded) {
        fs::path p = c.root / "build.json";
        Json j = ReadJsonFile(p, Display(p));
        LoadContext ctx(Display(p));
        const Json* scenes = json::Find(j, "scenes");
        ctx.Push("scenes");
        // When the key is missing altogether, the whole document is passed as the offending value,
        // because there is no `scenes` to show.
        if (!scenes || !scenes->is_array() || scenes->empty()) ctx.Fail("a non-empty array of scene names", scenes ? *scenes : j);
        for (size_t i = 0; i < scenes->size(); ++i)
            if (!(*scenes)[i].is_string()) {
                ctx.Push(i);
                ctx.Fail("a scene name", (*scenes)[i]);
            }
        ctx.Pop();
        if (const Json* s = json::Find(j, "settings"); s && !s->is_object()) {
            ctx.Push("settings");
            ctx.Fail("an object", *s);
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "scenes" && it.key() != "settings") {
                ctx.Push(it.key());
                ctx.Fail("one of scenes, settings");
            }
        c.build = std::move(j);
        c.buildLoaded = true;
    }
    return c.build;
}
}  // namespace

std::vector<std::string> Content::SceneNames() {
    std::vector<std::string> names;
    // Build() has made sure that the key exists and holds strings, which the constant operator[]
    // of the JSON library requires. The order is that of the file.
    for (const auto& s : Build()["scenes"]) names.push_back(s.get<std::string>());
    return names;
}

// Returns null when the file has no settings or lacks this key. The pointer leads into the cached
// document and is valid until Reset.
const Json* Content::Setting(std::string_view key) {
    const Json* settings = json::Find(Build(), "settings");
    return settings ? json::Find(*settings, key) : nullptr;
}

void Content::InstallBuildList() {
    std::vector<SceneSource> list;
    // Only the names are read now; a scene's file is opened when its function is called. The name
    // is captured by value because the list from SceneNames is temporary.
    for (const auto& name : SceneNames()) list.push_back({name, [name](Scene& scene) { BuildScene(scene, name); }});
    SceneManager::SetBuildList(std::move(list));
}

// Adds the objects of one scene file to `scene`. The file is read again on each call, so unlike
// prefabs and assets a scene is not cached.
void Content::BuildScene(Scene& scene, const std::string& name) {
    fs::path p = C().root / "scenes" / (name + ".json");
    std::string display = Display(p);
    std::string reason;
    auto text = ReadContentText(p, reason);
    if (!text) {
        // The build list names a scene it does not have.
        const auto names = SceneNames();
        // The position in the list goes into the message: a third entry without a readable file is
        // reported as $.scenes[2] of build.json. A name that is not in the list gets the plain
        // message instead.
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) throw ContentError(display + ": cannot be read: " + reason);
        throw ContentError(fmt::format("{}: $.scenes[{}]: the scene {} cannot be read: {}",
                                       Display(C().root / "build.json"), it - names.begin(), display, reason));
    }
    Json j = ParseContent(*text, display);
    LoadContext ctx(display);
    const Json* objects = json::Find(j, "objects");
    if (!j.is_object() || !objects || !objects->is_array()) ctx.Fail("an object {\"objects\": [...]}", j);
    ctx.Push("objects");
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < objects->size(); ++i) {
        ctx.Push(i);
        auto go = BuildObject((*objects)[i], ctx, 1);
        roots.push_back(&scene.Adopt(std::move(go)));
        ctx.Pop();
    }
    ctx.Pop();
    // Runs after the loop with all the roots, so that a deferred reference can lead to an object
    // that comes later in the file.
    ctx.ResolveDeferred(roots);
}

// Returns the template of a prefab, building it on first use. The template itself is shared:
// changing it changes all copies made afterwards, so use Instantiate to get an object of your own.
GameObject& Content::Prefab(std::string_view name) {
    auto& c = C();
    // The second test catches a template that was destroyed in the meantime; such a prefab is
    // built again and replaces the entry.
    if (auto it = c.prefabs.find(name); it != c.prefabs.end() && it->second) return *it->second;
    fs::path p = c.root / "prefabs" / (std::string(name) + ".json");
    std::string display = Display(p);
    // A name still on the list is being built further up the call stack, so finishing it would
    // need itself. With {m, a, b} loading and a requested, the message starts at a and reads "a ->
    // b -> a".
    if (auto it = std::find(c.loading.begin(), c.loading.end(), name); it != c.loading.end())
        throw ContentError(display + ": the prefab contains itself: " +
                           Chain(std::vector<std::string>(it, c.loading.end()), name));
    if (c.loading.size() >= kMaxFileNesting)
        throw ContentError(display + fmt::format(": prefabs nested more than {} files deep: ", kMaxFileNesting) +
                           Chain(c.loading, name));
    c.loading.emplace_back(name);
    // Takes the name off on every way out. Left behind after an exception, it would make the next
    // attempt look like a cycle.
    struct PopGuard {
        ~PopGuard() { C().loading.pop_back(); }
    } guard;
    Json j = ReadJsonFile(p, display);
    LoadContext ctx(display);
    auto go = BuildObject(j, ctx, 1);
    GameObject& root = Templates().Adopt(std::move(go));
    ctx.ResolveDeferred({&root});
    // Entered last, when the tree is complete and its references are resolved, so a failed build
    // leaves no entry in the cache.
    c.prefabs[std::string(name)] = Ref<GameObject>(&root);
    return root;
}

// Returns the asset with this id, reading it on first use. The reference is valid until Reset. If
// two assets refer to each other, the inner one receives the outer one before its fields are read,
// so OnLoaded should not count on the fields of such a partner.
Asset& Content::LoadAsset(std::string_view id) {
    auto& c = C();
    if (auto it = c.assets.find(id); it != c.assets.end()) return *it->second;
    fs::path p = c.root / "assets" / (std::string(id) + ".json");
    std::string display = Display(p);
    // Assets are registered before their fields are read, so references between them never
    // recurse twice into one; a long chain of distinct ones still would.
    if (c.loadingAssets.size() >= kMaxFileNesting)
        throw ContentError(display + fmt::format(": assets referring to each other more than {} files deep: ",
                                                 kMaxFileNesting) + Chain(c.loadingAssets, id));
    c.loadingAssets.emplace_back(id);
    // Works as in Prefab, for the list of assets.
    struct PopGuard {
        ~PopGuard() { C().loadingAssets.pop_back(); }
    } guard;
    Json j = ReadJsonFile(p, display);
    LoadContext ctx(display);
    // The id table is shared by all asset files of this root, unlike the context itself, which is
    // made anew for each file.
    ctx.set_ids(&c.ids);
    const Json* type = json::Find(j, "type");
    if (!type || !type->is_string()) ctx.Fail("an object with a \"type\"", j);
    const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
    ctx.Push("type");
    if (!info || !info->isAsset || !info->create) ctx.Fail("a registered asset class", *type);
    ctx.Pop();
    void* full = info->create();
    // `full` is the address of the complete object and `asset` that of its Asset part; with
    // several base classes the two can differ. The map owns the object through `asset`, while
    // ReadFields needs `full`.
    auto* asset = static_cast<Asset*>(info->UpcastTo(typeid(Asset), full));
    asset->set_name(std::string(id));
    // Registered before its fields are read, so that assets referring to each other resolve.
    auto [it, inserted] = c.assets.emplace(std::string(id), std::unique_ptr<Asset>(asset));
    try {
        // "type" is listed as a key to leave out because it chose the class and is not one of its
        // fields.
        TypeRegistry::ReadFields(*info, full, j, ctx, {"type"});
        asset->OnLoaded();
    } catch (...) {
        // Loading other assets may have added entries since, but std::map keeps `it` valid through
        // insertions. Erasing deletes the object, so the next request reads the file again.
        c.assets.erase(it);
        throw;
    }
    return *asset;
}

// Loads the JSON files of one folder under assets/. For the kind "items" a file sword.json gets
// the id "items/sword".
std::vector<Asset*> Content::LoadAll(std::string_view kind) {
    std::vector<Asset*> out;
    fs::path dir = C().root / "assets" / std::string(kind);
    for (const auto& file : Files::ListFiles(dir)) {
        // The length is tested first, since a name shorter than five characters would make the
        // subtraction wrap around.
        if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
        out.push_back(&LoadAsset(std::string(kind) + "/" + file.substr(0, file.size() - 5)));
    }
    return out;
}

// Reports an asset that exists but has another class than the caller wanted. LoadAsset normally
// just finds it in the cache, and typeid gives its actual class.
void Content::ThrowWrongKind(std::string_view id) {
    const Asset& a = LoadAsset(id);
    const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(a)));
    throw ContentError(Display(C().root / "assets" / (std::string(id) + ".json")) +
                       ": $.type: expected an asset of the requested class, got " +
                       (info ? info->name : std::string("an unregistered class")));
}

// Loads everything once to bring out content errors; the first one ends the run as an exception.
// Prefabs and assets loaded on the way stay cached.
void Content::ValidateAll() {
    const auto& root = C().root;
    (void)Build();
    // In name order, so that a content folder gives the same result on every file system (which
    // file a message names, how deep loading nests).
    std::vector<std::string> names;
    std::error_code ec;
    // Because the iterator gets an error_code, a content folder without prefabs/ gives an empty
    // loop instead of an exception.
    for (auto it = fs::recursive_directory_iterator(root / "prefabs", ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The name is the path below prefabs/ without its ending, with forward slashes on every
        // platform: ui/button.json becomes "ui/button", the form other files use.
        names.push_back(fs::relative(it->path(), root / "prefabs").replace_extension("").generic_string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) Prefab(name);
    names.clear();
    ec.clear();
    // Each folder directly under assets/ is one kind for LoadAll; files lying beside them are
    // passed over.
    for (auto it = fs::directory_iterator(root / "assets", ec); !ec && it != fs::directory_iterator(); ++it)
        if (it->is_directory()) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const auto& kind : names) LoadAll(kind);
    // Scenes are built into unloaded holders and dropped: nothing wakes.
    for (const auto& name : SceneNames()) {
        Scene probe(name, -1, false);
        BuildScene(probe, name);
    }
}

// Instantiation.
namespace {

using CopyMap = std::vector<std::pair<Object*, Object*>>;

// Copies the tree and notes in `map` which copy belongs to which original. References inside the
// copied components still lead to the originals until Remap has run over the finished tree.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, CopyMap& map) {
    auto dst = std::make_unique<GameObject>(src.name());
    dst->set_tag(src.tag());
    dst->set_layer(src.layer());
    dst->SetActive(src.activeSelf());
    Transform& t = dst->transform();
    t.set_localPosition(src.transform().localPosition());
    t.set_localRotation(src.transform().localRotation());
    t.set_localScale(src.transform().localScale());
    map.emplace_back(const_cast<GameObject*>(&src), dst.get());
    map.emplace_back(&src.transform(), &t);
    // Starts at 1 because the first component is the transform, which the new object already has
    // and which was copied by hand above.
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component& c = *src.components()[i];
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(c)));
        // The lookup uses the component's actual class, so a class derived from a registered one
        // needs its own registration with a clone function.
        if (!info || !info->clone)
            throw std::logic_error(std::string("Instantiate: component class not registered for copying: ") +
                                   typeid(c).name());
        // Casting to const void* gives the address of the complete object, which the clone
        // function of the actual class expects; the Component part may lie at another address.
        void* full = info->clone(info->UpcastTo(info->type, const_cast<Component*>(&c)) ? dynamic_cast<const void*>(&c) : &c);
        // Brings the copy back from its complete address to its Component part, the only pointer
        // that may be cast to Component.
        auto* copy = static_cast<Component*>(info->UpcastTo(typeid(Component), full));
        dst->AddComponent(std::unique_ptr<Component>(copy));
        map.emplace_back(const_cast<Component*>(&c), copy);
    }
    for (const auto& child : src.transform().children()) {
        auto kid = CloneTree(*child, map);
        GameObject& k = *kid;
        // Same route as in BuildObject: staged where nothing wakes, then moved under the copy with
        // its local values kept.
        Templates().Adopt(std::move(kid));
        k.transform().SetParent(&t, false);
    }
    return dst;
}

// Looks up the copy of an original by binary search. It sorts the caller's map in place and keeps
// a reference to it, so it has to be created after CloneTree is done, and the map must stay
// unchanged while it is in use.
class CopyVisitor final : public RefVisitor {
public:
    explicit CopyVisitor(CopyMap& map) : map_(map) {
        std::sort(map_.begin(), map_.end());
    }
    Object* Map(Object* original) override {
        // Null sorts before the address of any copy, so the search stops at the entry of
        // `original` if there is one. For an object outside the copied tree Map returns null.
        auto it = std::lower_bound(map_.begin(), map_.end(), std::make_pair(original, static_cast<Object*>(nullptr)));
        return it != map_.end() && it->first == original ? it->second : nullptr;
    }

private:
    CopyMap& map_;
};

// Walks the copies, not the originals, and lets the visitor see the fields of each registered
// component, so that a reference from one part of the tree to another ends up within the copy.
void Remap(GameObject& go, CopyVisitor& v) {
    for (size_t i = 1; i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(c))))
            TypeRegistry::VisitFields(*info, dynamic_cast<void*>(&c), v);
    }
    for (const auto& child : go.transform().children()) Remap(*child, v);
}

}  // namespace

// The order matters: clone the whole tree, remap it, and only then hand it to a scene, so that a
// component woken there already refers to its own tree and not to the original.
GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CopyMap map;
    map.reserve(16);
    auto copy = CloneTree(original, map);
    CopyVisitor visitor(map);
    Remap(*copy, visitor);
    GameObject& ref = *copy;
    // A parent decides the scene; without one the copy goes to the active scene.
    Scene* target = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    // A parent outside any scene, or no active scene, leaves the copy in the template scene, where
    // it does not wake.
    if (!target) target = &Templates();
    if (worldPositionStays && parent) {
        // Staged as a root where nothing wakes (its local pose is then its world pose), so that
        // Awake already sees the parent.
        Templates().Adopt(std::move(copy), nullptr);
        ref.transform().SetParent(parent, true);
    } else {
        // The local values are kept as they are. For an original at 1 on x and an unrotated,
        // unscaled parent at 5, the copy ends up at world 6 here, whereas the branch above leaves
        // it at world 1 with local -4.
        target->Adopt(std::move(copy), parent);
    }
    return ref;
}

// Places the copy at a given world position and rotation instead of the original's; the scale is
// still taken from the original.
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    CopyMap map;
    auto copy = CloneTree(original, map);
    CopyVisitor visitor(map);
    Remap(*copy, visitor);
    // Set while the copy has no parent, when local and world values are the same.
    copy->transform().set_localPosition(position);
    copy->transform().set_localRotation(rotation);
    GameObject& ref = *copy;
    Scene* target = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    if (!target) target = &Templates();
    if (parent) {
        // Position and rotation are world values: staged as a root where nothing wakes, then
        // moved keeping the pose, so that Awake already sees the parent.
        Templates().Adopt(std::move(copy), nullptr);
        ref.transform().SetParent(parent, true);
    } else {
        // Without a parent the copy becomes a root, so the values set above are already its world
        // pose and no staging is needed.
        target->Adopt(std::move(copy), nullptr);
    }
    return ref;
}

}  // namespace engine
