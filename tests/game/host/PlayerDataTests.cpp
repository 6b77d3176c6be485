/*
 * Checks the player's saved record in two stages. The parameterized tests give a host a stored
 * record, load it under a fixed clock and compare the identifier, the login counts and the dates,
 * then save at a later time. The other tests run a master system holding just the player data
 * system: totals pass from the save into a record when its entity is initialized, grow with
 * updates, and return to the save as whole numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/host/GameTime.h"
#include "game/host/PlayerDataSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using Raw = game::SaveData::DateTimeRaw;

// One stored record and what loading must make of it. A negative loginCount means that the setters
// are skipped and the record keeps its own defaults.
struct LoginCase {
    const char* name;
    std::string id;
    int loginCount;
    int loginCountByDay;
    Raw currentLogin;
    Raw currentLogout;
    // Expected after the bookkeeping; an empty id means "a new identifier".
    std::string idAfter;
    int loginCountAfter;
    int loginCountByDayAfter;
};

// The clock reading at load time; the cases are placed before it, on the same day or on an earlier
// one.
const Raw kNow(2025, 3, 14, 9, 30, 0);

class LoginBookkeepingTest : public zx::test::EngineFixture, public ::testing::WithParamInterface<LoginCase> {
protected:
    void SetUp() override {
        game::GameTime::Reset();
        Boot([](engine::Scene&) {});
        SetClock(kNow.ToDateTime());
    }
};

TEST_P(LoginBookkeepingTest, MovesTheDatesOnAndCounts) {
    const LoginCase& c = GetParam();
    engine::GameObject go("Host");
    auto& store = go.AddComponent<game::SaveManager>();
    auto& host = go.AddComponent<game::GameManager>();
    host.saveManager = &store;
    auto& player = store.SaveData().Player();
    if (c.loginCount >= 0) {
        player.set_ID(c.id);
        player.set_LoginCount(c.loginCount);
        player.set_LoginCountByDay(c.loginCountByDay);
        player.set_CurrentLoginDate(c.currentLogin);
        player.set_CurrentLogoutDate(c.currentLogout);
    }
    // Both dates are copied before loading, because loading overwrites the current login and moves
    // the old values into the last-login and last-logout fields. They are read from the record
    // rather than the case, which also covers the fresh record.
    const Raw previousLogin = player.CurrentLoginDate();
    const Raw previousLogout = player.CurrentLogoutDate();

    host.LoadPlayerData();

    if (c.idAfter.empty()) {
        EXPECT_TRUE(std::regex_match(player.ID(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
            << player.ID();
    } else {
        EXPECT_EQ(player.ID(), c.idAfter);
    }
    EXPECT_EQ(player.LoginCount(), c.loginCountAfter);
    EXPECT_EQ(player.LoginCountByDay(), c.loginCountByDayAfter);
    EXPECT_EQ(player.LastLoginDate(), previousLogin);
    EXPECT_EQ(player.LastLogoutDate(), previousLogout);
    EXPECT_EQ(player.CurrentLoginDate(), kNow);

    // Every save stamps the logout date with the game clock.
    SetClock(DateTime(2025, 3, 14, 9, 45, 0));
    // The clock has moved 15 minutes past the load. The save must stamp 9:45 as the logout and
    // leave the 9:30 login alone.
    game::GameTime::Reset();
    host.SavePlayerData();
    EXPECT_EQ(player.CurrentLogoutDate(), Raw(2025, 3, 14, 9, 45, 0));
    EXPECT_EQ(player.CurrentLoginDate(), kNow);
}

// A start adds one to the login count, while the day count rises only if the previous login fell
// on an earlier day. SameDay goes from 4 to 5 logins and stays at 2 days; LaterDay goes from 2 to
// 3, so a gap of two days still adds one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBookkeepingTest,
    ::testing::Values(
        // A fresh record: its "not set" login lies before today, so the day count goes from 1 to 2.
        LoginCase{"FirstStart", "", -1, 0, Raw(), Raw(), "", 1, 2},
        LoginCase{"SameDay", "abc", 4, 2, Raw(2025, 3, 14, 8, 0, 0), Raw(2025, 3, 14, 9, 0, 0), "abc", 5, 2},
        LoginCase{"LaterDay", "abc", 4, 2, Raw(2025, 3, 12, 10, 0, 0), Raw(2025, 3, 12, 11, 0, 0), "abc", 5, 3},
        // The previous start is compared, not its last save.
        LoginCase{"RunPastMidnight", "abc", 4, 2, Raw(2025, 3, 13, 23, 0, 0), Raw(2025, 3, 14, 0, 30, 0), "abc", 5, 3},
        LoginCase{"EmptyIdReplaced", "", 7, 3, Raw(2025, 3, 14, 8, 0, 0), Raw(2025, 3, 14, 8, 5, 0), "", 8, 3},
        // Year 0 reads as now: the same day.
        LoginCase{"YearZeroLogin", "abc", 1, 1, Raw(0, 0, 0, 0, 0, 0), Raw::Inactive, "abc", 2, 1},
        // Counts loaded at the end of their range stay there instead of wrapping.
        LoginCase{"CountsAtTheirEnd", "abc", INT_MAX, INT_MAX, Raw(2025, 3, 12, 10, 0, 0), Raw(2025, 3, 12, 11, 0, 0),
                  "abc", INT_MAX, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// The save is filled with 59 seconds and 3 deaths before Load, so a test can tell loaded totals
// from a record's defaults.
class PlayerDataSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registry::InitECSDefinition();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PlayerDataSystem>());
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        save.Player().set_PlayTime(59);
        save.Player().set_DiedCount(3);
        master->Load(save);
    }
    void TearDown() override { master->Destructor(); }

    // The record goes into the holder before ToEntity, since the entity is made from the holder's
    // components, and the bus then announces it to the systems. The holder owns the record, so the
    // returned reference is good only while the game object lives.
    game::PlayerDataComponent& AddPlayer(engine::GameObject& go) {
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerDataComponent>());
        auto& record = static_cast<game::PlayerDataComponent&>(*holder.components.back());
        bus().OnInitializeEntity(holder.ToEntity());
        return record;
    }
    game::GameEvent& bus() { return *master->gameEvent; }

    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
};

TEST_F(PlayerDataSystemTest, CountsFromTheRecordAndSavesWholeSeconds) {
    EXPECT_EQ(bus().GetPlayerData(), nullptr);
    engine::GameObject go("Player");
    auto& record = AddPlayer(go);
    EXPECT_EQ(bus().GetPlayerData(), &record);
    EXPECT_EQ(record.playTime, 59.0);
    EXPECT_EQ(record.diedCount, 3);

    // 54 frames bring the total to 59.9, which is saved as 59: fractions are cut, not rounded. Six
    // more frames reach 60. As a float, 1/60 lies slightly above the true value, so the sum does
    // not fall just short of the whole second.
    for (int i = 0; i < 54; ++i) master->OnUpdate(1.0f / 60.0f);  // 0.9 s
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), 59);
    for (int i = 0; i < 6; ++i) master->OnUpdate(1.0f / 60.0f);
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), 60);

    bus().OnAddPlayerDiedCount();
    bus().OnAddPlayerDiedCount();
    EXPECT_EQ(record.diedCount, 5);
    // No Save runs between the two events and this check, so the death count is written to the
    // loaded save data at once, unlike the play time.
    EXPECT_EQ(save.Player().DiedCount(), 5);
}

TEST_F(PlayerDataSystemTest, KeepsCountingPastWhereAFloatStops) {
    engine::GameObject go("Player");
    auto& record = AddPlayer(go);
    // Floats at this size are 0.125 apart, and a frame of about 0.017 is less than half of that,
    // so adding it would round back to the same number.
    record.playTime = 524288.0 * 2;  // 2^20 s: a float total would no longer grow by a frame
    for (int i = 0; i < 600; ++i) master->OnUpdate(1.0f / 60.0f);
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), 1048576 + 10);
}

TEST_F(PlayerDataSystemTest, ATotalPastTheFilesIntegerIsSavedAsItsEnd) {
    engine::GameObject go("Player");
    auto& record = AddPlayer(go);
    // One second past INT_MAX still fits a double but not an int. Converting such a value directly
    // is undefined in C++, so the total has to be limited first, at the lower end as well.
    record.playTime = INT_MAX;
    master->OnUpdate(1.0f);
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), INT_MAX);
    record.playTime = static_cast<double>(INT_MIN) - 5;
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), INT_MIN);
}

TEST_F(PlayerDataSystemTest, UsesOnlyTheFirstPlayerRecord) {
    engine::GameObject first("Player");
    auto& kept = AddPlayer(first);
    engine::GameObject second("Other");
    auto& other = AddPlayer(second);
    other.playTime = 7;
    master->OnUpdate(1.0f);
    // The first record moves from the loaded 59 to 60, while the second keeps the 7 set by hand.
    EXPECT_EQ(kept.playTime, 60.0);
    EXPECT_EQ(other.playTime, 7.0);
    EXPECT_EQ(bus().GetPlayerData(), &kept);
}

TEST_F(PlayerDataSystemTest, WithoutAPlayerNothingChanges) {
    master->OnUpdate(5.0f);
    bus().OnAddPlayerDiedCount();
    // 61 differs from the loaded 59, so a save that wrote back a remembered total without a player
    // would show here.
    save.Player().set_PlayTime(61);
    master->Save(save);
    EXPECT_EQ(save.Player().PlayTime(), 61);
    EXPECT_EQ(save.Player().DiedCount(), 3);
}

}  // namespace
