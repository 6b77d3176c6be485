#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/dormant/PlayerSkin.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace engine {
class AimConstraint;
class Animator;
class RigBuilder;
}  // namespace engine

namespace game {

class AnimationEventBroadcaster;

// On the root of a skin model template: what the player's other records are pointed at when the
// player wears it.
struct PlayerSkinComponent : IComponent {
    PlayerSkin* skin = nullptr;
    std::vector<engine::Ref<engine::Renderer>> meshes;
    engine::Ref<EntityComponent> splitAnimationPrefab;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventBroadcaster> animationEvent;
    // Authored anchors that nothing reads.
    engine::Ref<engine::Transform> ropeStartTarget;
    engine::Ref<engine::Transform> sideRopeModel;
    engine::Ref<engine::Transform> weaponPos;
    // The carried-item stack's anchor.
    engine::Ref<engine::Transform> benderPos;
    engine::Ref<engine::Transform> hitVFXPos;
    std::vector<engine::Ref<engine::Transform>> pfxTargetPos;
    std::vector<UpgradeModel> upgradeModels;
    engine::Ref<engine::RigBuilder> rigBuilder;
    engine::Ref<engine::AimConstraint> elbowR_AimConstraint;
    engine::Ref<engine::AimConstraint> spine_AimConstraint;
    engine::Ref<engine::Transform> spine_TargetPos;

    int BaseMaxHealth() const { return skin ? skin->baseMaxHealth : 0; }
    int CloseAttackBaseAttack() const { return skin ? skin->closeAttackBaseAttack : 0; }
    PlayerSkin::AttackFeature AttackFeature() const { return skin ? skin->attackFeatures : PlayerSkin::AttackFeature::None; }
    int TapAttackBaseAttack() const { return skin ? skin->tapAttackBaseAttack : 0; }
};

}  // namespace game
