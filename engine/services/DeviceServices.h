#pragma once
// The small device services: vibrator, home-screen widget host, link opener, clipboard and the
// device facts the program asks the operating system for.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/ServiceCore.h"

namespace engine {

struct Vibration {
    std::vector<std::int64_t> pattern;  // milliseconds: wait, vibrate, wait, vibrate, ...
    std::vector<int> amplitudes;        // 1..255 per entry, or empty for the default strength
    int repeat = -1;                    // index to repeat from, -1 for none
};

// Stand-in for the phone's vibrator. A device without one records the calls and vibrates nothing.
class Vibrator {
public:
    bool HasVibrator() const { return present; }
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    void Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    void Cancel();

    // Every vibration made, a single one as the pattern {0, ms}.
    const std::vector<Vibration>& vibrations() const { return vibrations_; }

    bool present = true;
    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    ServiceLog log_{"Vibrator"};
    std::vector<Vibration> vibrations_;
};

struct WidgetBroadcast {
    std::string providerClass;
    std::string action;
    std::vector<int> widgetIds;
};

// Stand-in for the home-screen widget manager.
class WidgetHost {
public:
    static constexpr const char* kUpdateAction = "android.appwidget.action.APPWIDGET_UPDATE";

    bool IsRequestPinSupported() const { return pinSupported; }
    // True when the launcher was asked; whether the player accepts is not reported.
    bool RequestPin(const std::string& providerClass);
    std::vector<int> GetWidgetIds(const std::string& providerClass) const;
    void SendBroadcast(const WidgetBroadcast& broadcast);

    const std::vector<WidgetBroadcast>& broadcasts() const { return broadcasts_; }
    const std::vector<std::string>& pinRequests() const { return pins_; }

    bool pinSupported = true;
    std::map<std::string, std::vector<int>> placed;  // provider class -> ids of its placed widgets

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    ServiceLog log_{"Widgets"};
    std::vector<WidgetBroadcast> broadcasts_;
    std::vector<std::string> pins_;
};

// Answers Application::OpenURL by recording the link: it is Application::urlOpener() from the
// first use of the services until they end with their runtime.
class LinkOpener {
public:
    LinkOpener() = default;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;
    ~LinkOpener();
    void Install();
    const std::vector<std::string>& openedLinks() const { return links_; }
    ServiceLog& log() { return log_; }

    // The support mailbox (settings "support.mailAddress"); empty when the build names none.
    std::string supportMailAddress;

private:
    ServiceLog log_{"Links"};
    std::vector<std::string> links_;
    bool installed_ = false;
};

// The system clipboard (in memory).
class Clipboard {
public:
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }

private:
    std::string text_;
};

enum class NetworkReachability : std::uint8_t { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

// Device facts beyond Application's: the operating system's API level, the tablet test, the
// network reachability and the display culture. A settings file's "operatingSystem" text becomes
// Application::operatingSystem() (as a phone describes itself, "Android OS 13 / API-33"); its
// "culture" tag ("de-DE") becomes the current culture of the texts shown to the player, so the
// start-up that reads the settings sets the display culture from the device; its
// "systemLanguage" (a SystemLanguage name) becomes Application::systemLanguage().
class DeviceInfo {
public:
    int apiLevel = 34;
    bool tablet = false;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    std::string culture = "en-US";

    void Apply(const nlohmann::ordered_json& settings);
};

}  // namespace engine
