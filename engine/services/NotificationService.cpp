/*
 * Simulates local notifications behind a run-time permission: the granted flag decides whether a
 * sent notification goes to the schedule, is held, or is dropped. Sending holds a notification
 * only while a permission request waits for its answer. That answer comes in a later frame through
 * ServiceDispatcher and either schedules the held ones or discards them. A channel has to be
 * registered before a notification on it can be scheduled.
 */
#include "engine/services/NotificationService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/KeyValueStore.h"

namespace engine {

namespace {
// The phone's own memory of the grant, kept beside the game's settings.
constexpr const char* kGrantKey = "device.permission.POST_NOTIFICATIONS";
}  // namespace

void NotificationService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("permission")) {
        const std::string p = s.at("permission").get<std::string>();
        granted = p == "granted";
        if (p == "denied") grantOnRequest = false;
        if (p == "ask") {
            grantOnRequest = true;
            granted = KeyValueStore::GetInt(kGrantKey, 0) == 1;
        }
    }
    // Read last, so an explicit value beats the one implied by the permission word: "denied" with
    // grantOnRequest true starts refused, yet a later request is granted.
    if (s.contains("grantOnRequest")) grantOnRequest = s.at("grantOnRequest").get<bool>();
}

bool NotificationService::HasPermission(const std::string& permission) const {
    return permission == kPostNotifications && granted;
}

void NotificationService::RequestPermission(const std::string& permission) {
    log_.Record("RequestPermission", permission);
    // The answer is fixed now, not at delivery; a name other than kPostNotifications is answered
    // false and leaves the state alone.
    const bool answer = permission == kPostNotifications && (granted || grantOnRequest);
    if (permission == kPostNotifications && !granted) asking_ = true;
    ServiceDispatcher::Post(Services::defaultDelay(), [this, permission, answer] {
        if (permission == kPostNotifications) {
            granted = answer;
            asking_ = false;
            if (answer) KeyValueStore::SetInt(kGrantKey, 1);
            std::vector<LocalNotification> held;
            held.swap(held_);
            if (answer)
                for (const auto& n : held) Schedule(n);
        }
        // Runs after the flags and the schedule are updated, so a handler already sees the new
        // state.
        permissionResult(permission, answer);
    });
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    log_.Record("RegisterChannel", channel.id);
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

bool NotificationService::SendNotification(const LocalNotification& n) {
    log_.Record("SendNotification", std::to_string(n.id) + " " + n.channelId + " " + n.fireTime.ToIsoString());
    if (!granted) {
        if (!asking_) return false;
        for (auto& h : held_)
            if (h.id == n.id) {
                h = n;
                return false;
            }
        held_.push_back(n);
        return false;
    }
    return Schedule(n);
}

bool NotificationService::Schedule(const LocalNotification& n) {
    // Held notifications are tested at grant time, so a channel registered while the question was
    // open counts.
    bool channel = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == n.channelId; });
    if (!channel) return false;
    for (auto& s : scheduled_)
        if (s.id == n.id) {
            s = n;
            return true;
        }
    scheduled_.push_back(n);
    return true;
}

void NotificationService::Cancel(int id) {
    log_.Record("Cancel", std::to_string(id));
    // Held ones go too, or a later grant would schedule a cancelled notification.
    held_.erase(std::remove_if(held_.begin(), held_.end(), [id](const auto& s) { return s.id == id; }), held_.end());
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [id](const auto& s) { return s.id == id; }),
                     scheduled_.end());
}

void NotificationService::CancelAll() {
    log_.Record("CancelAll");
    scheduled_.clear();
    held_.clear();
}

}  // namespace engine
