/*
 * Checks that play produces sounds, pop-ups, vibrations, the sticker and map music, in two ways.
 * The first test runs the player program as a child process and reads the totals from the summary
 * line it prints. The second steps the game in this process for 90 seconds of game time and
 * inspects the live scene after each frame, gathering what it finds in one Seen record. Its checks
 * come after the loop, so what matters is that a thing appeared at some time, not when.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/ui/PopUpPanelComponent.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;

// The shipped content with the demo touches: the summary line shows that sounds, pop-ups and
// vibrations reached their stand-ins.
TEST(Presentation, TheDemoTourPlaysSoundsPopsUpAndVibrates) {
    // Output and game data both live under one folder named by process id, emptied first in case
    // an earlier process with the same id left files.
    const fs::path work = fs::temp_directory_path() / ("zx-presentation-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const fs::path out = work / "stdout.txt";
    const std::string source = ZX_SOURCE_DIR;
    const std::string command = "'" ZX_PLAYER "' play --content '" + source + "/content' --data-dir '" +
                                (work / "data").string() + "' --touches '" + source +
                                "/content/demo/touches.json' --seconds 60 --clock 2026-12-29T10:00:00 --log-level silent >'" +
                                out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // The output is already in memory, so the folder can go before the ASSERT below, which may
    // leave the test early.
    fs::remove_all(work);

    std::smatch m;
    // The match keeps iterators into the searched text, so the text needs a named string that
    // lives as long as the match is read.
    const std::string s = text.str();
    // The five fields must stand in this order, but only the first three are checked. For
    // "sounds=12 popups=3 vibrations=4", m[1] is "12", m[2] is "3" and m[3] is "4".
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(summary sounds=(\d+) popups=(\d+) vibrations=(\d+) analytics=(\d+) ads=(\d+))")))
        << s;
    EXPECT_GT(std::stol(m[1]), 0) << s;
    EXPECT_GT(std::stol(m[2]), 0) << s;
    EXPECT_GT(std::stol(m[3]), 0) << s;
}

namespace presentation {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// What has appeared so far. The flags go from false to true and are not reset, so one frame of
// visibility is enough; the set keeps each clip name once however many frames it plays.
struct Seen {
    bool pickUpPopUp = false;
    bool lowPopUp = false;
    bool sticker = false;
    std::set<std::string> music;
};

// The texts of the pop-up panels now showing.
void NotePopUps(Seen& seen) {
    engine::GameObject* root = FindInBase("Canvas", "PopUps");
    if (!root) return;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        engine::GameObject& panel = root->transform().GetChild(i).gameObject();
        // A hidden panel would otherwise count by whatever text it still holds.
        if (!panel.activeSelf()) continue;
        auto* holder = panel.GetComponent<game::EntityComponent>();
        game::Entity* entity = holder ? holder->owner() : nullptr;
        game::PopUpPanelComponent* record = entity ? entity->GetComponent<game::PopUpPanelComponent>() : nullptr;
        if (!record || !record->titleText) continue;
        const std::string& text = record->titleText->text;
        if (text == "LOW") seen.lowPopUp = true;
        // A plus sign needs something after it: "+5" counts as a pick-up, a bare "+" does not.
        if (text.size() > 1 && text[0] == '+') seen.pickUpPopUp = true;
    }
}

// In play: a pick-up pops up its count, the grinder's "LOW" pops up, the sticker shows after the
// cleaned spots, and the music follows the map.
TEST(Presentation, TheTourShowsPopUpsTheStickerAndFollowsTheMapWithMusic) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_presentation"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    // Taken after the start, so that vibrations recorded before the tour's play cannot satisfy the
    // last check.
    const size_t vibrationsBefore = engine::Services::vibrator().vibrations().size();
    Seen seen;
    while (engine::Time::time() < 90.0f) {
        game.Frame();
        NotePopUps(seen);
        if (engine::GameObject* sticker = FindInBase("Canvas", "StickerOverlay"))
            if (auto* canvas = sticker->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) seen.sticker = true;
        // A clip counts only while it is really playing; one that is merely assigned to the source
        // is ignored.
        if (engine::GameObject* sound = FindInBase("Sound"))
            if (auto* source = sound->GetComponent<engine::AudioSource>(); source && source->clip && source->isPlaying())
                seen.music.insert(source->clip->name());
    }
    EXPECT_TRUE(seen.pickUpPopUp);
    EXPECT_TRUE(seen.lowPopUp);
    EXPECT_TRUE(seen.sticker);
    EXPECT_TRUE(seen.music.count("audio/bgm_scrapyard")) << seen.music.size();
    EXPECT_TRUE(seen.music.count("audio/bgm_harbour")) << seen.music.size();
    EXPECT_GT(engine::Services::vibrator().vibrations().size(), vibrationsBefore) << "payments and pick-ups vibrate";
}

}  // namespace presentation

}  // namespace
