#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/services/ServiceCore.h"

namespace engine {

// App-open and MREC advertisements are not served by the game; the service still reports their
// revenue, so their notifications exist.
enum class AdFormat : std::uint8_t { Banner, Interstitial, Rewarded, AppOpen, MRec };
inline constexpr int kAdFormatCount = 5;
enum class BannerPosition : std::uint8_t { TopCenter, BottomCenter };

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string codeName;  // the error code's name, e.g. "NoFill"
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What the service reports when it has started. The consent-flow user geography: 0 not
// determined, 1 GDPR region, 2 elsewhere.
struct AdConfiguration {
    int consentFlowUserGeography = 0;
};

// The notifications of one format; each receives the unit identifier first.
struct AdEvents {
    Delegate<void(const std::string&, const AdInfo&)> loaded;
    Delegate<void(const std::string&, const AdError&)> loadFailed;
    Delegate<void(const std::string&, const AdInfo&)> displayed;
    Delegate<void(const std::string&, const AdError&, const AdInfo&)> displayFailed;
    Delegate<void(const std::string&, const AdInfo&)> clicked;
    Delegate<void(const std::string&, const AdInfo&)> hidden;
    Delegate<void(const std::string&, const AdInfo&)> revenuePaid;
    Delegate<void(const std::string&, const AdReward&, const AdInfo&)> receivedReward;  // rewarded only
    Delegate<void(const std::string&, const AdInfo&)> expanded;                         // banner only
    Delegate<void(const std::string&, const AdInfo&)> collapsed;                        // banner only
};

// How the stand-in answers a format: whether a load fills (else it fails with `error`), whether a
// show fails, whether a rewarded ad is watched to its reward, whether the player clicks it, the
// revenue of each paid impression, and how long an ad is on screen.
struct AdBehaviour {
    bool fill = true;
    AdError error{204, "NoFill", "No fill", 0, "", "No ad to show"};
    bool displayFails = false;
    bool rewards = true;
    bool clicks = false;
    double revenue = 0.001;
    std::string network = "LocalNetwork";
    AdReward reward{"reward", 1};
    double watchSeconds = 0;
};

// Stand-in for an advertisement mediation client. Answers follow the real client's order:
//   Initialize             -> initialized(configuration), again for every later call
//   Load* / CreateBanner   -> loaded, or loadFailed
//   Show* (ready)          -> displayed, revenuePaid, [clicked], then after the watch time
//                             [receivedReward] (rewarded, when it rewards), hidden;
//                             or displayFailed when the show fails
//   Show* (nothing loaded) -> displayFailed
// A shown ad is used up: the format is not ready until loaded again.
class AdService {
public:
    AdService();

    Delegate<void(const AdConfiguration&)> initialized;

    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // Full-screen ads that reached the screen (a failed show does not count).
    int shownCount() const { return shown_; }
    const AdConfiguration& configuration() const { return configuration_; }
    AdConfiguration& mutableConfiguration() { return configuration_; }
    // The unit identifier of a format, from the settings file (empty when not configured).
    const std::string& unitId(AdFormat format) const;
    bool IsTablet() const { return tablet_; }

    AdEvents& events(AdFormat format) { return events_[static_cast<int>(format)]; }
    AdBehaviour& behaviour(AdFormat format) { return behaviour_[static_cast<int>(format)]; }

    void CreateBanner(const std::string& unitId, BannerPosition position);
    void SetBannerWidth(const std::string& unitId, float width);
    void SetBannerBackgroundColor(const std::string& unitId, Color color);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    bool IsBannerShowing(const std::string& unitId) const;

    void LoadInterstitial(const std::string& unitId) { Load(AdFormat::Interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const { return IsReady(unitId); }
    void ShowInterstitial(const std::string& unitId, const std::string& placement = {}) {
        Show(AdFormat::Interstitial, unitId, placement);
    }
    void LoadRewarded(const std::string& unitId) { Load(AdFormat::Rewarded, unitId); }
    bool IsRewardedReady(const std::string& unitId) const { return IsReady(unitId); }
    void ShowRewarded(const std::string& unitId, const std::string& placement = {}) {
        Show(AdFormat::Rewarded, unitId, placement);
    }

    // The privacy-consent flow for a user who has already been asked; completion gets an error or
    // null. The stand-in completes without error unless `consentFlowFails`.
    void ShowConsentFlowForExistingUser(std::function<void(const AdError*)> completion);
    bool consentFlowFails = false;

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    struct Unit {
        AdFormat format = AdFormat::Banner;
        bool loaded = false;
        bool loading = false;
        bool visible = false;
        bool created = false;
    };

    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement);
    AdInfo Info(AdFormat format, const std::string& unitId, const std::string& placement) const;
    static const char* Name(AdFormat format);

    ServiceLog log_{"Ads"};
    bool initialized_ = false;
    bool initializing_ = false;
    bool tablet_ = false;
    int shown_ = 0;
    AdConfiguration configuration_{2};
    std::string units_[kAdFormatCount];
    AdEvents events_[kAdFormatCount];
    AdBehaviour behaviour_[kAdFormatCount];
    std::map<std::string, Unit> state_;
};

}  // namespace engine
