/*
 * Keeps one set of simulated outside services for the current runtime, delivers their delayed
 * answers and configures them from JSON. The services, the answer queue and the default delay live
 * in a module that is created on first use, handed to the Runtime and reached through one global
 * pointer. Posted answers wait in that module until its per-frame Advance finds them due. Settings
 * text is parsed, checked as a whole and only then applied, so the checks must accept nothing that
 * the apply steps cannot read.
 */
#include "engine/services/ServiceCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SystemLanguage.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/NotificationService.h"
#include "engine/services/StoreService.h"

namespace engine {

// The message is built first because op and detail are moved into the record afterwards. Calls are
// recorded even with logging off; an empty detail adds no trailing space, as in "[Notifications]
// CancelAll".
void ServiceLog::Record(std::string op, std::string detail) {
    if (logging) Debug::Log("[" + service_ + "] " + op + (detail.empty() ? "" : " " + detail));
    calls_.push_back({std::move(op), std::move(detail)});
}

// Compares the whole name: counting "Cancel" leaves out "CancelAll".
int ServiceLog::Count(std::string_view op) const {
    int n = 0;
    for (const auto& c : calls_) n += c.op == op ? 1 : 0;
    return n;
}

std::vector<std::string> ServiceLog::Details(std::string_view op) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c.detail);
    return out;
}

namespace {

// Both limits have to be reached. They are absolute values on the module's own counters, computed
// when the answer is posted.
struct Pending {
    std::uint64_t frame;  // delivered from this frame count on
    double unscaled;      // and from this unscaled time on
    std::function<void()> answer;
};

class ServicesModule;
// Not owning: the Runtime that adopted the module holds it, and the module's destructor resets
// this to null.
ServicesModule* g_module = nullptr;

class ServicesModule final : public RuntimeModule {
public:
    ServicesModule() = default;
    ~ServicesModule() override {
        // Clears the pointer only if it still names this module, so the end of one module cannot
        // detach another. The next use then creates a fresh set of services.
        if (g_module == this) g_module = nullptr;
    }

    // Smaller delays are raised to one frame and zero seconds, so an answer never runs inside the
    // call that posted it. With frames_ at 10, a delay of 0 frames gives frame 11 and a delay of 3
    // gives 13.
    void Post(ServiceDelay delay, std::function<void()> answer) {
        pending_.push_back({frames_ + static_cast<std::uint64_t>(std::max(1, delay.frames)),
                            unscaled_ + std::max(0.0, delay.seconds), std::move(answer)});
    }

    // Due answers are moved out of the queue before the first one runs, because an answer may call
    // Post and grow pending_. They run in posting order, but a shorter delay overtakes a longer
    // one: of two posted at frame 10 with delays of 3 and 1, the second runs at 11 and the first
    // at 13.
    void Advance(float, float unscaledDeltaTime) override {
        ++frames_;
        unscaled_ += unscaledDeltaTime;
        batch_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            // An answer with 0.5 seconds posted at 2.0 is due at 2.5, so with frames of 0.25
            // seconds it runs on the second one. The small tolerance keeps rounding in the summed
            // frame times from costing another frame.
            if (pending_[i].frame <= frames_ && pending_[i].unscaled <= unscaled_ + 1e-9) {
                batch_.push_back(std::move(pending_[i]));
            } else {
                pending_[kept++] = std::move(pending_[i]);
            }
        }
        pending_.resize(kept);
        // Answers posted by these answers go to pending_ and wait for a later frame.
        for (auto& p : batch_) {
            // A standard exception from one answer is logged and the rest of the batch still runs.
            try {
                p.answer();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        batch_.clear();
    }

    int PendingCount() const { return static_cast<int>(pending_.size()); }

    ServiceDelay defaultDelay;
    AdService ads;
    AnalyticsService analytics;
    AttributionService attribution;
    StoreService store;
    NotificationService notifications;
    Vibrator vibrator;
    WidgetHost widgets;
    LinkOpener links;
    Clipboard clipboard;
    DeviceInfo device;
    DeveloperPanelSettings developerPanel;

private:
    std::vector<Pending> batch_;
    // Declared after the services and hence destroyed before them: answers still waiting at the
    // end are discarded without being run, while the services they capture still exist.
    std::vector<Pending> pending_;
    std::uint64_t frames_ = 0;
    double unscaled_ = 0;
};

// The first use needs a current Runtime to adopt the module. The raw pointer is taken before the
// move empties the unique_ptr, and links are installed last, so that a call back into Module()
// from there finds this instance.
ServicesModule& Module() {
    if (!g_module) {
        auto module = std::make_unique<ServicesModule>();
        g_module = module.get();
        Runtime::current().AdoptModule(std::move(module));
        g_module->links.Install();
    }
    return *g_module;
}

// A missing or non-boolean member yields the fallback. Callers pass the switch's present value, so
// a file that names only "ads" leaves the other seven switches as they were.
bool ReadSwitch(const nlohmann::ordered_json& log, const char* key, bool fallback) {
    auto it = log.find(key);
    return it != log.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Returns a reference into root, which has to outlive it, or to a shared empty object, so that
// callers can look up members without asking whether the section exists.
const nlohmann::ordered_json& Section(const nlohmann::ordered_json& root, const char* key) {
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    auto it = root.find(key);
    return it != root.end() && it->is_object() ? *it : empty;
}

// The settings document checked whole before anything is applied, so that a bad file changes
// nothing and its message names the JSON path and what was expected there.
class SettingsCheck {
public:
    using Json = nlohmann::ordered_json;

    [[noreturn]] static void Fail(const std::string& path, std::string_view expected, const Json& got) {
        throw std::invalid_argument(path + ": expected " + std::string(expected) + ", got " + got.type_name() + " " +
                                    JsonPreview(got));
    }

    // An object with only the given members, each checked by its function.
    template <class F>
    static void Members(const Json& j, const std::string& path, std::initializer_list<std::string_view> known, F&& each) {
        // Absent members are accepted, which makes them optional; unknown ones are refused, so
        // that a misspelt name is reported. "frame" inside "delay" gives "$.delay.frame: expected
        // one of frames, seconds".
        if (!j.is_object()) Fail(path, "an object", j);
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string child = path + "." + it.key();
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
                std::string list;
                for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
                throw std::invalid_argument(child + ": expected one of " + list);
            }
            each(it.key(), it.value(), child);
        }
    }
    static void Bool(const Json& j, const std::string& path) {
        if (!j.is_boolean()) Fail(path, "a boolean", j);
    }
    static void String(const Json& j, const std::string& path) {
        if (!j.is_string()) Fail(path, "a string", j);
    }
    // Both bounds are inclusive, and max must not be negative because it is cast to unsigned. A
    // number written with a fraction, such as 3.0, is refused.
    static void Int(const Json& j, const std::string& path, std::int64_t min, std::int64_t max) {
        const std::string range = fmt::format("an integer from {} to {}", min, max);
        // Tested first because is_number_integer is also true for unsigned values, and one above
        // the signed range would not survive being read as signed. The min > 0 guard keeps a
        // negative min from becoming a huge unsigned bound. With the range 1 to 10000000, 0 fails
        // the lower test here, while -5 is stored as signed and fails in the next branch.
        if (j.is_number_unsigned()) {
            // Non-negative numbers read as unsigned; the lower bound still holds for them.
            const std::uint64_t u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max) || (min > 0 && u < static_cast<std::uint64_t>(min)))
                Fail(path, range, j);
        } else if (j.is_number_integer()) {
            if (j.get<std::int64_t>() < min || j.get<std::int64_t>() > max) Fail(path, range, j);
        } else {
            Fail(path, range, j);
        }
    }
    static void Number(const Json& j, const std::string& path, double min) {
        // The finite test is needed beside the lower bound: NaN < min is false, and positive
        // infinity lies above it.
        if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < min)
            Fail(path, min == 0 ? "a finite number of 0 or more" : "a finite number", j);
    }
    // The comparison is exact, including case. The list appears in the message as "granted",
    // "denied", "ask".
    static void Choice(const Json& j, const std::string& path, std::initializer_list<std::string_view> choices) {
        std::string list;
        for (auto c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
        if (!j.is_string() || std::find(choices.begin(), choices.end(), j.get_ref<const std::string&>()) == choices.end())
            Fail(path, "one of " + list, j);
    }

    static void Language(const Json& j, const std::string& path) {
        SystemLanguage language{};
        if (!j.is_string() || !TryParseSystemLanguage(j.get_ref<const std::string&>(), language))
            Fail(path, "a system language name such as \"English\"", j);
    }

    // The name lists and the if chains belong together: Members lets only listed names through, so
    // a closing else stands for whatever the earlier branches did not take. A name added to the
    // top list without its own branch would be checked as "device".
    static void Document(const Json& root) {
        constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
        constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
        Members(root, "$", {"log", "delay", "ads", "analytics", "attribution", "store", "notifications", "vibrator",
                            "widgets", "device", "support", "developerPanel"},
                [&](const std::string& key, const Json& v, const std::string& path) {
            if (key == "log") {
                Members(v, path, {"ads", "analytics", "attribution", "store", "notifications", "vibrator", "widgets", "links"},
                        [](const std::string&, const Json& b, const std::string& p) { Bool(b, p); });
            } else if (key == "delay") {
                Members(v, path, {"frames", "seconds"}, [&](const std::string& k, const Json& x, const std::string& p) {
                    if (k == "frames") Int(x, p, 0, kIntMax);
                    else Number(x, p, 0);
                });
            } else if (key == "ads") {
                Ads(v, path);
            } else if (key == "analytics") {
                Members(v, path, {"remoteConfig", "remoteConfigFails", "remoteConfigDelayFrames"},
                        [&](const std::string& k, const Json& x, const std::string& p) {
                    // Its values are any JSON; the service keeps them as text.
                    if (k == "remoteConfig" && !x.is_object()) Fail(p, "an object", x);
                    if (k == "remoteConfigFails") Bool(x, p);
                    if (k == "remoteConfigDelayFrames") Int(x, p, 0, kIntMax);
                });
            } else if (key == "attribution") {
                Members(v, path, {"sdkKey"}, [](const std::string&, const Json& x, const std::string& p) { String(x, p); });
            } else if (key == "store") {
                Store(v, path);
            } else if (key == "developerPanel") {
                Members(v, path, {"enabled", "salt", "iterations", "digest"},
                        [&](const std::string& k, const Json& x, const std::string& p) {
                    if (k == "enabled") return Bool(x, p);
                    if (k == "salt") return String(x, p);
                    if (k == "iterations") return Int(x, p, 1, 10'000'000);
                    // 64 digits are the 32 bytes of a SHA-256 digest. Upper-case digits and an
                    // empty text are refused; to have no digest, leave the member out.
                    const bool hex = x.is_string() && x.get_ref<const std::string&>().size() == 64 &&
                                     std::all_of(x.get_ref<const std::string&>().begin(),
                                                 x.get_ref<const std::string&>().end(), [](char c) {
                                                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                                                 });
                    if (!hex) Fail(p, "64 lower-case hexadecimal digits", x);
                });
            } else if (key == "notifications") {
                Members(v, path, {"permission", "grantOnRequest"}, [](const std::string& k, const Json& x, const std::string& p) {
                    // These are the words NotificationService::Apply compares; any other would
                    // count there as not granted.
                    if (k == "permission") Choice(x, p, {"granted", "denied", "ask"});
                    else Bool(x, p);
                });
            } else if (key == "vibrator") {
                Members(v, path, {"present"}, [](const std::string&, const Json& x, const std::string& p) { Bool(x, p); });
            } else if (key == "widgets") {
                Members(v, path, {"pinSupported", "placed"}, [&](const std::string& k, const Json& x, const std::string& p) {
                    if (k == "pinSupported") return Bool(x, p);
                    if (!x.is_object()) Fail(p, "an object", x);
                    // Provider class names are free, so the fixed list of Members does not fit. An
                    // error still names the entry, as in "$.widgets.placed.Name[0]".
                    for (auto it = x.begin(); it != x.end(); ++it) {
                        const std::string ids = p + "." + it.key();
                        if (!it.value().is_array()) Fail(ids, "an array of widget ids", it.value());
                        for (std::size_t i = 0; i < it.value().size(); ++i)
                            Int(it.value()[i], ids + fmt::format("[{}]", i), kIntMin, kIntMax);
                    }
                });
            } else if (key == "support") {
                Members(v, path, {"mailAddress"}, [](const std::string&, const Json& x, const std::string& p) {
                    String(x, p);
                    // Only the mailbox itself: the link's fields are the mail helper's to add.
                    const auto& a = x.get_ref<const std::string&>();
                    // Refusing ':' also refuses a full "mailto:" link, and an empty text fails for
                    // want of '@'.
                    if (a.find_first_of("?&#%:/ \t\r\n") != std::string::npos || a.find('@') == std::string::npos)
                        Fail(p, "a mail address (name@domain)", x);
                });
            } else {
                // Only "device" is left here. Its last branch is reachability, limited to the
                // values 0 to 2 of NetworkReachability.
                Members(v, path, {"apiLevel", "tablet", "reachability", "operatingSystem", "culture", "systemLanguage"},
                        [&](const std::string& k, const Json& x, const std::string& p) {
                    if (k == "apiLevel") Int(x, p, 0, kIntMax);
                    else if (k == "tablet") Bool(x, p);
                    else if (k == "operatingSystem" || k == "culture") String(x, p);
                    else if (k == "systemLanguage") Language(x, p);
                    else Int(x, p, 0, 2);
                });
            }
        });
    }

    // The three placement names occur twice: under "units" with text identifiers, and directly
    // under "ads" as objects that share one set of behaviour members. The early returns leave only
    // the latter for the last call.
    static void Ads(const Json& v, const std::string& path) {
        constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
        constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
        Members(v, path, {"sdkKey", "units", "consentGeography", "tablet", "banner", "interstitial", "rewarded"},
                [&](const std::string& k, const Json& x, const std::string& p) {
            if (k == "sdkKey") return String(x, p);
            if (k == "units")
                return Members(x, p, {"banner", "interstitial", "rewarded"},
                               [](const std::string&, const Json& u, const std::string& up) { String(u, up); });
            if (k == "consentGeography") return Int(x, p, 0, 2);
            if (k == "tablet") return Bool(x, p);
            Members(x, p, {"fill", "errorCode", "errorName", "errorMessage", "displayFails", "rewards", "clicks", "revenue",
                           "network", "rewardLabel", "rewardAmount", "watchSeconds"},
                    [&](const std::string& bk, const Json& b, const std::string& bp) {
                if (bk == "fill" || bk == "displayFails" || bk == "rewards" || bk == "clicks") Bool(b, bp);
                else if (bk == "errorCode") Int(b, bp, kIntMin, kIntMax);
                else if (bk == "rewardAmount") Int(b, bp, 0, kIntMax);
                else if (bk == "revenue" || bk == "watchSeconds") Number(b, bp, 0);
                else String(b, bp);
            });
        });
    }

    static void Store(const Json& v, const std::string& path) {
        Members(v, path, {"storeName", "failInitialize", "verificationKey", "products"},
                [](const std::string& k, const Json& x, const std::string& p) {
            if (k == "storeName" || k == "verificationKey") return String(x, p);
            if (k == "failInitialize") return Bool(x, p);
            if (!x.is_array()) Fail(p, "an array of products", x);
            for (std::size_t i = 0; i < x.size(); ++i) {
                const std::string pp = p + fmt::format("[{}]", i);
                // Members demands no member, so the one a product cannot do without is tested
                // here; that it is text is checked below.
                if (!x[i].is_object() || !x[i].contains("id")) Fail(pp, "a product with an \"id\"", x[i]);
                Members(x[i], pp, {"id", "type", "price", "priceString", "currency", "outcome"},
                        [](const std::string& pk, const Json& f, const std::string& fp) {
                    if (pk == "type") Choice(f, fp, {"consumable", "nonConsumable"});
                    else if (pk == "outcome") Choice(f, fp, {"complete", "cancel", "fail"});
                    else if (pk == "price") Number(f, fp, 0);
                    else String(f, fp);
                });
            }
        });
    }
};

}  // namespace

void ServiceDispatcher::Post(ServiceDelay delay, std::function<void()> answer) {
    Module().Post(delay, std::move(answer));
}

// Asking creates nothing: without a module the count is 0. Answers of the batch being delivered
// have left the queue and are not counted.
int ServiceDispatcher::PendingCount() { return g_module ? g_module->PendingCount() : 0; }

// A refused text gets the file path in front of its message, as in "services.json: service
// settings: $.ads: expected an object, got ...". A read failure keeps the message from
// ReadAllText.
bool Services::LoadSettings(const std::filesystem::path& path, std::string* error) {
    auto text = Files::ReadAllText(path, error);
    if (!text) return false;
    if (LoadSettingsText(*text, error)) return true;
    if (error) *error = path.string() + ": " + *error;
    return false;
}

std::filesystem::path Services::SettingsFile(const std::filesystem::path& contentRoot) {
    std::filesystem::path own = PersistentData::path() / "services.json";
    std::error_code ec;
    // This overload does not throw: a location that cannot be examined counts as having no file.
    // The content's path is returned untested, and LoadSettings reports it if it cannot be read.
    return std::filesystem::exists(own, ec) ? own : contentRoot / "services.json";
}

// Module() is called only after the check, so a refused text does not even create the services.
// Delay, support, panel and log members that are absent keep their values, so a second text adds
// to the first.
bool Services::LoadSettingsText(std::string_view json, std::string* error) {
    nlohmann::ordered_json root;
    if (!JsonParse(json, root, error)) {
        if (error) *error = "service settings: not valid JSON: " + *error;
        return false;
    }
    // Only std::invalid_argument is caught, which the checks throw themselves. The JSON library's
    // type errors are another class and would pass by, so a check has to test a value's type
    // before reading it.
    try {
        SettingsCheck::Document(root);
    } catch (const std::invalid_argument& e) {
        if (error) *error = std::string("service settings: ") + e.what();
        return false;
    }
    auto& m = Module();
    try {
        const auto& delay = Section(root, "delay");
        // The check limited frames to the range of int, so this conversion loses nothing.
        if (delay.contains("frames")) m.defaultDelay.frames = delay.at("frames").get<int>();
        if (delay.contains("seconds")) m.defaultDelay.seconds = delay.at("seconds").get<double>();
        m.ads.Apply(Section(root, "ads"));
        m.analytics.Apply(Section(root, "analytics"));
        m.attribution.Apply(Section(root, "attribution"));
        m.store.Apply(Section(root, "store"));
        m.notifications.Apply(Section(root, "notifications"));
        m.vibrator.Apply(Section(root, "vibrator"));
        m.widgets.Apply(Section(root, "widgets"));
        m.device.Apply(Section(root, "device"));
        if (const auto& support = Section(root, "support"); support.contains("mailAddress"))
            m.links.supportMailAddress = support.at("mailAddress").get<std::string>();
        // A section that names only "enabled" keeps the salt, iterations and digest set earlier.
        const auto& panel = Section(root, "developerPanel");
        if (panel.contains("enabled")) m.developerPanel.enabled = panel.at("enabled").get<bool>();
        if (panel.contains("salt")) m.developerPanel.salt = panel.at("salt").get<std::string>();
        if (panel.contains("iterations")) m.developerPanel.iterations = panel.at("iterations").get<int>();
        if (panel.contains("digest")) m.developerPanel.digest = panel.at("digest").get<std::string>();
        // These keys repeat the list checked under "log" in Document; a new service needs its name
        // in both.
        const auto& log = Section(root, "log");
        m.ads.log().logging = ReadSwitch(log, "ads", m.ads.log().logging);
        m.analytics.log().logging = ReadSwitch(log, "analytics", m.analytics.log().logging);
        m.attribution.log().logging = ReadSwitch(log, "attribution", m.attribution.log().logging);
        m.store.log().logging = ReadSwitch(log, "store", m.store.log().logging);
        m.notifications.log().logging = ReadSwitch(log, "notifications", m.notifications.log().logging);
        m.vibrator.log().logging = ReadSwitch(log, "vibrator", m.vibrator.log().logging);
        m.widgets.log().logging = ReadSwitch(log, "widgets", m.widgets.log().logging);
        m.links.log().logging = ReadSwitch(log, "links", m.links.log().logging);
    } catch (const std::exception& e) {
        // Not reached for a checked document; kept so that a gap in the check is a message.
        if (error) *error = std::string("service settings: ") + e.what();
        return false;
    }
    return true;
}

// Any of these accessors may be the first use and then creates all the services together. The
// references are valid until the module ends with its Runtime, so fetch them again for a new one.
AdService& Services::ads() { return Module().ads; }
AnalyticsService& Services::analytics() { return Module().analytics; }
AttributionService& Services::attribution() { return Module().attribution; }
StoreService& Services::store() { return Module().store; }
NotificationService& Services::notifications() { return Module().notifications; }
Vibrator& Services::vibrator() { return Module().vibrator; }
WidgetHost& Services::widgets() { return Module().widgets; }
LinkOpener& Services::links() { return Module().links; }
Clipboard& Services::clipboard() { return Module().clipboard; }
DeviceInfo& Services::device() { return Module().device; }
DeveloperPanelSettings& Services::developerPanel() { return Module().developerPanel; }
ServiceDelay Services::defaultDelay() { return Module().defaultDelay; }
// Affects answers posted from now on; the due times of waiting ones were fixed when they were
// posted.
void Services::set_defaultDelay(ServiceDelay delay) { Module().defaultDelay = delay; }

}  // namespace engine
