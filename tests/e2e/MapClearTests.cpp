#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/ShippedGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"

namespace zx::test {
namespace {

const game::SaveData::MapGroupData* GroupRecord(const game::SaveData& save, const std::string& id) {
    for (const auto& g : save.MapGroups())
        if (g.ID() == id) return &g;
    return nullptr;
}

int ClearCount(const game::SaveData& save, const std::string& id) {
    for (const auto& g : save.MapGroupsOuter())
        if (g.ID() == id) return g.ClearCount();
    return 0;
}

int CurrentProgress(ShippedGame& game) {
    const std::optional<std::string>& id = game.Save()->CurrentMapGroupID();
    const game::SaveData::MapGroupData* record = id ? GroupRecord(*game.Save(), *id) : nullptr;
    return record ? record->Progress().CurrentProgress() : -1;
}

// Runs until the host that is current now has been replaced by a reload (at most `seconds`);
// true if it was.
bool RunUntilReloaded(ShippedGame& game, float seconds) {
    engine::Ref<game::GameManager> before(game.Host());
    for (long f = 0; f < static_cast<long>(seconds / ShippedGame::kFrame) && before; ++f) game.Frame();
    return !before;
}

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

        // Once the panel is in, its clear bar fills; a full bar pops the ribbon in from nothing
        // and sets it shining.
        engine::GameObject* fill = FindInBase("Canvas", "NextMapPanel/ClearBar/Fill");
        engine::GameObject* ribbon = FindInBase("Canvas", "NextMapPanel/Ribbon");
        ASSERT_TRUE(fill && ribbon);
        EXPECT_LT(fill->GetComponent<engine::Image>()->fillAmount, 0.5f);
        EXPECT_EQ(ribbon->transform().localScale().x, 0.0f) << "hidden until the bar is full";
        game.Run(2.0f);
        EXPECT_EQ(fill->GetComponent<engine::Image>()->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(ribbon->transform().localScale().x, 1.0f);
        EXPECT_TRUE(ribbon->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("shine"));

        // The forced Next comes 3.5 s after the panel; the game saves and reloads into g1.
        game.Run(2.0f);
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

// Past the first group the menu shows the maps button; a touch on it opens the maps screen with
// the first group cleared and the second current, and the hero stays where he stood.
TEST(MapClear, InTheSecondGroupATouchOnTheMapsButtonOpensTheMapsScreen) {
    ShippedGame game(FreshDataDir("zx_e2e_maps_button"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* button = FindInBase("Canvas", "MenuButtons/MapsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "not revealed on the first group";
    game.Bus()->OnClearCurrentMapGroup();
    ASSERT_TRUE(RunUntilReloaded(game, 8.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(SceneLoaded("Harbour"));
    game.Run(0.5f);
    button = FindInBase("Canvas", "MenuButtons/MapsButton");  // the base scene was loaded anew
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());

    const engine::Rect r = button->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
    engine::PointerDriver::Press(centre);
    engine::PointerDriver::Release();
    game.Run(0.5f);
    engine::GameObject* screen = FindInBase("Canvas", "MapsScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetComponent<engine::Canvas>()->enabled()) << "the maps screen is open";
    engine::GameObject* yardLock = FindInBase("Canvas", "MapsScreen/Country/Content/Scrapyard/Lock");
    engine::GameObject* harbourLock = FindInBase("Canvas", "MapsScreen/Country/Content/Harbour/Lock");
    ASSERT_TRUE(yardLock && harbourLock);
    EXPECT_FALSE(yardLock->activeSelf());
    EXPECT_FALSE(harbourLock->activeSelf()) << "entered after a cleared state: open";
    engine::GameObject* yardStars = FindInBase("Canvas", "MapsScreen/Country/Content/Scrapyard/Star/Count");
    ASSERT_NE(yardStars, nullptr);
    EXPECT_EQ(yardStars->GetComponent<engine::Text>()->text, "1") << "cleared once";
}

// Clearing the last group (the Market) wraps to the second group, not the first: the Harbour is
// entered from a fresh record while the Market's record stays as last saved.
TEST(MapClear, ClearingTheLastGroupWrapsToTheSecondFromAFreshRecord) {
    ShippedGame game(FreshDataDir("zx_e2e_reenter"));
    ASSERT_TRUE(game.RunUntilStarted());
    for (const char* next : {"Harbour", "Market"}) {
        game.Bus()->OnClearCurrentMapGroup();
        ASSERT_TRUE(RunUntilReloaded(game, 8.0f));
        ASSERT_TRUE(game.RunUntilStarted());
        ASSERT_TRUE(SceneLoaded(next));
    }

    game.Bus()->OnIncreaseProgress(40);
    game.Run(0.5f);
    game.Host()->SaveGameData();
    {
        std::unique_ptr<game::SaveData> stored = StoredSave();
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(GroupRecord(*stored, "g2"), nullptr);
        EXPECT_EQ(GroupRecord(*stored, "g2")->Progress().CurrentProgress(), 40);
    }

    game.Bus()->OnClearCurrentMapGroup();
    ASSERT_TRUE(RunUntilReloaded(game, 8.0f));
    {
        std::unique_ptr<game::SaveData> stored = StoredSave();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->CurrentMapGroupID(), std::optional<std::string>("g1"));
        EXPECT_EQ(GroupRecord(*stored, "g1"), nullptr) << "the re-entered group starts fresh";
        ASSERT_NE(GroupRecord(*stored, "g2"), nullptr) << "the cleared group's record stays";
        EXPECT_EQ(GroupRecord(*stored, "g2")->Progress().CurrentProgress(), 40);
        for (const char* id : {"g0", "g1", "g2"}) EXPECT_EQ(ClearCount(*stored, id), 1) << id;
    }
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Harbour"));
    EXPECT_EQ(CurrentProgress(game), 0);
}

// Game over deletes the current group's record and reloads; the systems' save in between goes
// into the record they hold, and the file holds no record of the group.
TEST(MapClear, GameOverInTheFirstMapSavesWithoutItsGroupAndStartsItAfresh) {
    ShippedGame game(FreshDataDir("zx_e2e_gameover"));
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(SceneLoaded("Scrapyard"));
    game.Bus()->OnIncreaseProgress(30);
    game.Run(0.5f);
    game.Host()->SaveGameData();
    {
        std::unique_ptr<game::SaveData> stored = StoredSave();
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(GroupRecord(*stored, "g0"), nullptr);
    }

    game.Bus()->OnGameOver();
    {
        std::unique_ptr<game::SaveData> stored = StoredSave();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->CurrentMapGroupID(), std::optional<std::string>("g0"));
        EXPECT_EQ(GroupRecord(*stored, "g0"), nullptr);
    }
    ASSERT_TRUE(RunUntilReloaded(game, 1.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Scrapyard"));
    EXPECT_EQ(CurrentProgress(game), 0);
}

// A save between a clear and the move to the next group (here the one a lost focus makes) leaves
// the file in the finished group at its maximum with the clear counted. The next start moves on
// from there, and counts the clear only once.
TEST(MapClear, AGameSavedBetweenItsClearAndTheMoveOnMovesOnAtTheNextStart) {
    const std::filesystem::path dir = FreshDataDir("zx_e2e_stuck");
    {
        ShippedGame game(dir);
        ASSERT_TRUE(game.RunUntilStarted());
        game.Bus()->OnIncreaseProgress(100);
        game.Run(1.0f);
        game.Host()->OnApplicationFocus(false);
        std::unique_ptr<game::SaveData> stored = StoredSave();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->CurrentMapGroupID(), std::optional<std::string>("g0"));
        EXPECT_EQ(ClearCount(*stored, "g0"), 1);
        ASSERT_NE(GroupRecord(*stored, "g0"), nullptr);
        EXPECT_EQ(GroupRecord(*stored, "g0")->Progress().CurrentProgress(), 100);
    }  // the program ends here
    ShippedGame again(dir);
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Scrapyard"));
    engine::GameObject* panel = FindInBase("Canvas", "NextMapPanel");
    ASSERT_NE(panel, nullptr);
    again.Run(2.5f);
    EXPECT_EQ(panel->GetComponent<engine::Animator>()->GetInteger("int_state"), 1) << "the panel is back";
    ASSERT_TRUE(RunUntilReloaded(again, 5.0f));
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Harbour"));
    EXPECT_EQ(again.Save()->CurrentMapGroupID(), std::optional<std::string>("g1"));
    EXPECT_EQ(ClearCount(*again.Save(), "g0"), 1) << "the clear is counted once";
}

// Replay reloads the finished group on purpose: within the run it stays there, at its maximum,
// until the next progress clears it again.
TEST(MapClear, ReplayStaysInTheFinishedGroupUntilItsProgressGrowsAgain) {
    ShippedGame game(FreshDataDir("zx_e2e_replay"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Bus()->OnIncreaseProgress(100);
    game.Run(2.5f);
    engine::GameObject* replay = FindInBase("Canvas", "NextMapPanel/Replay");
    ASSERT_NE(replay, nullptr);
    replay->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(RunUntilReloaded(game, 1.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(8.0f);
    EXPECT_TRUE(SceneLoaded("Scrapyard"));
    EXPECT_EQ(game.Save()->CurrentMapGroupID(), std::optional<std::string>("g0"));
    EXPECT_EQ(ClearCount(*game.Save(), "g0"), 1);

    game.Bus()->OnIncreaseProgress(10);
    ASSERT_TRUE(RunUntilReloaded(game, 8.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Harbour"));
    EXPECT_EQ(ClearCount(*game.Save(), "g0"), 2);
}

}  // namespace
}  // namespace zx::test
