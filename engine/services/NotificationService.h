#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Delegate.h"
#include "engine/runtime/DateTime.h"
#include "engine/services/ServiceCore.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // none 0, low 2, default 3, high 4
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // device local time
};

// Stand-in for the phone's local notifications with their run-time permission. Without the
// permission a notification is recorded as sent but nothing is scheduled, as the phone shows
// nothing; a notification on a channel that was never registered is not scheduled either. A
// notification with the id of a scheduled one replaces it.
//
// While a permission request is unanswered, notifications are held (the newest per id) and
// scheduled when the player grants it, as the phone does with what an app posts behind its
// permission dialog; a refusal drops them. A grant is remembered across runs (in the data folder,
// as the phone keeps it): with the setting "ask" a player who granted once is not asked again.
class NotificationService {
public:
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    bool HasPermission(const std::string& permission) const;
    // Asks the player; the answer (grantOnRequest) arrives at a later frame through permissionResult.
    void RequestPermission(const std::string& permission);
    Delegate<void(const std::string& permission, bool granted)> permissionResult;

    void RegisterChannel(const NotificationChannel& channel);
    // True when it was scheduled.
    bool SendNotification(const LocalNotification& notification);
    void Cancel(int id);
    void CancelAll();

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

    bool granted = false;
    bool grantOnRequest = true;
    // Notifications held until the pending permission answer.
    const std::vector<LocalNotification>& held() const { return held_; }

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    ServiceLog log_{"Notifications"};
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> held_;
    bool asking_ = false;

    bool Schedule(const LocalNotification& n);
};

}  // namespace engine
