#pragma once
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "game/framework/AGameSystem.h"

namespace game {

// Seven reminders in the hero's voice for the two weeks after each start. Every start cancels
// them by id and schedules them again from that day, so a returning player's schedule moves on.
class LocalNotificationSystem : public AGameSystem {
public:
    struct NotificationData {
        int id = 0;
        std::string title;
        std::string message;
        std::string largeIcon;
        engine::DateTime time;  // device local time
    };

    // Built from the device's local date when the system is created (every start and reload).
    LocalNotificationSystem();

    void StartGame() override;
    void CancelNotification(int id);

    std::vector<NotificationData> dailyReminders;

    // The reminders counted from `today`'s date (the time of day is ignored).
    static std::vector<NotificationData> BuildReminders(const engine::DateTime& today);
};

// The phone's notification service through the engine's device bridge.
class LocalNotificationAndroid {
public:
    static void RequestAuthorization();
    static void RegisterChannels();
    static void SetReminder(int id, const std::string& title, const std::string& text, const std::string& largeIcon,
                            const engine::DateTime& fireTime);
    static void CancelNotification(int id);
};

}  // namespace game
