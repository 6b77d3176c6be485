#pragma once
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/services/AnalyticsService.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/services/ErrorLogForwarder.h"

namespace engine {
struct PurchaseOrder;
}

namespace game {

class Entity;
struct ByteBrewBridgeComponent;

// Builds every analytics event, forwards the game's error lines (see ErrorLogForwarder), reports
// store purchases, and answers the remote values. Works on the first ByteBrewBridgeComponent set
// up (or the one on the bridge script's object at the start of the game).
class ByteBrewBridgeSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float TRY_SETUP_BRIDGE_COOLDOWN_DURATION = 3.0f;
    static constexpr const char* REWARD_ID_UPGRADE = "Upgrade";
    static constexpr const char* REWARD_ID_BUFF = "Buff";
    static constexpr const char* REWARD_ID_BUFF_PROMO = "BuffPromo";
    static constexpr const char* REWARD_ID_TREASURE_SKIP = "Treasure_Skip";
    static constexpr const char* REWARD_ID_REFUEL = "Refuel";
    static constexpr const char* CONFIG_INTERSTITIAL_INTERVAL = "interstitial_interval";
    static constexpr const char* CONFIG_INTERSTITIAL_1ST_DELAY = "interstitial_1st_delay";

    ByteBrewBridgeComponent* component = nullptr;
    bool isBridgeSetupped = false;
    float trySetupBridgeCooldown = TRY_SETUP_BRIDGE_COOLDOWN_DURATION;
    ErrorLogForwarder errorLogs;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    void SendEventLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void TrackIAP(const engine::PurchaseOrder& order);

private:
    void OnSetupEntity(Entity* entity);
    void Bind(ByteBrewBridgeComponent* record);
    void TrySetupBridge();
    void SendEvent(const char* name, engine::EventParameters parameters);
    std::string MapGroupID() const;
    std::string PlayTime() const;

    void MapCleared(std::string id, int clearCount);
    void GameOver();
    void Stuck();
    void QuestCleared(std::string id);
    void Upgraded(std::string id, int level);
    void PlayerDied();
    void HealthDied(std::string id);
    void Reward(std::string id, std::string desc);
    void RewardReceived(std::string id, std::string desc);
    void Interstitial();
    void InterstitialReceived();
    void Progress(int progress);
    void DebugInGameUI();
    void CollectionUpgraded(std::string id, int level);
    void ContactSupport(std::string reportUserId, std::string reportTimestamp);
    bool IsInitialized() const;
    bool IsConfigReady() const;
    std::string GetConfig(std::string key, std::string defaultValue) const;

    SaveData* saveData_ = nullptr;
    engine::DelegateToken logToken_{};
    bool listeningToLog_ = false;
    // An error logged while an event is being sent must not be forwarded from inside that send.
    bool sending_ = false;
    bool reportedMissingRecord_ = false;
    // The configuration action outlives a reload of the systems; it checks this first.
    std::shared_ptr<ByteBrewBridgeSystem*> self_ = std::make_shared<ByteBrewBridgeSystem*>(this);
};

}  // namespace game
