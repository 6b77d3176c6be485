/*
 * Drives one state button: its locked or unlocked look, its click and the rise of its shape. Awake
 * binds the click once, and each set-up only swaps the OnClicked callback behind it, so repeated
 * set-ups do not pile up listeners. The rise is a single sequence built in Awake, restarted on
 * selection and played backwards on deselection.
 */
#include "game/world/ui/MapsStateButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {

// Takes null, so the optional lock and star images need no check at the call.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

void MapsStateButton::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    if (engine::Button* b = button.get()) {
        b->onClick.AddListener(engine::Bind<&MapsStateButton::Button_OnClicked>(this));
        // Limits hits to pixels whose alpha reaches 0.75, so that taps on the transparent rest of
        // the image's rectangle do not count for this state.
        if (auto* hitImage = b->GetComponent<engine::Image>()) hitImage->alphaHitTestMinimumThreshold = 0.75f;
    }
    SetupSelectedSequence();
    const engine::Vector3 local = transform().localPosition();
    originalLocalPos = engine::Vector2(local.x, local.y);
}

// The sequence does not end by itself because of SetAutoKill(false), so it is killed here.
void MapsStateButton::OnDestroy() { selectedSequence.Kill(); }

void MapsStateButton::Button_OnClicked() {
    if (OnClicked) OnClicked();
}

// The rise starts from the shape's own resting place, read now: the button's local position is
// stored only after this and is not the shape's position anyway.
void MapsStateButton::SetupSelectedSequence() {
    engine::RectTransform* shape = stateImage ? stateImage->GetComponent<engine::RectTransform>() : nullptr;
    // Without a shape the sequence stays default-constructed, and the play methods act on that.
    if (!shape) return;
    engine::Ref<engine::RectTransform> target(shape);
    const engine::Vector2 rest = shape->anchoredPosition;
    selectedSequence = engine::Tweens::CreateSequence();
    // SetRelative makes (0, 25) an offset from the resting place: a shape resting at (10, 20)
    // rises to (10, 45). OutElastic overshoots before it settles. The setter goes through a Ref
    // and skips a shape that no longer exists.
    selectedSequence
        .Append(engine::Tweens::To([rest] { return rest; },
                                   [target](engine::Vector2 v) {
                                       if (engine::RectTransform* t = target.get()) t->anchoredPosition = v;
                                   },
                                   engine::Vector2(0.0f, 25.0f), 0.5f)
                    .SetRelative()
                    .SetEase(engine::Ease::OutElastic)
                    .SetTarget(*shape))
        .SetAutoKill(false)
        .Pause();
}

// Sets the same parts as SetupUIAsLocked with opposite values, so a button can change from one
// look to the other at any set-up. A part added to one belongs in the other too.
void MapsStateButton::SetupUIAsUnlocked(int starCount, std::function<void()> onClicked) {
    OnClicked = std::move(onClicked);
    if (stateImage) stateImage->color = engine::Color::white();
    SetActive(lockImage.get(), false);
    SetActive(starImage.get(), true);
    if (starText) starText->text = std::to_string(starCount);
}

void MapsStateButton::SetupUIAsLocked(std::function<void()> onClicked) {
    OnClicked = std::move(onClicked);
    if (stateImage) stateImage->color = lockedColor;
    SetActive(lockImage.get(), true);
    SetActive(starImage.get(), false);
    if (starText) starText->text.clear();
}

// Starts from the resting place again, even if the shape is still dropping back.
void MapsStateButton::PlaySelectedSequence() { selectedSequence.Restart(); }

void MapsStateButton::PlayUnselectedSequence() { selectedSequence.PlayBackwards(); }

// Adds the name's offset to the button's own position. With the button at (100, 200), the name at
// (0, -10) and a name height of 40 the result is (100, 212), as 0.55 * 40 = 22. Without a usable
// name text it falls back to the button's position.
engine::Vector2 MapsStateButton::GetMagnetIconPosition() const {
    const engine::Vector2 self = rectTransform ? rectTransform->anchoredPosition : engine::Vector2();
    if (stateNameTexts.empty() || !stateNameTexts[0]) return self;
    const auto* name = stateNameTexts[0]->GetComponent<engine::RectTransform>();
    if (!name) return self;
    return engine::Vector2(self.x + name->anchoredPosition.x,
                           self.y + name->anchoredPosition.y +
                               MAGNET_ICON_POSITION_Y_OFFSET_MULTIPLIER * name->rect().height);
}

ZX_REGISTER(MapsStateButton, ZX_BASES(engine::Behaviour), button, stateImage, stateNameTexts, lockImage, starImage,
            starText, lockedColor);

}  // namespace game
