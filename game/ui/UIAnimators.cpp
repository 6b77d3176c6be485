/*
 * Small behaviours that animate or set the look of UI elements and sprites. The scale and blink
 * animators advance a timer in Update and sample curves at its fraction of the duration; the
 * colour loop and the image filler do similar work in coroutines, one step per frame, and the
 * button reacts to pointer events with tweens. Awake captures starting values and finds
 * components, so it has to run before the rest. Most targets are looked up at the point of use,
 * and a missing one skips the write.
 */
#include "game/ui/UIAnimators.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIObservables.h"

namespace game {

void ScaleAnimator::Awake() {
    // The curves multiply this scale, so a curve value of 1 keeps the size the target had at
    // Awake.
    if (target) initialScale = target->localScale();
}

void ScaleAnimator::Update() {
    engine::Transform* t = target.get();
    if (!t) return;
    time += engine::Time::deltaTime();
    // Wraps to zero without carrying the excess over, so u stays within 0 to 1. A zero duration
    // holds the curves at their start.
    if (time > duration) time = 0.0f;
    const float u = duration > 0.0f ? time / duration : 0.0f;
    t->set_localScale(engine::Vector3(xCurve.Evaluate(u) * initialScale.x, yCurve.Evaluate(u) * initialScale.y,
                                      zCurve.Evaluate(u) * initialScale.z));
}

void ScaleZero::Awake() {
    if (mode == Mode::Awake) transform().set_localScale(engine::Vector3::zero());
}

void SRColorLoopAnimator::Awake() {
    if (!sr) sr.reset(gameObject().GetComponent<engine::SpriteRenderer>());
    if (sr) initialColor = sr->color;
}

void SRColorLoopAnimator::StartAnimation() {
    // A second start is ignored while the loop runs; two loops would both write the colour.
    if (corColorLoop && corColorLoop.running()) return;
    corColorLoop = StartCoroutine(Loop());
}

engine::Routine SRColorLoopAnimator::Loop() {
    for (float t = 0.0f;;) {
        if (engine::SpriteRenderer* s = sr.get()) {
            // Clamped so that an overshooting curve cannot leave the range between the two
            // colours: red going from 0.2 to 1.0 is 0.6 at k = 0.5.
            const float k = engine::Mathf::Clamp01(curve.Evaluate(duration > 0.0f ? t / duration : 0.0f));
            s->color = initialColor + (targetColor - initialColor) * k;
        }
        t += engine::Time::deltaTime();
        if (t > duration) t = 0.0f;
        co_await engine::NextFrame{};
    }
}

void SRColorLoopAnimator::StopAnimation(bool isInitialColor) {
    // Without a running loop the colour is left alone, whichever end is asked for.
    if (!corColorLoop || !corColorLoop.running()) return;
    StopCoroutine(corColorLoop);
    corColorLoop = engine::RoutineHandle();
    if (engine::SpriteRenderer* s = sr.get()) s->color = isInitialColor ? initialColor : targetColor;
}

void BlinkingImage::Awake() { image.reset(gameObject().GetComponent<engine::Image>()); }

void BlinkingImage::Update() {
    time += engine::Time::deltaTime();
    if (time > duration) time = 0.0f;
    // The curve value becomes the alpha itself; it is not a factor on the image's original alpha.
    if (engine::Image* i = image.get()) i->color.a = curve.Evaluate(duration > 0.0f ? time / duration : 0.0f);
}

void ButtonAnimationTween::Awake() {
    if (!button) button.reset(gameObject().GetComponent<engine::Button>());
    if (!rectTransform) rectTransform.reset(gameObject().GetComponent<engine::RectTransform>());
    if (!button || !rectTransform) return;
    auto& source = gameObject().AddComponent<engine::ObservablePointerEventTrigger>();
    engine::Ref<ButtonAnimationTween> self(this);
    // Press and release are throttled separately, so a release soon after a press is not dropped
    // by the press's window. Unscaled time keeps the throttle independent of the game's time
    // scale.
    engine::AddTo(source.OnPointerDownAsObservable()
                      .ThrottleFirst(0.1, engine::TimerClock::Unscaled)
                      .Subscribe([self](const engine::PointerEventData&) {
                          if (ButtonAnimationTween* b = self.get()) b->ScaleTo(0.95f);
                      }),
                  gameObject());
    engine::AddTo(source.OnPointerUpAsObservable()
                      .ThrottleFirst(0.1, engine::TimerClock::Unscaled)
                      .Subscribe([self](const engine::PointerEventData&) {
                          if (ButtonAnimationTween* b = self.get()) b->ScaleTo(1.0f);
                      }),
                  gameObject());
}

void ButtonAnimationTween::ScaleTo(float scale) {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    // Ends the tween in progress, so that press and release do not both drive the scale.
    engine::Tweens::Kill(rt->transform(), false);
    engine::Tweens::Scale(rt->transform(), scale, duration).SetEase(ease);
}

void ImageFiller::OnEnable() {
    if (engine::Image* i = fillImage.get()) i->fillAmount = 0.0f;
}

// Both directions share corFill, so starting one replaces the other.
void ImageFiller::StartFilling() { corFill = corvash::CoroutineUtility::RestartCoroutine(*this, Fill(true), corFill); }

void ImageFiller::StartUnfilling() {
    corFill = corvash::CoroutineUtility::RestartCoroutine(*this, Fill(false), corFill);
}

engine::Routine ImageFiller::Fill(bool up) {
    engine::Ref<engine::Image> image = fillImage;
    if (!image) co_return;
    // Continues from the current amount: at 0.25 with a duration of 2, t starts at 0.5 and filling
    // takes another 1.5 seconds.
    float t = image->fillAmount * duration;
    if (up) {
        while (t < duration) {
            t += engine::Time::deltaTime();
            // The image may have gone during the wait for the next frame, so it is checked again
            // after each resume.
            if (!image) co_return;
            image->fillAmount = engine::Mathf::Clamp01(duration > 0.0f ? t / duration : 1.0f);
            co_await engine::NextFrame{};
        }
        if (!image) co_return;
        image->fillAmount = 1.0f;
        // Only filling reports completion, and it does so even if the image was already full or
        // the duration is zero.
        onFillComplete.Invoke();
    } else {
        while (t > 0.0f) {
            t -= engine::Time::deltaTime();
            if (!image) co_return;
            image->fillAmount = engine::Mathf::Clamp01(duration > 0.0f ? t / duration : 0.0f);
            co_await engine::NextFrame{};
        }
        if (image) image->fillAmount = 0.0f;
    }
}

void ImageFrameAnimator::Awake() {
    image.reset(gameObject().GetComponent<engine::Image>());
    changeCooldown = changeEveryFrame;
    if (image && !sprites.empty()) image->sprite = sprites[static_cast<std::size_t>(currentSpriteIndex)];
}

void ImageFrameAnimator::Update() {
    // With changeEveryFrame at 3, two updates pass and the third changes the sprite; 1 or less
    // changes it at every update.
    if (--changeCooldown > 0) return;
    if (!sprites.empty()) {
        currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(sprites.size());
        if (engine::Image* i = image.get()) i->sprite = sprites[static_cast<std::size_t>(currentSpriteIndex)];
    }
    changeCooldown = changeEveryFrame;
}

void MaterialNumberSetter::Awake() {
    if (!targetRenderer) targetRenderer.reset(gameObject().GetComponent<engine::Renderer>());
    numberPropertyId = engine::Shader::PropertyToID("_Number");
    // Starts from the renderer's present properties, so that setting the block later keeps the
    // others.
    if (targetRenderer) targetRenderer->GetPropertyBlock(materialPropertyBlock);
    SetNumber(initialNumber);
}

void MaterialNumberSetter::SetNumber(int number) {
    // With a threshold of 2, the number 1 hides the object and is not written to the material,
    // while 2 shows it again.
    if (number < autoHideIfBelow) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    materialPropertyBlock.SetFloat(numberPropertyId, static_cast<float>(number));
    if (engine::Renderer* r = targetRenderer.get()) r->SetPropertyBlock(materialPropertyBlock);
}

// These lists name the configured fields; running state such as time and corFill is left out.
ZX_REGISTER(ScaleAnimator, ZX_BASES(engine::Behaviour), target, xCurve, yCurve, zCurve, duration);
ZX_REGISTER(ScaleZero, ZX_BASES(engine::Behaviour), mode);
ZX_REGISTER(SRColorLoopAnimator, ZX_BASES(engine::Behaviour), sr, targetColor, curve, duration);
ZX_REGISTER(BlinkingImage, ZX_BASES(engine::Behaviour), curve, duration);
ZX_REGISTER(ButtonAnimationTween, ZX_BASES(engine::Behaviour), button, rectTransform, duration, ease);
ZX_REGISTER(ImageFiller, ZX_BASES(engine::Behaviour), fillImage, duration, onFillComplete);
ZX_REGISTER(ImageFrameAnimator, ZX_BASES(engine::Behaviour), sprites, changeEveryFrame);
ZX_REGISTER(MaterialNumberSetter, ZX_BASES(engine::Behaviour), targetRenderer, initialNumber, autoHideIfBelow);
ZX_SCENE_METHOD(ImageFiller, StartFilling);
ZX_SCENE_METHOD(ImageFiller, StartUnfilling);
ZX_SCENE_METHOD(SRColorLoopAnimator, StartAnimation);
ZX_SCENE_METHOD(SRColorLoopAnimator, StopAnimation);
ZX_SCENE_METHOD(MaterialNumberSetter, SetNumber);

}  // namespace game
