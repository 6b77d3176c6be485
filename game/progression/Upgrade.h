#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class GEInvokerSO;
struct GameEvent;
struct UpgradeHolderComponent;

// A model placed under the holder's parent transform of that name while its level is current.
struct UpgradeModelData {
    static constexpr bool zxRegisteredStruct = true;

    std::string parentName;
    // A template; may be empty (the level shows no model there).
    engine::Ref<engine::GameObject> model;
};

// A ladder of levels, each reached by buying `subLevelCount` sub-levels, and what the current
// level does to the game. Level 0 is where every holder starts, so its costs are never charged;
// reaching level L+1 costs Levels()[L+1].costs per sub-level. Map rules compare upgrades by
// identity.
class Upgrade : public engine::Asset {
public:
    static constexpr const char* ARROW = "\u25B6";
    // Left open on purpose: the rest of the description is green.
    static constexpr const char* GREEN_TEXT = "<color=#00A223>";

    struct Level {
        static constexpr bool zxRegisteredStruct = true;

        std::vector<ResCount> costs;
        std::vector<UpgradeModelData> upgradeModels;
    };

    // Save key of the level records and the id sent with analytics.
    std::string id;
    std::string displayName;
    engine::Sprite* icon = nullptr;
    int subLevelCount = 4;
    // Run by most kinds after they applied a level; may be empty.
    GEInvokerSO* onUpgraded = nullptr;

    virtual std::string GetDesc(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent);
    virtual engine::Sprite* GetDynamicIcon(GameEvent* gameEvent);
    // The kind's own levels seen as base records: a new list on every call, in level order.
    virtual std::vector<const Level*> Levels() const = 0;
    // Levels().size() without building the list.
    virtual int LevelCount() const = 0;
    virtual void ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) = 0;

    bool IsAboveLevelMax(int level) const { return level > LevelCount() - 1; }
    // The level record at `level` clamped to the ladder; null for a ladder without levels.
    const Level* LevelAt(int level) const;

protected:
    int ClampLevel(int level) const { return std::clamp(level, 0, std::max(0, LevelCount() - 1)); }
    // Runs `onUpgraded` when it is set.
    void InvokeOnUpgraded(GameEvent* gameEvent) const;
    // The kind's record at a valid index.
    virtual const Level* LevelPointer(int index) const = 0;

    template <class L>
    static std::vector<const Level*> LevelsOf(const std::vector<L>& own) {
        std::vector<const Level*> out;
        out.reserve(own.size());
        for (const L& l : own) out.push_back(&l);
        return out;
    }
    // The kind's record at `level` clamped to the ladder; null without levels.
    template <class L>
    const L* OwnLevelAt(const std::vector<L>& own, int level) const {
        return own.empty() ? nullptr : &own[static_cast<std::size_t>(ClampLevel(level))];
    }
};

// Read by nothing; the designers' list of upgrades.
class UpgradeList : public engine::Asset {
public:
    std::vector<Upgrade*> upgrades;
};

}  // namespace game
