/*
 * Schedules a fixed set of reminder notifications, dated from the day the system is constructed.
 * The constructor turns the table into dated entries in dailyReminders, and StartGame asks for
 * permission, registers the channel and sends each entry to the device's notification service.
 * LocalNotificationAndroid holds no state; its static methods pass the calls on.
 */
#include "game/services/LocalNotificationSystem.h"

#include <iterator>

#include "engine/services/NotificationService.h"

namespace game {

namespace {

// Registration and sending must use the same id, since Android 8 and later drop a notification
// whose channel does not exist.
constexpr const char* kChannelId = "reminder";

// Days and hour count from midnight of the start day: {1, 1, 17} falls due tomorrow at 17:00. Ids
// must stay unique, because cancelling and scheduling both go by id.
struct Reminder {
    int id;
    int days;
    int hour;
    const char* title;
    const char* message;
    const char* largeIcon;
};

// "ok_but" and "okBut" are both icon resources of the application package.
constexpr Reminder kReminders[] = {
    {1, 1, 17, "Hey, yo!", "Wanna help me collect some trash?", "hi"},
    {2, 2, 9, "LET'S GET TO WORK!", "The trash is getting out of hand! HELP!", "surprised"},
    {3, 3, 17, "ArRrghHHhh!1!!", "I AM DROWNING in garbage... HELP!! HELP HELPPP!!!", "screaming"},
    {4, 5, 9, "HELP ME!!", "DON'T FORGET MEEEEEEE!!!! PLEEEEEEEAAAASSEEEE", "screaming"},
    {5, 7, 17, "Babe, it's me", "Have you forgotten me? WHY! WHYYYYY??" "?!!!", "ok_but"},
    {6, 10, 9, "You're invited", "This is an invitation to Zarvex's funeral... :-((((", "dead_photo"},
    {7, 14, 17, "Can we be friends again?",
     "These notifications are getting crazy if you don't help me with these trash!!", "okBut"},
};

}  // namespace

LocalNotificationSystem::LocalNotificationSystem() : dailyReminders(BuildReminders(engine::DeviceClock::Now())) {}

std::vector<LocalNotificationSystem::NotificationData> LocalNotificationSystem::BuildReminders(
    const engine::DateTime& today) {
    // Dropping the time of day first makes the hours land on the clock: a start at 22:30 still
    // gives 17:00 the next day, not 15:30 the day after.
    const engine::DateTime midnight = today.date();
    std::vector<NotificationData> out;
    out.reserve(std::size(kReminders));
    for (const Reminder& r : kReminders)
        out.push_back({r.id, r.title, r.message, r.largeIcon, midnight.AddDays(r.days).AddHours(r.hour)});
    return out;
}

void LocalNotificationSystem::StartGame() {
    LocalNotificationAndroid::RequestAuthorization();
    // The channel has to exist before the loop below sends anything on it.
    LocalNotificationAndroid::RegisterChannels();
    for (const NotificationData& n : dailyReminders) {
        // Nothing is sent for the small hours.
        if (n.time.hour() < 6) continue;
        // Removes what an earlier start scheduled under this id before the new date is set.
        LocalNotificationAndroid::CancelNotification(n.id);
        LocalNotificationAndroid::SetReminder(n.id, n.title, n.message, n.largeIcon, n.time);
    }
}

void LocalNotificationSystem::CancelNotification(int id) { LocalNotificationAndroid::CancelNotification(id); }

void LocalNotificationAndroid::RequestAuthorization() {
    auto& service = engine::Services::notifications();
    // Asks only when the permission is not yet held. StartGame goes on to schedule without looking
    // at the answer.
    if (!service.HasPermission(engine::NotificationService::kPostNotifications))
        service.RequestPermission(engine::NotificationService::kPostNotifications);
}

void LocalNotificationAndroid::RegisterChannels() {
    engine::Services::notifications().RegisterChannel(
        {kChannelId, "Reminder", 3, "Reminds you on how Zarvex wants to play with you. Pretty please? :)"});
}

void LocalNotificationAndroid::SetReminder(int id, const std::string& title, const std::string& text,
                                           const std::string& largeIcon, const engine::DateTime& fireTime) {
    engine::Services::notifications().SendNotification({id, kChannelId, title, text, "small", largeIcon, fireTime});
}

void LocalNotificationAndroid::CancelNotification(int id) { engine::Services::notifications().Cancel(id); }

}  // namespace game
