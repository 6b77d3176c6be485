#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/world/maps/MapRules.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class MapGroup;
class QuestList;
class ResItem;
class Upgrade;

// One map: a scene loaded additively beside the base scene, with its rules.
class Map : public engine::Asset {
public:
    std::string id;
    // Empty for a groupless map.
    game::MapGroup* mapGroup = nullptr;
    std::string sceneName;
    game::QuestList* questList = nullptr;
    game::ResItem* resItemDiamond = nullptr;
    game::ResItem* resItemBattery = nullptr;
    // Machine product prices are valued in it and customers pay with it.
    game::ResItem* resItemMoney = nullptr;
    int maxProgress = 2500;
    game::MapRules* mapRules = nullptr;
    // Looked up before the rules of `mapRules`.
    std::vector<game::MapRules::UpgradeRule> overrideUpgradeRules;
    engine::AudioClip* bgm = nullptr;
    engine::Ref<engine::ParticleSystem> camEnvironmentVFX;
    // Copy the map scene's lighting onto the base scene once the map is set up.
    bool useLightingSettings = true;

    const std::string& ID() const { return id; }
    game::MapGroup* MapGroup() const { return mapGroup; }
    const std::string& SceneName() const { return sceneName; }
    game::QuestList* QuestList() const { return questList; }
    game::ResItem* ResItemDiamond() const { return resItemDiamond; }
    game::ResItem* ResItemBattery() const { return resItemBattery; }
    game::ResItem* ResItemMoney() const { return resItemMoney; }
    int MaxProgress() const { return maxProgress; }
    game::MapRules* MapRules() const { return mapRules; }
    engine::AudioClip* BGM() const { return bgm; }
    engine::ParticleSystem* CamEnvironmentVFX() const { return camEnvironmentVFX.get(); }
    bool UseLightingSettings() const { return useLightingSettings; }
    // The group's id, or the map's own id for a groupless map.
    const std::string& GroupID() const;

    bool IsUpgradeAboveMax(const Upgrade* upgrade, int level) const;
    // -1 reads as 0; 0 without a rule.
    int GetUpgradeMinLevel(const Upgrade* upgrade) const;
    // 1 without a rule.
    float GetUpgradePriceMultiplier(const Upgrade* upgrade) const;

private:
    const game::MapRules::UpgradeRule* FindUpgradeRule(const Upgrade* upgrade) const;
};

}  // namespace game
