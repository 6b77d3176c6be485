/*
 * Plays a one-shot timeline of glow, word and arrows each time the object is enabled, then
 * destroys the object. `Awake` records the rest positions, and `Play` resets everything from them
 * before building a new sequence, so a replay does not start from where the last one stopped.
 * Every time in the tables is in units of a third of `idleDuration`. Disabling or destroying the
 * object kills the sequence.
 */
#include "game/shop/CollectionUICard_UpgradeFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::RectTransform* RectOf(const engine::Behaviour* b) {
    return b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The anchored y of a rect, read and written through a handle that empties with the rect.
engine::Tween AnchorY(engine::RectTransform& rect, float end, float duration) {
    engine::Ref<engine::RectTransform> ref(&rect);
    return engine::Tweens::To([ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
                              [ref](float y) {
                                  if (engine::RectTransform* r = ref.get()) r->anchoredPosition.y = y;
                              },
                              end, duration)
        .SetTarget(rect);
}

// Works on the alpha alone and leaves the other colour channels as they are. Once the image is
// gone the getter gives 0 and the setter does nothing.
engine::Tween Alpha(engine::Image& image, float end, float duration) {
    engine::Ref<engine::Image> ref(&image);
    return engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                              [ref](float a) {
                                  if (engine::Image* i = ref.get()) i->color.a = a;
                              },
                              end, duration)
        .SetTarget(image);
}

// The duration is in timeline units, the rise in anchored units above the arrow's own origin.
struct ArrowRise {
    float duration;
    float rise;
};
// One scale tween: its start and length in timeline units, the scale it ends at and its ease.
struct ArrowScale {
    float at;
    float duration;
    float to;
    engine::Ease ease;
};

// Indexed like `arrowImages`. The first three arrows stop rising just as their last shrink ends,
// for example 0.833 + 0.5 = 1.333 for the first; the fourth is already at scale 0 at 1.583 and
// rises on unseen until 1.9.
constexpr ArrowRise kRises[4] = {{1.333f, 273.0f}, {2.617f, 359.0f}, {1.233f, 131.0f}, {1.9f, 189.0f}};
constexpr ArrowScale kArrow1[] = {{0.333f, 0.25f, 1.0f, engine::Ease::OutBack},
                                  {0.583f, 0.25f, 1.1f, engine::Ease::OutSine},
                                  {0.833f, 0.5f, 0.0f, engine::Ease::InBack}};
// This arrow shows twice. It is gone at 1.517 and grows again at 2.117, by then about 290 of its
// 359 units up, because the rise runs on underneath.
constexpr ArrowScale kArrow2[] = {{0.633f, 0.234f, 1.0f, engine::Ease::OutBack},
                                  {1.083f, 0.434f, 0.0f, engine::Ease::InBack},
                                  {2.117f, 0.266f, 1.0f, engine::Ease::OutBack},
                                  {2.383f, 0.234f, 0.0f, engine::Ease::InBack}};
constexpr ArrowScale kArrow3[] = {{0.45f, 0.35f, 1.0f, engine::Ease::OutBack},
                                  {0.8f, 0.433f, 0.0f, engine::Ease::InBack}};
constexpr ArrowScale kArrow4[] = {{0.883f, 0.217f, 1.0f, engine::Ease::OutBack},
                                  {1.417f, 0.166f, 0.0f, engine::Ease::InBack}};
struct ArrowScales {
    const ArrowScale* steps;
    int count;
};
// The counts are written by hand because `steps` is a bare pointer: adding or removing a step
// above means changing the number here too.
constexpr ArrowScales kScales[4] = {{kArrow1, 3}, {kArrow2, 4}, {kArrow3, 2}, {kArrow4, 2}};

// The moment the word has finished shrinking, 2.5 + 0.517.
constexpr float kEnd = 3.017f;

}  // namespace

// Has to run before the first `Play`, which moves these rects away from their rest positions.
void CollectionUICard_UpgradeFX::Awake() {
    if (engine::RectTransform* text = RectOf(upgradedText.get())) _textRestPos = text->anchoredPosition;
    _arrowOriginY.clear();
    for (const auto& arrow : arrowImages) {
        const engine::RectTransform* rect = RectOf(arrow.get());
        // An empty slot still pushes a value, which keeps the indexes in step with `arrowImages`.
        _arrowOriginY.push_back(rect ? rect->anchoredPosition.y : 0.0f);
    }
}

void CollectionUICard_UpgradeFX::OnEnable() { Play(); }

// This also drops the callback that destroys the object, so an effect disabled midway stays alive
// and starts over when it is enabled again.
void CollectionUICard_UpgradeFX::OnDisable() { _sequence.Kill(); }

void CollectionUICard_UpgradeFX::OnDestroy() { _sequence.Kill(); }

void CollectionUICard_UpgradeFX::Play() {
    _sequence.Kill();
    // With `idleDuration` 3 a unit is 1 s and the effect lasts 3.017 s; with 6 it is 2 s and 6.034
    // s.
    const float u = idleDuration / 3.0f;

    engine::Image* glow = glowImage.get();
    if (glow) glow->color.a = 0.0f;
    engine::RectTransform* text = RectOf(upgradedText.get());
    if (text) {
        text->transform().set_localScale(engine::Vector3::zero());
        text->anchoredPosition = engine::Vector2(_textRestPos.x, _textRestPos.y - 114.0f);
    }
    // Every arrow is hidden here, including those past the fourth, which get no tweens below and
    // so stay hidden.
    for (size_t i = 0; i < arrowImages.size(); ++i) {
        engine::RectTransform* arrow = RectOf(arrowImages[i].get());
        if (!arrow) continue;
        arrow->transform().set_localScale(engine::Vector3::zero());
        if (i < _arrowOriginY.size()) arrow->anchoredPosition.y = _arrowOriginY[i];
    }

    _sequence = engine::Tweens::CreateSequence();
    if (glow) {
        _sequence.Insert(0.0f, Alpha(*glow, 1.0f, 0.333f * u));
        _sequence.Insert(0.333f * u, Alpha(*glow, 0.0f, 2.167f * u).SetEase(engine::Ease::InCubic));
    }
    // The steps meet end to end at 0.417 and 2.5. With a rest height of 50 the word starts at -64,
    // pops up to 50, drifts to 147 and leaves towards 244 while shrinking to 0.
    if (text) {
        engine::Transform& t = text->transform();
        const float rest = _textRestPos.y;
        _sequence.Insert(0.2f * u, AnchorY(*text, rest, 0.217f * u).SetEase(engine::Ease::OutCubic));
        _sequence.Insert(0.2f * u, engine::Tweens::Scale(t, 1.0f, 0.217f * u).SetEase(engine::Ease::OutBack));
        _sequence.Insert(0.417f * u, AnchorY(*text, rest + 97.0f, 2.083f * u).SetEase(engine::Ease::InOutSine));
        _sequence.Insert(0.417f * u, engine::Tweens::Scale(t, 1.15f, 2.083f * u).SetEase(engine::Ease::InOutSine));
        _sequence.Insert(2.5f * u, AnchorY(*text, rest + 194.0f, 0.517f * u).SetEase(engine::Ease::InCubic));
        _sequence.Insert(2.5f * u, engine::Tweens::Scale(t, 0.0f, 0.517f * u).SetEase(engine::Ease::InBack));
    }
    for (size_t i = 0; i < arrowImages.size() && i < 4; ++i) {
        engine::RectTransform* arrow = RectOf(arrowImages[i].get());
        if (!arrow) continue;
        const float origin = i < _arrowOriginY.size() ? _arrowOriginY[i] : 0.0f;
        // One linear climb runs under all the scale steps, so an arrow keeps moving between them.
        _sequence.Insert(0.0f, AnchorY(*arrow, origin + kRises[i].rise, kRises[i].duration * u)
                                   .SetEase(engine::Ease::Linear));
        for (int s = 0; s < kScales[i].count; ++s) {
            const ArrowScale& step = kScales[i].steps[s];
            _sequence.Insert(step.at * u,
                             engine::Tweens::Scale(arrow->transform(), step.to, step.duration * u).SetEase(step.ease));
        }
    }
    // A handle, so that the callback finds null if the object was destroyed before the end.
    engine::Ref<engine::GameObject> self(&gameObject());
    _sequence.InsertCallback(kEnd * u, [self] {
        if (engine::GameObject* go = self.get()) engine::Destroy(*go);
    });
}

ZX_REGISTER(CollectionUICard_UpgradeFX, ZX_BASES(engine::Behaviour), glowImage, upgradedText, arrowImages,
            idleDuration);
// Every start and length is multiplied by this value, so a negative one would put the timeline
// before zero.
ZX_NON_NEGATIVE(CollectionUICard_UpgradeFX, idleDuration);

}  // namespace game
