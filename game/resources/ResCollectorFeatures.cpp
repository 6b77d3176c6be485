/*
 * Turns a collector's hooks into feedback: a count text, fill bars, HUD messages, the hero's face,
 * speech and info bubbles. The collector binds itself and the GameEvent first, then calls Setup,
 * then the hooks, which pass the capacity in use as a total. Plug-ins either write to their own
 * widget or animator, or raise a GameEvent for the HUD to act on. Displays count as full as soon
 * as use reaches the limit, which also covers a collector that is overfilled.
 */
#include "game/resources/ResCollectorFeatures.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/resources/ResDropComponent.h"
#include "game/world/ui/SpeechBubblerComponent.h"

namespace game {
namespace ResCollectorFeatures {
namespace {

// The current limit, upgrades included. An unbound plug-in gets 0, and as 0 < 0 is false the
// displays then take their full branch and never divide by that 0.
int Limit(const Feature& f) { return f.Component() ? f.Component()->maxCapacityFormula.CurrentValue() : 0; }
// The configured capacity before any formula; the bars take 0 to mean that there is nothing to
// show.
int BaseCapacity(const Feature& f) { return f.Component() ? f.Component()->baseMaxCapacity : 0; }

// The search goes on behind the inserted text, so a replacement that contains the token is not
// expanded again. The token must not be empty, as it would match everywhere and the loop would not
// end.
void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

engine::Transform* TransformOf(ResDropComponent* drop) {
    return drop && drop->owner() ? drop->owner()->transform : nullptr;
}

}  // namespace

// Count text.

void Feature_CountText::Setup() {
    // The label's own colour wins over the registered normalColor. Setup therefore has to run
    // before the label first turns maxColor, or that would be remembered as normal.
    if (auto* label = text.get()) normalColor = label->color;
    UpdateText(0, Limit(*this));
}

void Feature_CountText::OnIncreased(ResItem*, int, int use) { UpdateText(use, Limit(*this)); }
void Feature_CountText::OnDecreased(ResItem*, int, int use) { UpdateText(use, Limit(*this)); }
void Feature_CountText::OnCurrentMaxCapacityChanged(int use, int limit) { UpdateText(use, limit); }

void Feature_CountText::UpdateText(int use, int limit) {
    engine::Text* label = text.get();
    if (!label) return;
    // An overfilled collector, say 22 of 20, reads MAX just like one at 20 of 20.
    if (use < limit) {
        // Starts from the template each time, because the replacements below use up the tokens.
        label->text = template_;
        ReplaceAll(label->text, CURRENT_COUNT, std::to_string(use));
        ReplaceAll(label->text, MAX_COUNT, std::to_string(limit));
        label->color = normalColor;
    } else {
        label->text = "MAX";
        label->color = maxColor;
    }
}

// Fill bar on the hero.

void Feature_FillBar::Setup() {
    if (auto* image = fillImage.get()) normalColor = image->color;
}

void Feature_FillBar::OnIncreased(ResItem*, int, int use) { UpdateBar(use, Limit(*this)); }
void Feature_FillBar::OnDecreased(ResItem*, int, int use) { UpdateBar(use, Limit(*this)); }
void Feature_FillBar::OnCurrentMaxCapacityChanged(int use, int limit) { UpdateBar(use, limit); }

void Feature_FillBar::UpdateBar(int use, int limit) {
    engine::Image* image = fillImage.get();
    // With a base capacity of 0 the bar keeps the look it was given in the scene.
    if (!image || BaseCapacity(*this) == 0) return;
    if (use < limit) {
        // The casts matter: 5 of 20 must give 0.25, while integer division would give 0. The limit
        // is above 0 here as long as use is not negative.
        image->fillAmount = static_cast<float>(use) / static_cast<float>(limit);
        image->color = normalColor;
    } else {
        image->fillAmount = 1.0f;
        image->color = maxColor;
    }
}

// HUD capacity bar.

void Feature_FillBarInUI::Setup() {
    if (GameEvent()) GameEvent()->OnHideResCountUIFillBar();
    // Goes through the hook so that the starting width is sent along with an empty fill.
    OnCurrentMaxCapacityChanged(0, Limit(*this));
}

void Feature_FillBarInUI::OnCurrentMaxCapacityChanged(int use, int limit) {
    const int base = BaseCapacity(*this);
    if (base == 0 || !GameEvent()) return;
    // The bar widens with upgrades: a base of 20 and a limit of 30 ask for 1.5, which is then held
    // between the two ratios. std::clamp needs minWidthRatio to be no greater than maxWidthRatio.
    const float ratio = std::clamp(static_cast<float>(limit) / static_cast<float>(base), minWidthRatio, maxWidthRatio);
    GameEvent()->OnSetResCountUIFillBarWidthRatio(ratio);
    // Sent without looking at lastCapacity, since a new limit changes the fill even when the use
    // stays the same.
    UpdateBar(use, limit);
}

void Feature_FillBarInUI::OnIncreased(ResItem*, int, int use) {
    // Items with a save setting do not count toward capacity, so picking them up leaves use
    // unchanged and the bar is not refreshed.
    if (use == lastCapacity) return;
    UpdateBar(use, Limit(*this));
    lastCapacity = use;
}

void Feature_FillBarInUI::OnDecreased(ResItem*, int, int use) {
    if (use == lastCapacity) return;
    UpdateBar(use, Limit(*this));
    // The hide comes after the last fill update, so it is the final event the HUD receives for an
    // emptied collector.
    if (use <= 0 && GameEvent()) GameEvent()->OnHideResCountUIFillBar();
    lastCapacity = use;
}

void Feature_FillBarInUI::UpdateBar(int use, int limit) {
    if (!GameEvent()) return;
    if (use < limit)
        GameEvent()->OnUpdateResCountUIFillBar(static_cast<float>(use) / static_cast<float>(limit), normalColor);
    else
        GameEvent()->OnUpdateResCountUIFillBar(1.0f, maxColor);
}

// HUD MAX text.

void Feature_IsMaxTextInUI::ShowText(int limit) {
    std::string shown = template_;
    ReplaceAll(shown, Feature_CountText::MAX_COUNT, std::to_string(limit));
    // GameEvent() is used without a test here, so callers must check it first, as the hooks below
    // do.
    GameEvent()->OnShowResCountUIMaxText(shown);
}

void Feature_IsMaxTextInUI::OnIncreased(ResItem*, int, int use) {
    const int limit = Limit(*this);
    // Sent again on each increase at or above the limit, not just on the one that reaches it.
    if (GameEvent() && use >= limit) ShowText(limit);
}

void Feature_IsMaxTextInUI::OnDecreased(ResItem*, int, int use) {
    // Spending from an overfilled collector can still leave it full: going from 22 to 20 of 20
    // keeps the text up.
    if (GameEvent() && use < Limit(*this)) GameEvent()->OnHideResCountUIMaxText();
}

void Feature_IsMaxTextInUI::OnCurrentMaxCapacityChanged(int use, int limit) {
    if (!GameEvent()) return;
    // Raising the limit alone can clear the text: 20 of 20 is full, 20 of 25 is not.
    if (use < limit)
        GameEvent()->OnHideResCountUIMaxText();
    else
        ShowText(limit);
}

// Hero's face.

// A copy is a fresh plug-in with the same settings: the pending reset belongs to the original.
Feature_ZarvexFace::Feature_ZarvexFace(const Feature_ZarvexFace& other) : Feature(other), animator(other.animator) {}

// The reset event's callback holds the `this` of the plug-in that made it, so the event is not
// taken over. This object keeps its own pending reset and its own face history.
Feature_ZarvexFace& Feature_ZarvexFace::operator=(const Feature_ZarvexFace& other) {
    if (this != &other) {
        Feature::operator=(other);
        animator = other.animator;
    }
    return *this;
}

Feature_ZarvexFace::~Feature_ZarvexFace() = default;

// Each capacity check gets a reaction: Joy when the drop fits, Sad when it does not. The two use
// separate delays before the face goes back to Idle.
void Feature_ZarvexFace::OnCheckOverCapacity(bool isOver, int, ResDropComponent*) {
    if (isOver) {
        SetFace(ZarvexFace::Sad);
        ResetFace(SAD_RESET_DELAY);
    } else {
        SetFace(ZarvexFace::Joy);
        ResetFace(RESET_DELAY);
    }
}

void Feature_ZarvexFace::OnIncreased(ResItem*, int, int use) {
    // Below the limit the current face is left alone, along with its pending reset.
    if (use < Limit(*this)) return;
    SetFace(ZarvexFace::Tired);
    ResetFace(RESET_DELAY);
}

void Feature_ZarvexFace::OnDecreased(ResItem*, int, int) {
    SetFace(ZarvexFace::Surprised);
    ResetFace(RESET_DELAY);
}

void Feature_ZarvexFace::SetFace(ZarvexFace face) {
    const float now = engine::Time::time();
    // Only a repeat of the same face is held back; a different one shows at once, so Tired can
    // follow Joy directly. A skipped repeat leaves the time untouched, so the cooldown runs from
    // the last face actually set.
    if (face == lastFace && now - lastFaceChangeTime < SAME_FACE_COOLDOWN) return;
    lastFace = face;
    lastFaceChangeTime = now;
    if (auto* a = animator.get()) a->SetInteger(Parameter_Face, static_cast<int>(face));
}

void Feature_ZarvexFace::ResetFace(float delay) {
    if (!GameEvent()) return;
    // Without this, the timer of an earlier face would fire first and cut the new face short. It
    // runs for a skipped repeat too, so repeated reactions keep the face up longer.
    if (resetDelayEvent) GameEvent()->OnRemoveInvoke(resetDelayEvent);
    resetDelayEvent = std::make_shared<DelayedEvent>(delay, [this] {
        if (auto* a = animator.get()) a->SetInteger(Parameter_Face, static_cast<int>(ZarvexFace::Idle));
        // The face shown is Idle again, so the next reaction of any kind shows, a repeat included.
        lastFace = ZarvexFace::Idle;
    });
    GameEvent()->OnDelayInvoke(resetDelayEvent);
}

// Hero's speech.

void Feature_ZarvexSpeak::Setup() {
    // Setup starts the trash count afresh and looks up the speech component on the collector's own
    // entity. If there is none the pointer stays null and the plug-in says nothing.
    currentCollectedTrashCount = 0;
    speechBubbler = nullptr;
    if (Component() && Component()->owner()) Component()->owner()->TryGetComponent(speechBubbler);
}

void Feature_ZarvexSpeak::Speak(const std::vector<std::string>& lines) {
    if (!speechBubbler || lines.empty() || !GameEvent()) return;
    // Relies on Range leaving out its upper bound: three lines give an index from 0 to 2.
    const int i = engine::Random::Range(0, static_cast<int>(lines.size()));
    GameEvent()->OnShowSpeechBubbleUI(lines[static_cast<std::size_t>(i)], speechBubbler->defaultReadingDuration);
}

void Feature_ZarvexSpeak::OnCheckOverCapacity(bool isOver, int, ResDropComponent*) {
    // The chance is rolled only for a refused pick-up; a maxCapacityMessageChance of 0 keeps this
    // reaction silent.
    if (isOver && speechBubbler && engine::Random::value() < maxCapacityMessageChance)
        Speak(speechBubbler->maxCapacityMessages);
}

void Feature_ZarvexSpeak::OnIncreased(ResItem* item, int amount, int) {
    // Trash is tested first, so an item that is both listed as trash and set as moneyItem counts
    // as trash.
    if (std::find(trashItems.begin(), trashItems.end(), item) != trashItems.end()) {
        currentCollectedTrashCount += amount;
        if (currentCollectedTrashCount >= collectingTrashMessageEvery) {
            if (speechBubbler) Speak(speechBubbler->collectingTrashMessages);
            // The count restarts at 0 and drops any surplus. With a message every 10, a count of 8
            // plus 5 more speaks once and does not carry the 3 over. It restarts even if no line
            // could be shown.
            currentCollectedTrashCount = 0;
        }
    } else if (item && item == moneyItem && speechBubbler && engine::Random::value() < collectingMoneyMessageChance) {
        Speak(speechBubbler->collectingMoneyMessages);
    }
}

// Info bubbles.

void Feature_OvercapacityInfoBubble::OnCheckOverCapacity(bool isOver, int, ResDropComponent* drop) {
    if (!isOver || !GameEvent()) return;
    const float now = engine::Time::time();
    // Repeated refusals, as when standing on a drop with a full collector, show one bubble per
    // cooldown. Only a bubble that was sent restarts the wait.
    if (now - lastTimeShowInfoBubble <= INFO_BUBBLE_COOLDOWN) return;
    GameEvent()->OnShowResCountUIInfoBubble(icon, text, bgColor, TransformOf(drop));
    lastTimeShowInfoBubble = now;
}

// There is no cooldown here: each overweight check sends a bubble, with that item's weight filled
// into the template.
void Feature_OverweightInfoBubble::OnCheckOverMaxWeight(bool isOver, int itemWeight, ResDropComponent* drop) {
    if (!isOver || !GameEvent()) return;
    std::string shown = template_;
    ReplaceAll(shown, WEIGHT, std::to_string(itemWeight));
    GameEvent()->OnShowResCountUIInfoBubble(icon, shown, bgColor, TransformOf(drop));
}

// `template` is a keyword in C++; the fields keep that name in content.
#define ZX_FIELD_NAMED(Class, field, name)                                                        \
    ::engine::FieldInfo {                                                                         \
        name, &::engine::detail::FieldThunk<Class, decltype(Class::field), &Class::field>::Read, \
            &::engine::detail::FieldThunk<Class, decltype(Class::field), &Class::field>::Visit, 0 \
    }

// Written out by hand because the content name of template_ differs from its member name. A
// registered normalColor lasts only until Setup finds a label.
static const ::engine::detail::RegistrarFor<Feature_CountText, ZX_BASES(::game::ResCollectorFeatures::Feature)>::type
    zxRegistrarCountText{"ResCollectorFeatures.Feature_CountText", ZX_FIELD_OF(Feature_CountText, text),
                         ZX_FIELD_NAMED(Feature_CountText, template_, "template"),
                         ZX_FIELD_OF(Feature_CountText, maxColor), ZX_FIELD_OF(Feature_CountText, normalColor)};
ZX_REGISTER_AS(Feature_FillBar, "ResCollectorFeatures.Feature_FillBar", ZX_BASES(::game::ResCollectorFeatures::Feature),
               fillImage, maxColor, normalColor);
// Here normalColor is a true setting, as the HUD bar has no image from which Setup could read one.
ZX_REGISTER_AS(Feature_FillBarInUI, "ResCollectorFeatures.Feature_FillBarInUI",
               ZX_BASES(::game::ResCollectorFeatures::Feature), normalColor, maxColor, minWidthRatio, maxWidthRatio);
static const ::engine::detail::RegistrarFor<Feature_IsMaxTextInUI, ZX_BASES(::game::ResCollectorFeatures::Feature)>::type
    zxRegistrarMaxText{"ResCollectorFeatures.Feature_IsMaxTextInUI",
                       ZX_FIELD_NAMED(Feature_IsMaxTextInUI, template_, "template")};
ZX_REGISTER_AS(Feature_ZarvexFace, "ResCollectorFeatures.Feature_ZarvexFace",
               ZX_BASES(::game::ResCollectorFeatures::Feature), animator);
// The running trash count and the speech component are left out, as Setup provides both.
ZX_REGISTER_AS(Feature_ZarvexSpeak, "ResCollectorFeatures.Feature_ZarvexSpeak",
               ZX_BASES(::game::ResCollectorFeatures::Feature), collectingTrashMessageEvery, trashItems,
               collectingMoneyMessageChance, moneyItem, maxCapacityMessageChance);
ZX_NON_NEGATIVE(Feature_ZarvexSpeak, collectingTrashMessageEvery);
ZX_REGISTER_AS(Feature_OvercapacityInfoBubble, "ResCollectorFeatures.Feature_OvercapacityInfoBubble",
               ZX_BASES(::game::ResCollectorFeatures::Feature), icon, text, bgColor);
// The names given here are what content refers to, so renaming a member must not change its
// string.
static const ::engine::detail::RegistrarFor<Feature_OverweightInfoBubble,
                                            ZX_BASES(::game::ResCollectorFeatures::Feature)>::type
    zxRegistrarOverweight{"ResCollectorFeatures.Feature_OverweightInfoBubble",
                          ZX_FIELD_OF(Feature_OverweightInfoBubble, icon),
                          ZX_FIELD_NAMED(Feature_OverweightInfoBubble, template_, "template"),
                          ZX_FIELD_OF(Feature_OverweightInfoBubble, bgColor)};
#undef ZX_FIELD_NAMED

}  // namespace ResCollectorFeatures
}  // namespace game
