#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/framework/IComponent.h"
#include "game/ui/FlyingIconAnimator.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace game {

class ResItem;

// The quest bar; every scene object is optional.
struct QuestUIComponent : IComponent {
    static inline const int Animator_State = engine::Animator::StringToHash("int_state");
    static inline const int Animation_Beat = engine::Animator::StringToHash("beat");
    static inline const int Animation_Completed = engine::Animator::StringToHash("completed");
    static constexpr const char* Animation_Hidden_Name = "hidden";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> iconImage;
    // The title.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> fillText;
    // A filled image.
    engine::Ref<engine::Image> fillImage;
    // Fill units per second.
    float fillSpeed = 1.0f;
    engine::Ref<FlyingIconAnimator> flyingIconAnimator;
    // Authored with the bar and not read: the system raises the shared sounds instead.
    engine::AudioClip* completeSFX = nullptr;
    engine::AudioClip* getCoinSFX = nullptr;
    engine::Sprite* testIcon = nullptr;
    ResItem* testItem = nullptr;

    engine::Ref<engine::Camera> camera;
    float targetFillAmount = 0.0f;
    engine::Vector3 cachedFlyingIconWorldPos;
    // Fixed time of the last computation.
    float lastTimeCalculatedFlyingIconWorldPos = 0.0f;
    bool hasCalculatedFlyingIconWorldPos = false;

    void ResetRuntimeData() {
        targetFillAmount = 0.0f;
        cachedFlyingIconWorldPos = engine::Vector3();
        lastTimeCalculatedFlyingIconWorldPos = 0.0f;
        hasCalculatedFlyingIconWorldPos = false;
    }
};

}  // namespace game
