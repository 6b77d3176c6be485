#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"

namespace engine {
class Transform;
class MeshRenderer;
class MaterialPropertyBlock;
}  // namespace engine

namespace game {

// One phase of a world item's motion. Every kind notices its end at the start of the update
// after the one that reached its duration, so that update still shows the final pose.
class ObjectDropAnimation {
public:
    ObjectDropAnimation() = default;
    ObjectDropAnimation(const ObjectDropAnimation&) = default;
    ObjectDropAnimation& operator=(const ObjectDropAnimation&) = default;
    virtual ~ObjectDropAnimation() = default;

    // The moved object; once it is destroyed the phase still runs its time but moves nothing.
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 StartPos;
    float Time = 0.0f;
    RuntimeCallback<void()> OnDone;
    bool IsDone = false;

    virtual float Duration() const = 0;
    virtual engine::Vector3 EndPos() const { return endPos; }
    virtual void set_EndPos(const engine::Vector3& value) { endPos = value; }
    virtual void OnUpdate(float deltaTime) = 0;

    // Places the transform at startPos.
    template <class F>
    void Init(engine::Transform* transform, const engine::Vector3& startPos, const engine::Vector3& endPos,
              F&& onDone) {
        InitBase(transform, startPos, endPos);
        OnDone = std::forward<F>(onDone);
    }

protected:
    void InitBase(engine::Transform* transform, const engine::Vector3& startPos, const engine::Vector3& endPos);
    // The shared end step: true when the phase ended in this call (or had ended before).
    bool CheckDone();
    // Remembers the property id and the colour of that property in the renderer's own material.
    static void ReadInitialColor(const engine::MeshRenderer* renderer, const std::string& propertyName, int& id,
                                 engine::Color& color);

    engine::Vector3 endPos;
};

class ObjectDropAnimation_Drop final : public ObjectDropAnimation {
public:
    static constexpr bool zxRegisteredStruct = true;

    float duration = 1.0f;
    engine::AnimationCurve curveY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve curveXZ = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::string meshColorPropertyName = "_EmissionColor";

    bool isHalfway = false;
    RuntimeCallback<void()> OnHalfway;
    int meshColorPropertyId = 0;
    engine::Color initialMeshColor;

    float Duration() const override { return duration; }
    void SetupInitialMeshColor(const engine::MeshRenderer* renderer);
    template <class H, class D>
    void Init(engine::Transform* transform, const engine::Vector3& start, const engine::Vector3& end,
              engine::MaterialPropertyBlock& block, H&& onHalfway, D&& onDone) {
        ObjectDropAnimation::Init(transform, start, end, std::forward<D>(onDone));
        OnHalfway = std::forward<H>(onHalfway);
        InitDrop(block);
    }
    // Once done and still current it keeps putting the transform at its end pose.
    void OnUpdate(float deltaTime) override;

private:
    void InitDrop(engine::MaterialPropertyBlock& block);
};

class ObjectDropAnimation_Idle final : public ObjectDropAnimation {
public:
    static constexpr bool zxRegisteredStruct = true;

    float duration = 30.0f;
    float posYOffset = 0.33f;
    // The model's height offset over one bob period.
    engine::AnimationCurve posYCurve{{0.0f, 0.0f}, {0.5f, 0.15f}, {1.0f, 0.0f}};
    float rotateSpeed = 66.0f;  // degrees per second
    float posYCurveDuration = 1.5f;
    bool isAutoHideAfterIdle = true;
    engine::AnimationCurve toHideBlinkingColorCurve = engine::AnimationCurve::EaseInOut(0.8f, 0.0f, 1.0f, 1.0f);
    std::string meshColorPropertyName = "_EmissionColor";
    engine::Color collectColor{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<engine::Transform> model;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The item's own block, which lives as long as this phase.
    engine::MaterialPropertyBlock* materialPropertyBlock = nullptr;
    int meshColorPropertyId = 0;
    engine::Color initialMeshColor;
    float timePosY = 0.0f;

    float PosYOffset() const { return posYOffset; }
    engine::Color CollectColor() const { return collectColor; }
    float Duration() const override { return duration; }
    void SetupInitialMeshColor(const engine::MeshRenderer* renderer);
    template <class D>
    void Init(engine::Transform* transform, const engine::Vector3& start, const engine::Vector3& end,
              engine::Transform* idleModel, engine::MeshRenderer* renderer, engine::MaterialPropertyBlock* block,
              D&& onDone) {
        ObjectDropAnimation::Init(transform, start, end, std::forward<D>(onDone));
        InitIdle(idleModel, renderer, block);
    }
    // The end-of-time step alone; true when the idle ended.
    bool TryDone();
    void OnUpdate(float deltaTime) override;

private:
    void InitIdle(engine::Transform* idleModel, engine::MeshRenderer* renderer, engine::MaterialPropertyBlock* block);
};

class ObjectDropAnimation_Collect final : public ObjectDropAnimation {
public:
    static constexpr bool zxRegisteredStruct = true;

    float duration = 0.44f;
    engine::AnimationCurve curvePos = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve curvePosExtraY{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    engine::AnimationCurve curveScale = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.5f);
    std::string meshColorPropertyName = "_EmissionColor";
    engine::Color collectColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::AnimationCurve curveColor = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The flight's target; once it is destroyed the flight ends where the target was last seen.
    engine::Ref<engine::Transform> endPosTransform;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The item's own block, which lives as long as this phase.
    engine::MaterialPropertyBlock* materialPropertyBlock = nullptr;
    engine::Color initialMeshColor;
    int meshColorPropertyId = 0;
    float delay = 0.0f;
    float delayTime = 0.0f;

    const engine::AnimationCurve& CurvePos() const { return curvePos; }
    const engine::AnimationCurve& CurvePosExtraY() const { return curvePosExtraY; }
    const engine::AnimationCurve& CurveScale() const { return curveScale; }
    float Duration() const override { return duration; }
    // Read from the end transform at every step, so the flight follows a moving target.
    engine::Vector3 EndPos() const override;
    void SetupInitialMeshColor(const engine::MeshRenderer* renderer);
    template <class D>
    void Init(engine::Transform* transform, const engine::Vector3& start, engine::Transform* end,
              engine::MeshRenderer* renderer, engine::MaterialPropertyBlock* block, float delaySeconds, D&& onDone) {
        InitCollect(transform, start, end, renderer, block, delaySeconds);
        OnDone = std::forward<D>(onDone);
    }
    void OnUpdate(float deltaTime) override;

private:
    void InitCollect(engine::Transform* transform, const engine::Vector3& start, engine::Transform* end,
                     engine::MeshRenderer* renderer, engine::MaterialPropertyBlock* block, float delaySeconds);
};

class ObjectDropAnimation_Hide final : public ObjectDropAnimation {
public:
    static constexpr bool zxRegisteredStruct = true;

    float duration = 0.25f;
    engine::AnimationCurve curveScale = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    float Duration() const override { return duration; }
    const engine::AnimationCurve& CurveScale() const { return curveScale; }
    // The item's own current position.
    engine::Vector3 EndPos() const override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
