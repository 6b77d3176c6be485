#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "support/ShippedGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace zx::test {
namespace {

// The shipped base scene carries the camera rig, the "Clear" cutscene and the next-map panel: a
// clear of the first group plays the cutscene, shows the panel, moves on by itself, and the
// stored file then names the second group with one clear.
TEST(MapClear, TheShippedGameClearsTheFirstGroupAndMovesOnToTheSecond) {
    const std::filesystem::path dir = FreshDataDir("zx_e2e_clear");
    {
        ShippedGame game(dir);
        ASSERT_TRUE(game.RunUntilStarted());
        ASSERT_TRUE(SceneLoaded("Scrapyard"));
        ASSERT_TRUE(game.Bus()->GetCamera && game.Bus()->GetCamera()) << "the rig is set up";

        game.Bus()->OnClearCurrentMapGroup();
        game.Run(1.0f);
        engine::GameObject* confetti = FindInBase("Cutscenes", "Confetti");
        ASSERT_NE(confetti, nullptr);
        EXPECT_TRUE(confetti->activeSelf()) << "the Clear timeline is playing";

        engine::GameObject* panel = FindInBase("Canvas", "NextMapPanel");
        ASSERT_NE(panel, nullptr);
        auto* animator = panel->GetComponent<engine::Animator>();
        EXPECT_EQ(animator->GetInteger("int_state"), 0);
        game.Run(1.5f);
        EXPECT_EQ(animator->GetInteger("int_state"), 1) << "shown 2 s after the clear";

        // The forced Next comes 3.5 s after the panel; the game saves and reloads into g1.
        game.Run(4.0f);
        ASSERT_TRUE(game.RunUntilStarted());
        EXPECT_TRUE(SceneLoaded("Harbour"));
        EXPECT_FALSE(SceneLoaded("Scrapyard"));
        EXPECT_EQ(game.Save()->CurrentMapGroupID().value_or(""), "g1");
        EXPECT_TRUE(game.Bus()->GetPlayer && game.Bus()->GetPlayer()) << "the harbour has its hero";
    }
    // A new run reads what the clear stored.
    ShippedGame again(dir);
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_EQ(again.Save()->CurrentMapGroupID().value_or(""), "g1");
    EXPECT_EQ(again.Save()->GetTotalClearCount(), 1);
    EXPECT_TRUE(SceneLoaded("Harbour"));
}

}  // namespace
}  // namespace zx::test
