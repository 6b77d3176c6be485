/*
 * Records vibration, widget and link requests and applies device settings from JSON. Requests are
 * logged even when the device lacks the feature; the lists of accepted requests grow only when it
 * is present. LinkOpener and DeviceInfo also change state held by Application, which reaches
 * beyond their own objects.
 */
#include "engine/services/DeviceServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/CultureNumber.h"
#include "engine/runtime/Application.h"

namespace engine {
namespace {

// Puts the comma before each element but the first: {0, 200} gives "0,200", and an empty list
// gives an empty text.
std::string Join(const std::vector<std::int64_t>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

}  // namespace

void Vibrator::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("present")) present = s.at("present").get<bool>();
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    log_.Record("Vibrate", std::to_string(milliseconds));
    // Stored in the same shape as a pattern, so Vibrate(50) is kept as {0, 50} with no amplitudes
    // and repeat -1.
    if (present) vibrations_.push_back({{0, milliseconds}, {}, -1});
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    log_.Record("VibratePattern", Join(pattern) + " repeat " + std::to_string(repeat));
    if (present) vibrations_.push_back({pattern, {}, repeat});
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
    // Widened to 64 bits because Join takes only that element type.
    std::vector<std::int64_t> amps(amplitudes.begin(), amplitudes.end());
    log_.Record("VibrateWaveform", Join(pattern) + " amplitudes " + Join(amps) + " repeat " + std::to_string(repeat));
    if (present) vibrations_.push_back({pattern, amplitudes, repeat});
}

// Leaves the recorded vibrations in place.
void Vibrator::Cancel() { log_.Record("Cancel"); }

void WidgetHost::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("pinSupported")) pinSupported = s.at("pinSupported").get<bool>();
    // Replaces the list of each provider named here; providers not named keep theirs.
    if (s.contains("placed"))
        for (const auto& [provider, ids] : s.at("placed").items()) placed[provider] = ids.get<std::vector<int>>();
}

// An accepted pin is only remembered: placed is not changed, so GetWidgetIds does not list a new
// widget afterwards.
bool WidgetHost::RequestPin(const std::string& providerClass) {
    log_.Record("RequestPin", providerClass);
    if (!pinSupported) return false;
    pins_.push_back(providerClass);
    return true;
}

std::vector<int> WidgetHost::GetWidgetIds(const std::string& providerClass) const {
    auto it = placed.find(providerClass);
    return it == placed.end() ? std::vector<int>{} : it->second;
}

void WidgetHost::SendBroadcast(const WidgetBroadcast& b) {
    std::vector<std::int64_t> ids(b.widgetIds.begin(), b.widgetIds.end());
    log_.Record("SendBroadcast", b.providerClass + " " + b.action + " [" + Join(ids) + "]");
    broadcasts_.push_back(b);
}

LinkOpener::~LinkOpener() {
    // The installed handler captures this object, so it must not stay behind once the object is
    // gone.
    if (installed_) Application::urlOpener() = nullptr;
}

void LinkOpener::Install() {
    installed_ = true;
    // Takes the place of the handler set before, if there was one.
    Application::urlOpener() = [this](const std::string& url) {
        log_.Record("OpenURL", url);
        links_.push_back(url);
    };
}

void DeviceInfo::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("apiLevel")) apiLevel = s.at("apiLevel").get<int>();
    if (s.contains("tablet")) tablet = s.at("tablet").get<bool>();
    if (s.contains("reachability")) reachability = static_cast<NetworkReachability>(s.at("reachability").get<int>());
    // SetDevice takes all three values together, so the current model and language are passed back
    // in to keep them.
    if (s.contains("operatingSystem"))
        Application::SetDevice(Application::deviceModel(), s.at("operatingSystem").get<std::string>(),
                               Application::systemLanguage());
    if (s.contains("culture")) {
        culture = s.at("culture").get<std::string>();
        SetCurrentCulture(CultureForTag(culture));
    }
    if (s.contains("systemLanguage"))
        Application::SetDevice(Application::deviceModel(), Application::operatingSystem(),
                               s.at("systemLanguage").get<std::string>());
}

}  // namespace engine
