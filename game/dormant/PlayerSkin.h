#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace engine {
class Sprite;
}

namespace game {

// What a skin can attack with; nothing in the game acts on them.
enum class PlayerSkinAttackFeature : std::int32_t { None = 0, Close = 1, Swing = 2, Shoot = 4, Tap = 8 };
ZX_ENUM_FLAGS(PlayerSkinAttackFeature, Close, Swing, Shoot, Tap);

// One wearable player model, unlocked from a player level.
class PlayerSkin : public engine::Asset {
public:
    using AttackFeature = PlayerSkinAttackFeature;

    std::string id;
    // Must carry a PlayerSkinComponent.
    engine::Ref<EntityComponent> skinPrefab;
    engine::Sprite* icon = nullptr;
    engine::Sprite* fullPreview = nullptr;
    // 0-based, as the experience holder's level.
    std::int32_t minimumLevel = 0;
    std::int32_t baseMaxHealth = 100;
    AttackFeature attackFeatures = static_cast<AttackFeature>(3);
    std::int32_t closeAttackBaseAttack = 50;
    std::int32_t tapAttackBaseAttack = 50;

    const std::string& ID() const { return id; }
    EntityComponent* SkinPrefab() const { return skinPrefab.get(); }
    engine::Sprite* Icon() const { return icon; }
    engine::Sprite* FullPreview() const { return fullPreview; }
    int MinimumLevel() const { return minimumLevel; }
    int BaseMaxHealth() const { return baseMaxHealth; }
    AttackFeature AttackFeatures() const { return attackFeatures; }
    int CloseAttackBaseAttack() const { return closeAttackBaseAttack; }
    int TapAttackBaseAttack() const { return tapAttackBaseAttack; }
};

// The skins the panel lists; the first is its default choice.
class PlayerSkinList : public engine::Asset {
public:
    std::vector<PlayerSkin*> skinList;

    const std::vector<PlayerSkin*>& SkinList() const { return skinList; }
    // The first skin whose id equals `id` exactly.
    bool TryGet(const std::string& id, PlayerSkin*& out) const;
};

}  // namespace game
