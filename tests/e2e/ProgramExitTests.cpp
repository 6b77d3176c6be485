#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// The content's templates are held until the program ends, so their destructors run after the
// engine's function-local statics made later in the run. A run of the shipped game, then a normal
// exit: nothing may touch what is already gone (the sanitizer build aborts when it does).
TEST(ProgramExit, TheShippedGameExitsCleanlyWithItsTemplatesStillHeld) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::PersistentData::SetPath(FreshDataDir("zx_e2e_exit"));
            engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
            {
                engine::Runtime runtime;
                engine::Content::InstallBuildList();
                engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
                for (int f = 0; f < 30; ++f) runtime.Frame(ShippedGame::kFrame);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// Ending the run destroys the player's entity while it is in play; the input actions disabled
// after it cancel the held press, and the stop of the move walks the player input groups.
TEST(ProgramExit, TheShippedGameEndsCleanlyWhileAFingerIsDown) {
    const auto data = FreshDataDir("zx_e2e_exit_pressed");
    for (int start = 0; start < 2; ++start) {
        ShippedGame game(data, "content/demo/touches.json");
        game.Run(start == 0 ? 40.0f : 3.0f);
        if (start == 1) {
            ASSERT_TRUE(engine::InputSystem::Current().pointerPressed());
        }
    }
}

}  // namespace
}  // namespace zx::test
