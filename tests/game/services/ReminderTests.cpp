/*
 * Tests the reminders that a game start schedules, including the permission request and a second
 * start on the next day. Each test works in a data folder of its own, so stored keys neither come
 * from nor reach other runs. Start creates a short-lived system at a chosen time; the results are
 * read from the notification service, which keeps them after the system is gone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"
#include "engine/io/PersistentData.h"
#include "engine/services/NotificationService.h"
#include "game/services/LocalNotificationSystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::DateTime;

class ReminderTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::PersistentData::SetPath(data_);
        // Reloaded after the path change, so the store drops the keys it read from the previous
        // folder.
        engine::KeyValueStore::Reload();
        Boot([](engine::Scene&) {});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The old path is restored before the folder is deleted, and the store is reloaded last so
        // that it reads from the restored path.
        engine::PersistentData::SetPath(saved_);
        std::filesystem::remove_all(data_);
        engine::KeyValueStore::Reload();
    }
    // A start of the game: the system is created (reading the clock) and the game starts.
    void Start(const DateTime& now) {
        // The clock has to be set before the system is constructed, because construction already
        // reads it.
        SetClock(now);
        LocalNotificationSystem system;
        system.StartGame();
        Step(1);
    }
    static std::vector<std::string> Fires() {
        std::vector<std::string> out;
        for (const auto& n : engine::Services::notifications().scheduled())
            out.push_back(std::to_string(n.id) + " " + n.fireTime.ToIsoString());
        return out;
    }

    // Initialised when the fixture is constructed, before SetUp changes the path.
    std::filesystem::path saved_ = engine::PersistentData::path();
    // The process id keeps test processes running side by side out of each other's folders.
    std::filesystem::path data_ = std::filesystem::temp_directory_path() / ("zx-reminders-" + std::to_string(::getpid()));
};

TEST_F(ReminderTest, SevenRemindersOnTheirDaysEvenWhenPermissionIsAskedFirst) {
    auto& service = engine::Services::notifications();
    service.granted = false;
    service.grantOnRequest = true;  // "ask", and the player agrees
    Start(DateTime(2025, 3, 4, 23, 59, 0));

    EXPECT_EQ(service.log().Count("RequestPermission"), 1);
    ASSERT_EQ(service.channels().size(), 1u);
    EXPECT_EQ(service.channels()[0].id, "reminder");
    EXPECT_EQ(service.channels()[0].importance, 3);
    // Counted from 4 March, the days are 1, 2, 3, 5, 7, 10 and 14 later, alternating between 17:00
    // and 09:00. Starting at 23:59 shows that calendar days count, not 24-hour spans.
    const std::vector<std::string> expected{"1 2025-03-05T17:00:00", "2 2025-03-06T09:00:00", "3 2025-03-07T17:00:00",
                                            "4 2025-03-09T09:00:00", "5 2025-03-11T17:00:00", "6 2025-03-14T09:00:00",
                                            "7 2025-03-18T17:00:00"};
    auto fires = Fires();
    // Keeps the one-digit id, a space and the 19 characters of date and time, 21 in all, and drops
    // whatever follows the seconds.
    for (auto& f : fires) f = f.substr(0, 21);
    EXPECT_EQ(fires, expected) << "scheduled once the grant arrives";
    const auto& seventh = service.scheduled().back();
    EXPECT_EQ(seventh.largeIcon, "okBut");
    EXPECT_EQ(seventh.smallIcon, "small");
    EXPECT_EQ(service.scheduled()[4].largeIcon, "ok_but");
    EXPECT_EQ(service.scheduled()[0].title, "Hey, yo!");

    // Two minutes later it is the next day: everything moves one day on, replaced by id.
    Start(DateTime(2025, 3, 5, 0, 1, 0));
    EXPECT_EQ(service.log().Count("RequestPermission"), 1) << "a granted permission is not asked again";
    fires = Fires();
    ASSERT_EQ(fires.size(), 7u);
    EXPECT_EQ(fires[0].substr(0, 21), "1 2025-03-06T17:00:00");
    EXPECT_EQ(fires[6].substr(0, 21), "7 2025-03-19T17:00:00");
    // Seven for each of the two starts, so the first start cancels too, although nothing was
    // scheduled yet.
    EXPECT_EQ(service.log().Count("Cancel"), 14) << "each reminder is cancelled by id before it is sent";
}

TEST_F(ReminderTest, RefusedPermissionStillHandsTheRemindersOver) {
    auto& service = engine::Services::notifications();
    service.granted = false;
    service.grantOnRequest = false;
    Start(DateTime(2025, 3, 4, 10, 0, 0));
    // All seven are sent despite the refusal; the service is what holds them back.
    EXPECT_EQ(service.log().Count("SendNotification"), 7);
    EXPECT_TRUE(service.scheduled().empty()) << "the phone shows nothing without the permission";
}

}  // namespace
}  // namespace game
