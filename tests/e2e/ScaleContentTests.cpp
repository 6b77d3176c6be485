// The enlarged content sets of the scale benchmarks: the tool's copies load as a map the game plays,
// each copy once, beside the shipped objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

namespace fs = std::filesystem;

// The Scrapyard's roots whose name is `name` or one of its copies ("Grinder_x2").
int RootsNamed(std::string_view name) {
    const engine::Scene* yard = engine::SceneManager::GetSceneByName("Scrapyard");
    int n = 0;
    if (!yard) return n;
    for (const auto& root : yard->roots()) {
        const std::string& r = root->name();
        if (r == name || (r.starts_with(name) && r.substr(name.size()).starts_with("_x"))) ++n;
    }
    return n;
}

TEST(ScaleContent, TheToolsCopiesOfTheFirstMapLoadAndPlay) {
    // The content set lives beside the data: both go when the test ends.
    const fs::path dir = FreshDataDir("zx_scale_tool");
    const fs::path content = dir / "content";
    const std::string command = "python3 '" ZX_SOURCE_DIR "/tools/make_scale_content.py' 3 '" + content.string() +
                                "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    engine::Debug::StartCapture();
    {
        ShippedGame game(dir / "data", {}, content.string());
        ASSERT_TRUE(game.RunUntilStarted());
        game.Run(2.0f);
        ASSERT_TRUE(SceneLoaded("Scrapyard")) << "the enlarged first map loads";
        for (const char* name : {"Grinder", "TrashBottle1", "TrashBottle5", "TrashTyre1", "Diamond1"})
            EXPECT_EQ(RootsNamed(name), 3) << name << " and its two copies";
    }
    for (const engine::LogEntry& e : engine::Debug::StopCapture())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
}

}  // namespace
}  // namespace zx::test
