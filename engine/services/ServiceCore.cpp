#include "engine/services/ServiceCore.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/NotificationService.h"
#include "engine/services/StoreService.h"

namespace engine {

void ServiceLog::Record(std::string op, std::string detail) {
    if (logging) Debug::Log("[" + service_ + "] " + op + (detail.empty() ? "" : " " + detail));
    calls_.push_back({std::move(op), std::move(detail)});
}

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

struct Pending {
    std::uint64_t frame;  // delivered from this frame count on
    double unscaled;      // and from this unscaled time on
    std::function<void()> answer;
};

class ServicesModule;
ServicesModule* g_module = nullptr;

class ServicesModule final : public RuntimeModule {
public:
    ServicesModule() = default;
    ~ServicesModule() override {
        if (g_module == this) g_module = nullptr;
    }

    void Post(ServiceDelay delay, std::function<void()> answer) {
        pending_.push_back({frames_ + static_cast<std::uint64_t>(std::max(1, delay.frames)),
                            unscaled_ + std::max(0.0, delay.seconds), std::move(answer)});
    }

    void Advance(float, float unscaledDeltaTime) override {
        ++frames_;
        unscaled_ += unscaledDeltaTime;
        batch_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].frame <= frames_ && pending_[i].unscaled <= unscaled_ + 1e-9) {
                batch_.push_back(std::move(pending_[i]));
            } else {
                pending_[kept++] = std::move(pending_[i]);
            }
        }
        pending_.resize(kept);
        // Answers posted by these answers go to pending_ and wait for a later frame.
        for (auto& p : batch_) {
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

private:
    std::vector<Pending> batch_;
    std::vector<Pending> pending_;
    std::uint64_t frames_ = 0;
    double unscaled_ = 0;
};

ServicesModule& Module() {
    if (!g_module) {
        auto module = std::make_unique<ServicesModule>();
        g_module = module.get();
        Runtime::current().AdoptModule(std::move(module));
        g_module->links.Install();
    }
    return *g_module;
}

bool ReadSwitch(const nlohmann::ordered_json& log, const char* key, bool fallback) {
    auto it = log.find(key);
    return it != log.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

const nlohmann::ordered_json& Section(const nlohmann::ordered_json& root, const char* key) {
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    auto it = root.find(key);
    return it != root.end() && it->is_object() ? *it : empty;
}

}  // namespace

void ServiceDispatcher::Post(ServiceDelay delay, std::function<void()> answer) {
    Module().Post(delay, std::move(answer));
}

int ServiceDispatcher::PendingCount() { return g_module ? g_module->PendingCount() : 0; }

bool Services::LoadSettings(const std::filesystem::path& path, std::string* error) {
    auto text = Files::ReadAllText(path, error);
    if (!text) return false;
    return LoadSettingsText(*text, error);
}

bool Services::LoadSettingsText(std::string_view json, std::string* error) {
    nlohmann::ordered_json root;
    if (!JsonParse(json, root, error)) return false;
    if (!root.is_object()) {
        if (error) *error = "service settings: the document is not an object";
        return false;
    }
    auto& m = Module();
    try {
        const auto& delay = Section(root, "delay");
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
        const auto& log = Section(root, "log");
        m.ads.log().logging = ReadSwitch(log, "ads", m.ads.log().logging);
        m.analytics.log().logging = ReadSwitch(log, "analytics", m.analytics.log().logging);
        m.attribution.log().logging = ReadSwitch(log, "attribution", m.attribution.log().logging);
        m.store.log().logging = ReadSwitch(log, "store", m.store.log().logging);
        m.notifications.log().logging = ReadSwitch(log, "notifications", m.notifications.log().logging);
        m.vibrator.log().logging = ReadSwitch(log, "vibrator", m.vibrator.log().logging);
        m.widgets.log().logging = ReadSwitch(log, "widgets", m.widgets.log().logging);
        m.links.log().logging = ReadSwitch(log, "links", m.links.log().logging);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = std::string("service settings: ") + e.what();
        return false;
    }
    return true;
}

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
ServiceDelay Services::defaultDelay() { return Module().defaultDelay; }
void Services::set_defaultDelay(ServiceDelay delay) { Module().defaultDelay = delay; }

}  // namespace engine
