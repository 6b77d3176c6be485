#pragma once
// Small presentation scripts that each animate one visual property of their object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/common/SceneEvent.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Renderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// Loops the target's scale along three curves (factors of the scale it woke with).
class ScaleAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::AnimationCurve xCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    engine::AnimationCurve yCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    engine::AnimationCurve zCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float duration = 1.0f;

    engine::Vector3 initialScale;
    float time = 0.0f;

    void Awake() override;
    void Update() override;
};

// Starts its object at scale zero (something else grows it).
class ScaleZero : public engine::Behaviour {
public:
    enum class Mode { Off = 0, Awake = 1 };
    Mode mode = Mode::Awake;
    void Awake() override;
};
ZX_ENUM_VALUES(ScaleZero::Mode, Off, Awake);

// Loops a sprite's colour from its own towards `targetColor` along `curve` while running.
class SRColorLoopAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Color targetColor;
    engine::AnimationCurve curve;
    float duration = 1.0f;

    engine::Color initialColor;
    engine::RoutineHandle corColorLoop;

    void Awake() override;
    void StartAnimation();
    void StopAnimation(bool isInitialColor);

private:
    engine::Routine Loop();
};

// Blinks its image's alpha along `curve`, looping.
class BlinkingImage : public engine::Behaviour {
public:
    engine::AnimationCurve curve;
    float duration = 1.0f;

    engine::Ref<engine::Image> image;
    float time = 0.0f;

    void Awake() override;
    void Update() override;
};

// Presses in to 0.95 on pointer down and back to 1 on pointer up, at most once per 0.1 s each.
class ButtonAnimationTween : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> rectTransform;
    float duration = 0.1f;
    engine::Ease ease = engine::Ease::InSine;

    void Awake() override;

private:
    void ScaleTo(float scale);
};

// Fills or empties an image over `duration`; a full fill invokes `onFillComplete`.
class ImageFiller : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;
    float duration = 1.5f;
    SceneEvent onFillComplete;

    engine::RoutineHandle corFill;

    void OnEnable() override;
    void StartFilling();
    void StartUnfilling();

private:
    engine::Routine Fill(bool up);
};

// Steps through `sprites` every `changeEveryFrame` frames.
class ImageFrameAnimator : public engine::Behaviour {
public:
    std::vector<engine::Sprite*> sprites;
    int changeEveryFrame = 5;

    engine::Ref<engine::Image> image;
    int changeCooldown = 0;
    int currentSpriteIndex = 0;

    void Awake() override;
    void Update() override;
};

// Shows a number on its renderer's material ("_Number"); below `autoHideIfBelow` it hides.
class MaterialNumberSetter : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> targetRenderer;
    int initialNumber = 1;
    int autoHideIfBelow = 1;

    int numberPropertyId = 0;
    engine::MaterialPropertyBlock materialPropertyBlock;

    void Awake() override;
    void SetNumber(int number);
};

}  // namespace game
