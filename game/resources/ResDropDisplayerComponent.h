#pragma once
#include "game/framework/ComponentGroup.h"
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/IComponent.h"

namespace engine {
class GameObject;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

#include "game/resources/Slotter.h"
#include "engine/core/EnumValues.h"

namespace game {

class Entity;
class ResItem;

// The models' moves inside a stack; each checks its end at the start of a step, so the step that
// reaches the duration shows the final pose. A move whose model is destroyed is dropped by the
// stack's update; one whose target slot is destroyed ends where the slot was last seen.
struct ResDropDisplayerAnimation {
    enum class AnimationEnum : int { Pos = 0, Scale = 1, PosAndScale = 2 };

    class Animation {
    public:
        Animation(engine::Transform* transform, engine::Vector3 endPos, float duration);
        virtual ~Animation() = default;

        engine::Ref<engine::Transform> Transform;
        engine::Vector3 StartPos;
        float Time = 0;
        bool IsDone = false;
        // The entity whose model moves: a model that leaves play ends its animation. It lives as
        // long as the model's transform, so it is read only while that is there.
        Entity* Model = nullptr;
        // The slot layout and slot reserved for the model, released when the move is cancelled.
        engine::Ref<Slotter> TargetSlotter;
        engine::Ref<engine::Transform> TargetSlot;

        virtual engine::Vector3 EndPos() const { return endPos; }
        virtual void SetEndPos(engine::Vector3 value) { endPos = value; }
        virtual float Duration() const { return duration; }
        virtual void OnUpdate(float deltaTime) = 0;

    protected:
        engine::Vector3 endPos;
        float duration;
    };

    class Animation_Pos : public Animation {
    public:
        Animation_Pos(engine::Transform* transform, engine::Transform* endPosTransform, float duration, float delay,
                      engine::AnimationCurve curvePos, engine::AnimationCurve curvePosExtraY);

        engine::Ref<engine::Transform> EndPosTransform;
        float Delay;
        engine::AnimationCurve CurvePos;
        engine::AnimationCurve CurvePosExtraY;
        std::function<void()> OnDone;

        engine::Vector3 EndPos() const override;
        void OnUpdate(float deltaTime) override;

    protected:
        // The progress of this step, or a negative value when the step did nothing else.
        float Advance(float deltaTime);
        float delayTime = 0;
    };

    class Animation_Scale : public Animation {
    public:
        Animation_Scale(engine::Transform* transform, float duration, float delay, engine::AnimationCurve curveScale);
        float Delay;
        engine::AnimationCurve CurveScale;
        void OnUpdate(float deltaTime) override;

    private:
        float delayTime = 0;
    };

    class Animation_PosAndScale : public Animation_Pos {
    public:
        Animation_PosAndScale(engine::Transform* transform, engine::Transform* endPosTransform, float duration,
                              float delay, engine::AnimationCurve curvePos, engine::AnimationCurve curvePosExtraY,
                              engine::AnimationCurve curveScale);
        engine::AnimationCurve CurveScale;
        void OnUpdate(float deltaTime) override;
    };
};
ZX_ENUM_VALUES(ResDropDisplayerAnimation::AnimationEnum, Pos, Scale, PosAndScale);

struct ResDropDisplayerComponent;

// How models arrive; the most derived class decides.
struct ResDropDisplayerParameters {
    class AddParameters {
    public:
        AddParameters(ResItem* item, int count) : ResItem_(item), Count(count) {}
        virtual ~AddParameters() = default;
        ResItem* ResItem_;
        int Count;
    };
    class AddParameters_PosAnimated : public AddParameters {
    public:
        AddParameters_PosAnimated(ResItem* item, int count, std::vector<engine::Transform*> fromPos, float duration,
                                  engine::AnimationCurve curvePos, engine::AnimationCurve curvePosExtraY)
            : AddParameters(item, count),
              FromPos(std::move(fromPos)),
              CurveDuration(duration),
              CurvePos(std::move(curvePos)),
              CurvePosExtraY(std::move(curvePosExtraY)) {}
        std::vector<engine::Transform*> FromPos;
        float CurveDuration;
        engine::AnimationCurve CurvePos;
        engine::AnimationCurve CurvePosExtraY;
    };
    class AddParameters_DynamicPosAnimated : public AddParameters_PosAnimated {
    public:
        AddParameters_DynamicPosAnimated(ResItem* item, int count, std::vector<engine::Transform*> fromPos,
                                         float duration, engine::AnimationCurve curvePos,
                                         engine::AnimationCurve curvePosExtraY, engine::MeshRenderer* renderer,
                                         engine::MeshFilter* filter, engine::Vector3 initialScale)
            : AddParameters_PosAnimated(item, count, std::move(fromPos), duration, std::move(curvePos),
                                        std::move(curvePosExtraY)),
              MeshRenderer(renderer),
              MeshFilter(filter),
              InitialScale(initialScale) {}
        engine::MeshRenderer* MeshRenderer;
        engine::MeshFilter* MeshFilter;
        engine::Vector3 InitialScale;
    };
    class AddParameters_ScaleAnimated : public AddParameters {
    public:
        AddParameters_ScaleAnimated(ResItem* item, int count, float delay, float duration,
                                    engine::AnimationCurve curveScale)
            : AddParameters(item, count), Delay(delay), CurveDuration(duration), CurveScale(std::move(curveScale)) {}
        float Delay;
        float CurveDuration;
        engine::AnimationCurve CurveScale;
    };
    // Treated as plain AddParameters by the add command.
    class AddParameters_PosAndScaleAnimated : public AddParameters {
    public:
        AddParameters_PosAndScaleAnimated(ResItem* item, int count, const ResDropDisplayerComponent& displayer);
        float Delay;
        float CurveDuration;
        engine::AnimationCurve CurveScale;
    };
    class RemoveParameters {
    public:
        RemoveParameters(ResItem* item, int count, game::Slotter* slotter) : ResItem_(item), Count(count), Slotter(slotter) {}
        ResItem* ResItem_;
        int Count;
        // Where the removed models fly; none despawns them.
        game::Slotter* Slotter;
    };
};

struct ResDropDisplayerComponent : IComponent {
    // One model in the stack. A model whose scene object is destroyed while it sits here reads
    // as gone, and the stack's update drops its entry.
    struct ModelDisplay {
        ModelDisplay(ResItem* item, Entity* model);
        ResItem* ResItem_;
        // The model's entity, or null once its scene object (which holds the entity) is destroyed.
        Entity* EntityModel() const { return holder_ ? model_ : nullptr; }

    private:
        Entity* model_;
        engine::Ref<engine::GameObject> holder_;
    };

    engine::Ref<Slotter> slotter;
    engine::Ref<engine::Transform> slotterTargetPos;
    ResDropDisplayerAnimation::AnimationEnum defaultRemoveAnimation = ResDropDisplayerAnimation::AnimationEnum::Pos;
    // Seconds.
    float defaultPosAnimationDuration = 0.66f;
    float defaultPosDelayPerItem = 0.01f;
    // Both default curves have the single key (0, 1): constant 1.
    engine::AnimationCurve defaultPosAnimationCurve = engine::AnimationCurve::EaseInOut(0, 1, 0, 1);
    engine::AnimationCurve defaultPosAnimationCurveExtraY = engine::AnimationCurve::EaseInOut(0, 1, 0, 0);
    float defaultScaleAnimationDelay = 0.5f;
    float defaultScaleAnimationDuration = 0.66f;
    engine::AnimationCurve defaultScaleAnimationCurve = engine::AnimationCurve::EaseInOut(0, 1, 0, 1);

    engine::Vector3 slotterDefaultPos;
    engine::Quaternion slotterDefaultRot;
    // Oldest first.
    std::vector<ModelDisplay> currentModels;
    std::vector<std::shared_ptr<ResDropDisplayerAnimation::Animation>> currentAnimations;
};

class ResDropDisplayerComponentGroup : public ComponentGroup1<ResDropDisplayerComponentGroup, ResDropDisplayerComponent> {};

}  // namespace game
