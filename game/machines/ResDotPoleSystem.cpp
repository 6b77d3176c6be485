/*
 * Turns events on the game bus into changes of a price sign's content and look. Set-up resets a
 * sign, wires its states and starts the show look; from then on each update places the sign over
 * its target and advances its looks. The show, beat, hide and complete handlers only start a
 * state, and the state's Update does the visible work in later frames. All per-sign state lives in
 * the component, so the system itself holds just the chunk it iterates.
 */
#include "game/machines/ResDotPoleSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "corvash/ComponentUtility.h"
#include "corvash/MathUtility.h"
#include "corvash/StringUtility.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/resources/ResItem.h"

namespace game {

using corvash::MathUtility;

namespace {

// The check mark's pose at point v of the completion: scale, and turns about its own z axis.
void SetCheckPose(ResDotPoleComponent* c, float v) {
    engine::CanvasGroup* check = c->checkCanvasGroup.get();
    if (!check) return;
    engine::Transform& t = check->transform();
    const float scale = c->checkScaleCurve.Evaluate(v);
    t.set_localScale(engine::Vector3(scale, scale, scale));
    // Only z comes from the curve, x and y keep their present angles. A curve value of 0.5 gives
    // 180 degrees.
    const engine::Vector3 euler = t.localEulerAngles();
    t.set_localEulerAngles(engine::Vector3(euler.x, euler.y, c->checkRotationCurve.Evaluate(v) * 360.0f));
}

// With the template "{currentCount}/{maxCount}", 3 and 10 give "3/10".
std::string CountText(const std::string& textTemplate, int current, int max) {
    const std::array<std::pair<std::string_view, std::string>, 2> keys{{
        {ResDotPoleComponent::CURRENT_COUNT, std::to_string(current)},
        {ResDotPoleComponent::MAX_COUNT, std::to_string(max)},
    }};
    return corvash::StringUtility::Replace(textTemplate, keys);
}

}  // namespace

void ResDotPoleSystem::AnimationState_Beat::Update(float deltaTime) {
    if (IsDone) return;
    ResDotPoleComponent* c = Component;
    // The test uses the time before this step, so the end is handled one update late: with a
    // duration of 0.2 and steps of 0.15, Time goes to 0.15, then 0.30, and the third update sets
    // the final scale and finishes.
    if (Time <= c->beatDuration) {
        Time += deltaTime;
        SignLooks::SetScale(*c, c->beatScaleCurve.Evaluate(MathUtility::TimeRatio(Time, c->beatDuration)));
        return;
    }
    SignLooks::SetScale(*c, c->beatScaleCurve.Evaluate(1.0f));
    Finish();
}

void ResDotPoleSystem::AnimationState_Complete::Update(float deltaTime) {
    if (IsDone) return;
    ResDotPoleComponent* c = Component;
    if (Time <= c->completedDuration) {
        Time += deltaTime;
        // Two clocks run off one Time: the sign's look falls from 1 to 0 over showDuration while
        // the check mark plays over completedDuration. The clamp holds the look at 0 when
        // showDuration is the shorter one.
        SignLooks::SetShowLook(*c, std::clamp(1.0f - MathUtility::TimeRatio(Time, c->showDuration), 0.0f, 1.0f));
        SetCheckPose(c, std::clamp(MathUtility::TimeRatio(Time, c->completedDuration), 0.0f, 1.0f));
        return;
    }
    // Sets the exact end values, whatever the last step left, before Finish runs the callback.
    SignLooks::SetShowLook(*c, 0.0f);
    SetCheckPose(c, 1.0f);
    Finish();
}

void ResDotPoleSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResDotPoleComponentGroup>();
    chunk = ConnectSetup<&ResDotPoleSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Connect(e.OnUpdateResDotPole, engine::Bind<&ResDotPoleSystem::UpdateResDotPole>(this));
    Connect(e.OnShowResDotPole, engine::Bind<&ResDotPoleSystem::ShowResDotPole>(this));
    Connect(e.OnBeatResDotPole, engine::Bind<&ResDotPoleSystem::BeatResDotPole>(this));
    Connect(e.OnHideResDotPole, engine::Bind<&ResDotPoleSystem::HideResDotPole>(this));
    Connect(e.OnCompleteResDotPole, engine::Bind<&ResDotPoleSystem::CompleteResDotPole>(this));
}

void ResDotPoleSystem::OnSetupComponent(ComponentGroup* group) {
    ResDotPoleComponent* c = static_cast<ResDotPoleComponentGroup*>(group)->data1;

    // The rows and the map that refers to them go together, so a reused sign starts with no
    // counters from its last use.
    if (engine::RectTransform* parent = c->counterParent.get())
        corvash::ComponentUtility::DestroyChildren(parent->transform());
    c->target.reset();
    c->counters.clear();
    if (engine::CanvasGroup* check = c->checkCanvasGroup.get()) {
        engine::Transform& t = check->transform();
        // The pose can be read as authored only before the first completion has turned and scaled
        // the mark, hence the flag.
        if (!c->looks.checkRestPoseTaken) {
            c->looks.checkRestScale = t.localScale();
            c->looks.checkRestRotation = t.localRotation();
            c->looks.checkRestPoseTaken = true;
        } else {
            t.set_localScale(c->looks.checkRestScale);
            t.set_localRotation(c->looks.checkRestRotation);
        }
    }

    ResDotPoleComponent::Looks& looks = c->looks;
    looks.Setup(c);
    // Both states use Component unchecked in Update, so it must be set before either can start.
    looks.beatState.Component = looks.completeState.Component = c;
    // The capture refers to the Looks inside the component, not to the local name, so it stays
    // valid after this method returns.
    looks.beatState.OnDone = [&looks] { looks.Idle(); };
    looks.hideState.OnDone = [&looks] { looks.Hidden(); };

    ShowResDotPole(c);
}

void ResDotPoleSystem::OnUpdate(float deltaTime) {
    // Looked up once per update and shared by all signs.
    const engine::Camera* camera = engine::Camera::main();
    chunk->Iterate<ResDotPoleComponentGroup>(
        [camera](ResDotPoleComponentGroup& g, float dt) {
            ResDotPoleComponent* c = g.data1;
            SignLooks::PlaceOver(c->owner(), c->target.get(), camera);
            c->looks.Update(dt);
        },
        deltaTime);
}

void ResDotPoleSystem::UpdateResDotPole(ResDotPoleComponent* c, const ResDotPoleData& data) {
    if (!c) return;
    c->target = data.Target;

    if (engine::Text* title = c->titleText.get()) {
        const bool hasTitle = !data.Title.empty();
        title->gameObject().SetActive(hasTitle);
        if (hasTitle) title->text = data.Title;
    }

    for (const ResDotPoleCounterData& entry : data.Counters) {
        // Rows are keyed by item: a known item reuses its row, and two entries with the same item
        // write to one row, the later one winning. The lookup inserts an empty slot for a new
        // item, which stays empty without a prefab or parent and is tried again at the next update
        // of the sign.
        engine::Ref<ResDotPoleCounter>& slot = c->counters[entry.Item];
        if (!slot) {
            const ResDotPoleCounter* prefab = c->counterPrefab.get();
            engine::RectTransform* parent = c->counterParent.get();
            if (!prefab || !parent) continue;
            slot.reset(&engine::Instantiate(*prefab, &parent->transform()));
        }
        ResDotPoleCounter* row = slot.get();
        // An entry without an item clears the icon.
        if (engine::Image* icon = row->IconImage()) icon->sprite = entry.Item ? entry.Item->Icon() : nullptr;
        if (engine::Text* text = row->CountText())
            text->text = CountText(c->countTextTemplate, entry.CurrentCount, entry.MaxCount);
    }

    // Places the sign at once, as its target may just have changed and the next OnUpdate is still
    // to come.
    SignLooks::PlaceOver(c->owner(), c->target.get(), engine::Camera::main());
}

void ResDotPoleSystem::ShowResDotPole(ResDotPoleComponent* c) {
    // The scale drops to 0 only if the show look really started; a refused start leaves the sign
    // as it is.
    if (c && c->looks.Start(c->looks.showState)) SignLooks::SetScale(*c, 0.0f);
}

void ResDotPoleSystem::BeatResDotPole(ResDotPoleComponent* c) {
    if (!c) return;
    // A Beat that is running starts again, so quick payments keep the sign beating.
    c->looks.Restart(c->looks.beatState);
    SignLooks::SetScale(*c, 0.0f);
}

void ResDotPoleSystem::HideResDotPole(ResDotPoleComponent* c) {
    // The end of this look leads to the hidden one through the OnDone wired at set-up.
    if (c) c->looks.Start(c->looks.hideState);
}

void ResDotPoleSystem::CompleteResDotPole(ResDotPoleComponent* c, std::function<void()> onFinished) {
    // When the sign is null or the start is refused, onFinished is dropped without being called,
    // so callers can't count on it.
    if (!c || !c->looks.Start(c->looks.completeState)) return;
    c->looks.HideWhenDone(c->looks.completeState, std::move(onFinished));
}

}  // namespace game
