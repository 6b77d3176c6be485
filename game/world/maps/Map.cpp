/*
 * Answers upgrade questions for a map from its own override rules and its shared rule set. The
 * public queries go through FindUpgradeRule and fall back to neutral values when no rule matches.
 */
#include "game/world/maps/Map.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/progression/QuestList.h"
#include "game/progression/Upgrade.h"
#include "game/resources/ResItem.h"
#include "game/world/maps/MapGroup.h"

namespace game {

const std::string& Map::GroupID() const { return mapGroup ? mapGroup->id : id; }

// The first match wins and is used whole, not merged: an override with minLevel -1 gives a minimum
// of 0 even if the shared rule says 3.
const game::MapRules::UpgradeRule* Map::FindUpgradeRule(const Upgrade* upgrade) const {
    for (const auto& rule : overrideUpgradeRules)
        if (rule.upgrade == upgrade) return &rule;
    if (mapRules)
        for (const auto& rule : mapRules->upgradeRules)
            if (rule.upgrade == upgrade) return &rule;
    return nullptr;
}

// A maximum of -1 means no limit. The maximum itself is still allowed: with maxLevel 5, level 5
// gives false and level 6 gives true.
bool Map::IsUpgradeAboveMax(const Upgrade* upgrade, int level) const {
    const game::MapRules::UpgradeRule* rule = FindUpgradeRule(upgrade);
    return rule && rule->maxLevel != -1 && level > rule->maxLevel;
}

int Map::GetUpgradeMinLevel(const Upgrade* upgrade) const {
    const game::MapRules::UpgradeRule* rule = FindUpgradeRule(upgrade);
    if (!rule || rule->minLevel == -1) return 0;
    return rule->minLevel;
}

float Map::GetUpgradePriceMultiplier(const Upgrade* upgrade) const {
    const game::MapRules::UpgradeRule* rule = FindUpgradeRule(upgrade);
    return rule ? rule->priceMultiplier : 1.0f;
}

ZX_REGISTER(Map, ZX_BASES(engine::Asset), id, mapGroup, sceneName, questList, resItemDiamond, resItemBattery,
            resItemMoney, maxProgress, mapRules, overrideUpgradeRules, bgm, camEnvironmentVFX, useLightingSettings);
ZX_NON_NEGATIVE(Map, maxProgress);
ZX_UNIQUE_ID(Map, id);

}  // namespace game
