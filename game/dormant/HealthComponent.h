#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/common/SceneEvent.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/ui/MeshRuntime.h"

namespace engine {
class AudioClip;
class Mesh;
}  // namespace engine

namespace game {

struct HealthBarComponent;
class UpdateEvent;

// Hit points of an entity. Its system is never created by the host, so in the shipped game the
// run-time fields keep the values the record was made with (`isInitialized` false).
struct HealthComponent : IComponent {
    // A mesh that replaces the renderer's once the health ratio falls below `healthBelow`.
    struct MeshHealthBelow {
        static constexpr bool zxRegisteredStruct = true;
        float healthBelow = 1.0f;
        engine::Mesh* mesh = nullptr;
    };

    // The meshes one renderer takes as health falls.
    struct MeshHealthRatio {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<engine::Renderer> renderer;
        std::vector<MeshHealthBelow> meshesByHealth;

        engine::Ref<engine::SkinnedMeshRenderer> SkinnedMesh;
        engine::Ref<engine::MeshFilter> MeshFilter;
        bool IsSkinnedMesh = false;

        void Init();
        void SetMesh(engine::Mesh* mesh);
    };

    bool isSaveable = false;
    std::string id;
    bool useByteBrewCustomEvent = false;
    bool canInitiallyBeDamaged = true;
    bool removeEntityWhenDied = true;
    std::int32_t baseMaxHealth = 100;
    bool canBeKnockbacked = true;
    float colliderRadius = 0.15f;
    // Seconds.
    float immunityCooldownDuration = 0.5f;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Transform> model;
    std::vector<engine::Ref<engine::Transform>> sceneObjectsWhenAlive;
    std::vector<engine::Ref<engine::Transform>> sceneObjectsWhenDead;
    std::vector<engine::Ref<engine::Renderer>> meshes;
    std::vector<MeshHealthRatio> meshByHealth;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool isInitiallyShowHealthBar = false;
    engine::Ref<EntityComponent> healthBarPrefab;
    engine::Ref<engine::Transform> healthBarPos;
    SceneEvent sceneEvent_OnDied;
    // Seconds of the hit and heal flash.
    float meshAnimationDuration = 0.25f;
    engine::AnimationCurve meshScaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    std::string colorPropertyName = "_Color";
    engine::Color damagedColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<EntityComponent> damagedVFXPrefab;
    engine::Ref<engine::Transform> damagedVFXPos;
    engine::Color healColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Ref<EntityComponent> healVFXPrefab;
    engine::Ref<EntityComponent> splitAnimationPrefab;
    engine::Ref<EntityComponent> dieVFXPrefab;
    engine::Ref<engine::Transform> dieVFXPosition;
    engine::AudioClip* diedSFX = nullptr;
    static inline const engine::Color COLOR_GREEN{0.5f, 1.0f, 0.5f, 1.0f};
    engine::Color colorResurrected{1.0f, 1.0f, 1.0f, 1.0f};
    // Seconds at scale 0, then seconds of growth.
    float ressurectedAnimationCooldownDuration = 0.75f;
    float ressurectedAnimationDuration = 2.0f;
    engine::AnimationCurve ressurectedScaleCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve ressurectedScaleCurveXZ = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<EntityComponent> ressurectedVFXPrefab;
    engine::Ref<engine::Transform> ressurectedVFXPos;

    bool isInitialized = false;
    bool canBeDamaged = false;
    bool isDead = false;
    std::int32_t upgradedMaxHealth = 0;
    std::int32_t currentHealth = 0;
    bool canUseAnimator = false;
    // Engine time (scaled seconds since start) of the last hit, or later when immunity was
    // extended.
    float lastDamagedTime = 0.0f;
    std::vector<MeshRuntime> meshRuntime;
    HealthBarComponent* healthBar = nullptr;
    std::shared_ptr<UpdateEvent> handleMeshAnimationEvent;
    RecordEvent<void(int)> OnDamaged;
    RecordEvent<void(engine::Vector3)> OnForced;
    RecordEvent<void()> OnDied;
    RecordEvent<void()> OnResurrected;

    std::int32_t CurrentMaxHealth() const { return baseMaxHealth + upgradedMaxHealth; }
    bool IsTemporarilyImmune() const;
};

class HealthComponentGroup : public ComponentGroup1<HealthComponentGroup, HealthComponent> {};

}  // namespace game
