#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
}

namespace game {

// What the card detail panel shows; built by the collection screen.
struct CollectionDetailShowParams {
    engine::Color HeaderColor = engine::Color::white();
    engine::Sprite* CardSprite = nullptr;
    std::string Rarity;
    int Level = 0;
    std::string CollectionName;
    engine::Sprite* Icon = nullptr;
    std::string AbilityTitle;
    std::string AbilityDescription;
    std::string CollectionDescription;
};

// The ability button: hidden without one, "GET" when usable, a countdown while cooling down.
struct CollectionDetailAbilityParams {
    virtual ~CollectionDetailAbilityParams() = default;
    std::string Text;
};

struct CollectionDetailAbilityParamsAsActive : CollectionDetailAbilityParams {
    engine::Sprite* RewardIcon = nullptr;
    std::function<void()> OnAbilityButtonClicked;
};

struct CollectionDetailAbilityParamsAsNotActive : CollectionDetailAbilityParams {
    explicit CollectionDetailAbilityParamsAsNotActive(double timeLeftSeconds);
    // Seconds.
    double TimeLeft = 0.0;
};

struct CollectionDetailShowAsUnlockedParams : CollectionDetailShowParams {
    int CurrentBatteryCount = 0;
    // Copies held and copies the next level needs.
    int CurrentCollectionCount = 0;
    int RequiredCount = 0;
    std::vector<ResCount> RequiredCosts;
    std::shared_ptr<const CollectionDetailAbilityParams> AbilityParams;
    std::function<void()> OnUpgradeButtonClicked;
    // Not read by the panel: its ability button takes the callback of AbilityParams.
    std::function<void()> OnAbilityButtonClicked;
};

struct CollectionDetailShowAsMaxedParams : CollectionDetailShowParams {
    std::shared_ptr<const CollectionDetailAbilityParams> AbilityParams;
    std::function<void()> OnAbilityButtonClicked;
};

struct CollectionDetailShowAsLockedParams : CollectionDetailShowParams {
    std::function<void()> OnGoToShopButtonClicked;
};

// "25h 3m 7s", "3m 7s" or "7s" of whole seconds, cut towards zero.
std::string CollectionCountdownText(double timeLeftSeconds);

}  // namespace game
