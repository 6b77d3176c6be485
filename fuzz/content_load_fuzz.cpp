// Runs the content loader on arbitrary bytes as one file of a copy of the shipped content: a
// scene when the document has "objects", a data asset when it has a top-level "type", a prefab
// otherwise (text that is not JSON goes to the prefab path). References into the shipped files
// resolve against the copy. The target links the whole game, so every class the program knows is
// known here. A file is either built or rejected with ContentError (which the program reports
// with exit 2); any other exception, a crash or a hang is a finding.
#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

// Kept for the whole process; only the folder is removed at exit (the loader's own statics may
// be gone by the time a static destructor of this file would run).
struct State {
    fs::path base;  // holds "content", the copy that the loader reads
    std::unique_ptr<engine::Runtime> runtime;
};

State* g_state = nullptr;

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(g_state->base, ec);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "content_load_fuzz: %s\n", what.c_str());
    std::abort();
}

enum class Kind { Scene, Prefab, Asset };

Kind KindOf(std::string_view text) {
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Kind::Prefab;
    if (j.contains("objects")) return Kind::Scene;
    if (j.contains("type")) return Kind::Asset;
    return Kind::Prefab;
}

void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("cannot write " + file.string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    g_state = new State;
    char pattern[] = "/tmp/zx-content-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) Fail("cannot make a temporary folder");
    g_state->base = pattern;
    fs::copy(ZX_CONTENT_DIR, g_state->base / "content", fs::copy_options::recursive);
    engine::Content::SetRoot(g_state->base / "content");
    g_state->runtime = std::make_unique<engine::Runtime>();
    std::atexit(RemoveFolder);
    // The shipped content loads whole only when every class it names is registered: a target
    // that lost the game's registrations would reject every input for the wrong reason.
    try {
        engine::Content::ValidateAll();
    } catch (const std::exception& e) {
        Fail(std::string("the shipped content does not load: ") + e.what());
    }
    engine::Content::Reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path root = g_state->base / "content";
    const Kind kind = KindOf(text);
    // Loaded assets and prefab templates are kept by the loader: start each input from none.
    engine::Content::Reset();
    try {
        switch (kind) {
            case Kind::Scene: {
                Write(root / "scenes" / "Fuzz.json", text);
                engine::Scene scene("Fuzz", -1, false);
                engine::Content::BuildScene(scene, "Fuzz");
                break;
            }
            case Kind::Prefab:
                Write(root / "prefabs" / "fuzz" / "Fuzz.json", text);
                engine::Content::Prefab("fuzz/Fuzz");
                break;
            case Kind::Asset:
                Write(root / "assets" / "fuzz" / "fuzz.json", text);
                engine::Content::LoadAsset("fuzz/fuzz");
                break;
        }
    } catch (const engine::ContentError&) {
    } catch (const std::exception& e) {
        Fail(std::string("an exception other than ContentError: ") + e.what());
    } catch (...) {
        Fail("an exception of an unknown class");
    }
    engine::Content::Reset();
    return 0;
}
