#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One operation a program made on an outside service, in call order. Keys are never recorded;
// they appear as "<key>".
struct ServiceCall {
    std::string op;
    std::string detail;
};

// The per-service record of calls that tests read, and its log switch: every call is also written
// to the engine log ("[Ads] LoadInterstitial 0a1b...") while the switch is on.
class ServiceLog {
public:
    explicit ServiceLog(std::string service) : service_(std::move(service)) {}

    void Record(std::string op, std::string detail = {});
    const std::vector<ServiceCall>& calls() const { return calls_; }
    int Count(std::string_view op) const;
    bool Has(std::string_view op) const { return Count(op) > 0; }
    // The details of every call of `op`, in order.
    std::vector<std::string> Details(std::string_view op) const;
    void Clear() { calls_.clear(); }

    bool logging = true;

private:
    std::string service_;
    std::vector<ServiceCall> calls_;
};

// When an asynchronous answer arrives: after `frames` frames (1 = the next frame) and at least
// `seconds` of unscaled time.
struct ServiceDelay {
    int frames = 1;
    double seconds = 0;
};

// Answers of the stand-ins are delivered on the main thread in step 4 of a later frame, in the
// order they were posted (among those due). An answer posted while answers are delivered waits for
// the next frame at the earliest.
class ServiceDispatcher {
public:
    static void Post(ServiceDelay delay, std::function<void()> answer);
    static int PendingCount();
};

// The developer panel's unlock: the pass phrase is never stored, only its PBKDF2-HMAC-SHA256
// digest (lower-case hexadecimal) under the salt and iteration count. Without a digest, or while
// not enabled, the panel cannot unlock.
struct DeveloperPanelSettings {
    bool enabled = false;
    std::string salt;
    int iterations = 0;
    std::string digest;
};

class AdService;
class AnalyticsService;
class AttributionService;
class StoreService;
class NotificationService;
class Vibrator;
class WidgetHost;
class LinkOpener;
class Clipboard;
class DeviceInfo;

// The outside-service stand-ins of the current runtime, created on first use and ended with it.
// Their behaviour comes from a settings file (JSON; the program passes its path) or is set by the
// test through each service's behaviour fields. Keys and identifiers that a build would carry
// (advertisement units, service keys, products) live only in that file.
//
// Settings (every member optional):
//   "log":       {"ads": bool, "analytics": bool, "attribution": bool, "store": bool,
//                 "notifications": bool, "vibrator": bool, "widgets": bool, "links": bool}
//   "delay":     {"frames": int, "seconds": number}   the default answer delay
//   "ads":       {"sdkKey", "units": {"banner", "interstitial", "rewarded"}, "consentGeography": 0|1|2,
//                 "tablet": bool, "banner"|"interstitial"|"rewarded": {"fill", "errorCode", "errorMessage",
//                 "displayFails", "rewards", "clicks", "revenue", "network", "rewardLabel", "rewardAmount",
//                 "watchSeconds"}}
//   "analytics": {"remoteConfig": {key: text}, "remoteConfigFails": bool, "remoteConfigDelayFrames": int}
//   "attribution": {"sdkKey"}
//   "store":     {"storeName", "failInitialize": bool, "verificationKey", "products": [{"id", "type": "consumable"|
//                 "nonConsumable", "price", "priceString", "currency", "outcome": "complete"|"cancel"|"fail"}]}
//   "notifications": {"permission": "granted"|"denied"|"ask", "grantOnRequest": bool}
//   "vibrator":  {"present": bool}
//   "widgets":   {"pinSupported": bool, "placed": {providerClass: [ids]}}
//   "device":    {"apiLevel": int, "tablet": bool, "reachability": 0|1|2, "operatingSystem": text,
//                 "systemLanguage": a SystemLanguage name, "English" as a phone reports it}
//   "support":   {"mailAddress": text}   the mailbox of the support mail (LinkOpener::supportMailAddress)
//   "developerPanel": {"enabled": bool, "salt": text, "iterations": 1..10000000,
//                 "digest": 64 hexadecimal digits}
class Services {
public:
    // Applies a settings file / text to the services (created if needed). False with a reason in
    // `error` when the file cannot be read, is not JSON, or holds a member that is unknown, of the
    // wrong type or out of range (the reason names its JSON path); nothing is applied then.
    static bool LoadSettings(const std::filesystem::path& path, std::string* error = nullptr);
    static bool LoadSettingsText(std::string_view json, std::string* error = nullptr);
    // The settings file of a run: a copy in the data folder overrides the content's.
    static std::filesystem::path SettingsFile(const std::filesystem::path& contentRoot);

    static AdService& ads();
    static AnalyticsService& analytics();
    static AttributionService& attribution();
    static StoreService& store();
    static NotificationService& notifications();
    static Vibrator& vibrator();
    static WidgetHost& widgets();
    static LinkOpener& links();
    static Clipboard& clipboard();
    static DeviceInfo& device();
    static DeveloperPanelSettings& developerPanel();

    static ServiceDelay defaultDelay();
    static void set_defaultDelay(ServiceDelay delay);
};

}  // namespace engine
