/*
 * Checks the login streak file, the update sent to the home-screen widget, and the request to pin
 * that widget. Each test has its own temporary data folder, and StartAt plays one launch of the
 * game in it. The folder outlives the launches within a test, so the streak passes from one to the
 * next through the file. A listener collects log lines, which are matched by their beginning,
 * while broadcasts and pin requests are read from the engine's widget host.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Selectable.h"
#include "game/host/GameTime.h"
#include "game/services/AddWidgetButton.h"
#include "game/services/WidgetDataWriter.h"
#include "game/services/WidgetUtility.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::DateTime;

class WidgetTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes that run side by side apart, and the counter does
        // the same for tests within one process. Removing the folder first clears what an earlier
        // process with the same id may have left.
        folder = std::filesystem::temp_directory_path() /
                 ("zx-widget-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::PersistentData::SetPath(folder);
        // The callback captures this fixture, so TearDown has to remove it by its token before the
        // fixture is destroyed.
        token = engine::Debug::logMessageReceived() += [this](const std::string& text, const std::string&,
                                                               engine::LogType) { logs.push_back(text); };
    }
    void TearDown() override {
        engine::Debug::logMessageReceived() -= token;
        EngineFixture::TearDown();
        engine::PersistentData::SetPath({});
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // One start of the game at that local time: a fresh runtime whose base scene carries the writer.
    void StartAt(const DateTime& local) {
        // The clock is set before Boot because the writer takes its date during the start.
        // Clearing the logs makes Logged answer for this start alone.
        SetClock(local);
        GameTime::Reset();
        logs.clear();
        Boot([](engine::Scene& s) { s.CreateGameObject("Widget").AddComponent<WidgetDataWriter>(); });
        Step();
    }
    std::string File() const {
        std::string text;
        // The result of the read is not checked; a failed read shows up as text that differs from
        // Expected.
        engine::Files::ReadRegularFile(folder / "widget_data.json", 4096, text);
        return text;
    }
    // The tests compare the whole text, so the four-space indent and the missing final newline are
    // part of what is checked.
    static std::string Expected(const char* day, int streak) {
        return std::string("{\n    \"lastLoginDate\": \"") + day + "\",\n    \"streak\": " + std::to_string(streak) +
               "\n}";
    }
    bool Logged(const std::string& start) const {
        for (const auto& l : logs)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }

    std::filesystem::path folder;
    engine::DelegateToken token{};
    std::vector<std::string> logs;
};

TEST_F(WidgetTest, TheStreakCountsEffectiveDaysThatTurnAtSixInTheMorning) {
    // The rows depend on their order, since each start reads the file the previous one wrote. A
    // start at exactly 06:00 already belongs to the new day. From the 5th to the 7th is a gap of
    // two days, so the count falls from 3 back to 1.
    struct Start {
        DateTime at;
        const char* day;
        int streak;
    } starts[] = {
        {DateTime(2025, 3, 3, 10, 0, 0), "2025-03-03", 1},  // no file yet
        {DateTime(2025, 3, 4, 5, 30, 0), "2025-03-03", 1},  // before 06:00: still the 3rd
        {DateTime(2025, 3, 4, 7, 0, 0), "2025-03-04", 2},
        {DateTime(2025, 3, 5, 6, 0, 0), "2025-03-05", 3},
        {DateTime(2025, 3, 7, 9, 0, 0), "2025-03-07", 1},   // a whole day missed
    };
    for (const Start& s : starts) {
        StartAt(s.at);
        EXPECT_EQ(File(), Expected(s.day, s.streak)) << s.at.ToIsoString();
        EXPECT_TRUE(Logged("[WidgetDataWriter] Saved widget data to " + (folder / "widget_data.json").string()));
        const auto& sent = engine::Services::widgets().broadcasts();
        // Exactly one broadcast on every start, which also shows that the list begins empty after
        // each boot.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].providerClass, "com.Pellinor.Zarvex.GameWidgetProvider");
        EXPECT_EQ(sent[0].action, "android.appwidget.action.APPWIDGET_UPDATE");
    }
}

TEST_F(WidgetTest, AnUnreadableFileStartsTheStreakOverAndIsRewritten) {
    for (const char* bad : {"{\"lastLoginDate\": \"03/04/2025\", \"streak\": 4}", "not json",
                            "{\"lastLoginDate\": \"2025-03-03\", \"streak\": -7}"}) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the game starts. The third text has a good date but a negative streak;
        // counting on from it would give -6, and the expected result is 1.
        std::ofstream(folder / "widget_data.json") << bad;
        StartAt(DateTime(2025, 3, 4, 10, 0, 0));
        EXPECT_TRUE(Logged("[WidgetDataWriter] Could not read existing data: ")) << bad;
        EXPECT_EQ(File(), Expected("2025-03-04", 1)) << bad;
    }
}

TEST_F(WidgetTest, AFailingWriteWarnsLeavesNoPartialFileAndStillSendsTheUpdate) {
    // The file's name is taken by a folder: the replace cannot land.
    std::filesystem::create_directories(folder / "widget_data.json" / "keep");
    StartAt(DateTime(2025, 3, 4, 10, 0, 0));
    EXPECT_TRUE(Logged("[WidgetDataWriter] Could not save widget data: "));
    EXPECT_FALSE(Logged("[WidgetDataWriter] Saved widget data to "));
    // ListFiles leaves out folders, so the one that blocks the name does not appear here.
    EXPECT_TRUE(engine::Files::ListFiles(folder).empty()) << "no temporary is left behind";
    EXPECT_EQ(engine::Services::widgets().broadcasts().size(), 1u) << "the update is still requested";
    EXPECT_TRUE(Logged("[WidgetDataWriter] Widget update broadcast sent."));

    // A data folder that cannot exist at all (its parent is a file).
    std::ofstream(folder / "blocker") << "x";
    engine::PersistentData::SetPath(folder / "blocker" / "data");
    // StartAt clears the logs, so the warning expected next comes from this second failure.
    StartAt(DateTime(2025, 3, 5, 10, 0, 0));
    EXPECT_TRUE(Logged("[WidgetDataWriter] Could not save widget data: "));
    EXPECT_EQ(engine::Services::widgets().broadcasts().size(), 1u);
    EXPECT_EQ(engine::Files::ListFiles(folder), (std::vector<std::string>{"blocker"}));
}

// Two conditions are tried in turn: API level 26 or higher, then a launcher that supports pinning.
// Each refused press must leave the request list empty, so the single entry at the end comes from
// the last press. The logs are not cleared between presses, which is why each step looks for a
// different message.
TEST_F(WidgetTest, PinningAsksTheLauncherOnlyWhereItCan) {
    Boot([](engine::Scene&) {});
    engine::GameObject& go = activeScene().CreateGameObject("Add");
    auto& button = go.AddComponent<engine::Button>();
    go.AddComponent<AddWidgetButton>();
    engine::WidgetHost& widgets = engine::Services::widgets();

    engine::Services::device().apiLevel = 25;
    button.Press();
    EXPECT_TRUE(widgets.pinRequests().empty());
    EXPECT_TRUE(Logged("[AddWidgetButton] Widget pinning requires Android 8.0+"));
    engine::Services::device().apiLevel = 26;
    widgets.pinSupported = false;
    button.Press();
    EXPECT_TRUE(widgets.pinRequests().empty());
    EXPECT_TRUE(Logged("[AddWidgetButton] Launcher does not support pinning widgets."));
    widgets.pinSupported = true;
    button.Press();
    EXPECT_EQ(widgets.pinRequests(), (std::vector<std::string>{WidgetUtility::ProviderClass}));
    EXPECT_TRUE(Logged("[AddWidgetButton] Pin widget request sent."));
}

}  // namespace
}  // namespace game
