/*
 * Shows a grinder's queue of treasures as models and animates the machine itself. The manager puts
 * the first treasure straight into the grinding animator and later ones into pooled stack slots.
 * MoveQueuedToGrinding then pops the head slot, and Move hands its model over after two waits. The
 * grinding animator runs its show, idle and hide states in Update and reports the end of a hide to
 * the manager through a callback wired in the manager's Awake. GrinderAnimator works apart from
 * the queue, on blades, giblets and glow.
 */
#include "game/machines/GrinderTreasureAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"

namespace game {

namespace {

// ANIM_SHOW is a bool parameter that stays set until it is cleared, while ANIM_JUMP is a state
// started directly with Play.
const int ANIM_SHOW = engine::Animator::StringToHash("boo_show");
const int ANIM_JUMP = engine::Animator::StringToHash("jump");

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::Destroy(*child);
}

// The parent is set first because the position, rotation and scale that follow are relative to it.
void Settle(engine::Transform& t, engine::Transform* parent) {
    t.SetParent(parent, false);
    t.set_localPosition(engine::Vector3::zero());
    t.set_localRotation(engine::Quaternion::identity());
    t.set_localScale(engine::Vector3::one());
}

}  // namespace

// A copy takes the authored settings only; state, timer, callbacks and model references start from
// their defaults. A new authored field has to be added both here and to the registration at the
// end.
GrindingTreasureAnimator::GrindingTreasureAnimator(const GrindingTreasureAnimator& other)
    : engine::Behaviour(other),
      treasureParent(other.treasureParent),
      showAnimationTiming(other.showAnimationTiming),
      hideAnimationTiming(other.hideAnimationTiming),
      receiveLerpDuration(other.receiveLerpDuration),
      receiveExtraPosY(other.receiveExtraPosY),
      receiveExtraPosYCurve(other.receiveExtraPosYCurve),
      deactivationDelay(other.deactivationDelay) {}

void GrindingTreasureAnimator::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    DestroyChildren(treasureParent.get());
}

void GrindingTreasureAnimator::Setup(std::function<float()> query, std::function<void()> deactivated) {
    getConvertCooldown = std::move(query);
    onDeactivated = std::move(deactivated);
}

// Places a fresh clone without starting the show; the caller follows with StartShowingState.
void GrindingTreasureAnimator::SpawnTreasure(const engine::GameObject& model) {
    DestroyChildren(treasureParent.get());
    engine::GameObject& copy = engine::Instantiate(model, treasureParent.get());
    Settle(copy.transform(), treasureParent.get());
    spawnedTreasure = &copy;
}

void GrindingTreasureAnimator::StartShowingState() {
    state = State::Showing;
    elapsedTime = 0.0f;
}

void GrindingTreasureAnimator::DestroyTreasure() {
    DestroyChildren(treasureParent.get());
    // A received model still in flight has been detached by Receive, so clearing the parent's
    // children would miss it.
    if (engine::GameObject* model = spawnedTreasure.get()) engine::Destroy(*model);
    spawnedTreasure.reset();
}

void GrindingTreasureAnimator::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Animator* a = animator.get();
    switch (state) {
        case State::None:
            break;
        case State::Showing:
            elapsedTime += dt;
            if (elapsedTime > showAnimationTiming) {
                if (a) a->SetBool(ANIM_SHOW, true);
                state = State::Idling;
                elapsedTime = 0.0f;
            }
            break;
        case State::Idling:
            // With the default of 1 s, 0.9 s remaining starts the hide and 1.0 s does not yet. The
            // manager's query answers 0 when it has no cooldown source, which starts the hide on
            // the first idle frame.
            if (getConvertCooldown && getConvertCooldown() < hideAnimationTiming) {
                elapsedTime = 0.0f;
                if (a) a->SetBool(ANIM_SHOW, false);
                state = State::Hiding;
            }
            break;
        case State::Hiding:
            elapsedTime += dt;
            if (elapsedTime > deactivationDelay) {
                elapsedTime = 0.0f;
                DestroyChildren(treasureParent.get());
                // The state is settled before the callback runs, so a new state started from
                // inside the callback would not be overwritten.
                state = State::None;
                if (onDeactivated) onDeactivated();
            }
            break;
    }
}

void GrindingTreasureAnimator::ReceiveTreasure(engine::GameObject* model) {
    // The previous treasure can still be here: Move calls StartShowingState, which may cut a hide
    // short before Update reaches its own clean-up.
    DestroyChildren(treasureParent.get());
    spawnedTreasure = model;
    if (model) StartCoroutine(Receive(engine::Ref<engine::GameObject>(model)));
}

engine::Routine GrindingTreasureAnimator::Receive(engine::Ref<engine::GameObject> model) {
    // Detached with its world pose kept, so the flight starts where the model stands and the slot
    // it came from can clear its children without destroying it.
    model->transform().SetParent(nullptr, true);
    for (float t = 0.0f; t < receiveLerpDuration; t += engine::Time::deltaTime()) {
        // Checked on every pass, since the model or the parent can be destroyed while the routine
        // waits for the next frame.
        if (!model || !treasureParent) co_return;
        const float u = t / receiveLerpDuration;
        engine::Transform& m = model->transform();
        // The start is the model's current position, so each frame closes a fraction of the
        // distance still left. At 0.6 s of 1.2 s, u is 0.5 and half of the remaining gap is
        // covered in that frame.
        const engine::Vector3 from = m.position();
        engine::Vector3 to = from + (treasureParent->position() - from) * engine::Mathf::Clamp01(u);
        to.y += receiveExtraPosYCurve.Evaluate(u) * receiveExtraPosY;
        m.set_position(to);
        m.set_rotation(engine::Quaternion::Lerp(m.rotation(), treasureParent->rotation(), u));
        co_await engine::NextFrame{};
    }
    // The loop ends before u reaches 1, so this step closes the last gap. It also puts the model
    // under the parent, where DestroyChildren will find it.
    if (model) Settle(model->transform(), treasureParent.get());
}

QueuedTreasureAnimator::QueuedTreasureAnimator(const QueuedTreasureAnimator& other)
    : engine::Behaviour(other),
      treasureParent(other.treasureParent),
      showLerpDelay(other.showLerpDelay),
      showLerpDuration(other.showLerpDuration),
      showLerpPosCurve(other.showLerpPosCurve),
      showExtraPosY(other.showExtraPosY),
      showExtraPosYCurve(other.showExtraPosYCurve) {}

void QueuedTreasureAnimator::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    DestroyChildren(treasureParent.get());
}

void QueuedTreasureAnimator::SpawnTreasure(const engine::GameObject& model, engine::Vector3 start) {
    DestroyChildren(treasureParent.get());
    spawnedTreasure.reset();
    // An earlier show that is still waiting or flying would otherwise go on and add a second copy
    // to this slot.
    if (showRoutine) StopCoroutine(showRoutine);
    // The template is held by the item asset for the whole process.
    showRoutine = StartCoroutine(Show(engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&model)), start));
}

engine::Routine QueuedTreasureAnimator::Show(engine::Ref<engine::GameObject> model, engine::Vector3 start) {
    for (float waited = 0.0f; waited < showLerpDelay; waited += engine::Time::deltaTime()) co_await engine::NextFrame{};
    // The clone is made only after the delay, so GetSpawnedTreasure returns null until then. The
    // template and the parent are checked here because either may have gone during the wait.
    if (!model || !treasureParent) co_return;
    engine::GameObject& copy = engine::Instantiate(*model, treasureParent.get());
    spawnedTreasure = &copy;
    engine::Ref<engine::GameObject> spawned(&copy);
    for (float t = 0.0f; t < showLerpDuration; t += engine::Time::deltaTime()) {
        if (!spawned || !treasureParent) co_return;
        const float u = t / showLerpDuration;
        const float a = engine::Mathf::Clamp01(showLerpPosCurve.Evaluate(u));
        // The start stays fixed but the target is read again each frame, because Reposition can
        // move the slot during the flight. With a at 0.25 the copy is a quarter of the way to
        // wherever the slot is now.
        engine::Vector3 at = start + (treasureParent->position() - start) * a;
        at.y += showExtraPosYCurve.Evaluate(u) * showExtraPosY;
        spawned->transform().set_position(at);
        co_await engine::NextFrame{};
    }
    if (spawned) Settle(spawned->transform(), treasureParent.get());
}

void QueuedTreasureAnimator::PlayShowAnimation() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_SHOW, true);
}

void QueuedTreasureAnimator::PlayHideAnimation() {
    if (engine::Animator* a = animator.get()) a->SetBool(ANIM_SHOW, false);
}

void QueuedTreasureAnimator::PlayJumpAnimation() {
    // Starting at time 0 plays the jump from its beginning, even if the previous one has not
    // ended.
    if (engine::Animator* a = animator.get()) a->Play(ANIM_JUMP, 0, 0.0f);
}

void QueuedTreasureAnimator::DestroyTreasure() {
    // The routine is stopped first; one still in its delay would create a model after this
    // clean-up.
    if (showRoutine) StopCoroutine(showRoutine);
    showRoutine = {};
    if (engine::GameObject* model = spawnedTreasure.get()) engine::Destroy(*model);
    spawnedTreasure.reset();
}

// The queue, the free slots, the cooldown source and isGrinding are not copied, so a copied
// manager starts idle and must be given its own cooldown source.
GrinderTreasureAnimatorManager::GrinderTreasureAnimatorManager(const GrinderTreasureAnimatorManager& other)
    : engine::Behaviour(other),
      grinderPos(other.grinderPos),
      treasureHeight(other.treasureHeight),
      grindingTreasure(other.grindingTreasure),
      queuedTreasurePrefab(other.queuedTreasurePrefab),
      queuedParent(other.queuedParent),
      moveQueuedToGrindingDelay(other.moveQueuedToGrindingDelay),
      receiveGrindingTreasureDelay(other.receiveGrindingTreasureDelay) {}

void GrinderTreasureAnimatorManager::Awake() {
    if (GrindingTreasureAnimator* grinding = grindingTreasure.get()) {
        // The lambda reads the member on each call, so getConvertCooldown may be assigned after
        // Awake. Until then the remaining time counts as 0.
        grinding->Setup([this] { return getConvertCooldown ? getConvertCooldown() : 0.0f; },
                        [this] { OnGrindingDeactivated(); });
        grinding->gameObject().SetActive(false);
    }
    DestroyChildren(queuedParent.get());
    // The delays are read once here; changing the fields later does not alter the waits.
    moveWait = engine::WaitForSeconds{moveQueuedToGrindingDelay};
    receiveWait = engine::WaitForSeconds{receiveGrindingTreasureDelay};
}

void GrinderTreasureAnimatorManager::AddToQueue(const engine::GameObject* model) {
    if (!model) return;
    GrindingTreasureAnimator* grinding = grindingTreasure.get();
    // With an idle grinder, three calls in a row put the first model in the grinder and the next
    // two in the stack, at heights 0 and 1.33 with the default spacing.
    if (!isGrinding) {
        isGrinding = true;
        if (grinding) {
            grinding->gameObject().SetActive(true);
            grinding->SpawnTreasure(*model);
            grinding->StartShowingState();
        }
        return;
    }
    engine::Ref<QueuedTreasureAnimator> slot;
    // Pooled references may point to destroyed slots, so dead ones are dropped until a live one
    // turns up or the pool is empty.
    while (!slot && !freeQueuedTreasures.empty()) {
        slot = freeQueuedTreasures.back();
        freeQueuedTreasures.pop_back();
    }
    if (!slot && queuedTreasurePrefab) slot = &engine::Instantiate(*queuedTreasurePrefab, queuedParent.get());
    if (!slot) return;
    const engine::Vector3 start = grinderPos ? grinderPos->position() : transform().position();
    slot->SpawnTreasure(*model, start);
    slot->PlayShowAnimation();
    queuedTreasures.push_back(slot);
    Reposition();
}

void GrinderTreasureAnimatorManager::Reposition() {
    int k = 0;
    for (const auto& slot : queuedTreasures) {
        if (!slot) continue;
        engine::Transform& t = slot->transform();
        t.set_localPosition({0.0f, treasureHeight * static_cast<float>(k++), 0.0f});
        t.set_localRotation(engine::Quaternion::identity());
        t.set_localScale(engine::Vector3::one());
    }
}

void GrinderTreasureAnimatorManager::MoveQueuedToGrinding() {
    if (queuedTreasures.empty()) {
        // Clearing the flag sends the next added treasure straight into the grinder. The grinding
        // object is left active here; its own hide ends with OnGrindingDeactivated, which switches
        // it off.
        isGrinding = false;
        return;
    }
    if (moveRoutine) StopCoroutine(moveRoutine);
    engine::Ref<QueuedTreasureAnimator> next = queuedTreasures.front();
    // Popped before the waits, so the jump and the restacking in Move deal only with the slots
    // that stay behind.
    queuedTreasures.pop_front();
    moveRoutine = StartCoroutine(Move(next));
}

// With the default delays the grinder begins its show at 0 s, the remaining slots jump at 1.55 s,
// and at 1.85 s the model is handed over and the stack closes up. isGrinding stays true
// throughout.
engine::Routine GrinderTreasureAnimatorManager::Move(engine::Ref<QueuedTreasureAnimator> next) {
    if (GrindingTreasureAnimator* grinding = grindingTreasure.get()) {
        grinding->gameObject().SetActive(true);
        grinding->StartShowingState();
    }
    if (next) freeQueuedTreasures.push_back(next);
    co_await moveWait;
    for (const auto& slot : queuedTreasures)
        if (slot) slot->PlayJumpAnimation();
    co_await receiveWait;
    if (next) {
        if (GrindingTreasureAnimator* grinding = grindingTreasure.get())
            grinding->ReceiveTreasure(next->GetSpawnedTreasure());
        // The grinding animator owns the model from here. Releasing must come after
        // GetSpawnedTreasure has been read, and it keeps this slot's DestroyTreasure from
        // destroying a model it no longer owns.
        next->ReleaseTreasure();
        next->PlayHideAnimation();
    }
    Reposition();
}

void GrinderTreasureAnimatorManager::ResetAll() {
    // Stopped before anything is destroyed, so a pending Move cannot hand a model to the grinder
    // after the reset.
    if (moveRoutine) StopCoroutine(moveRoutine);
    moveRoutine = {};
    for (const auto& slot : queuedTreasures)
        if (slot) {
            slot->DestroyTreasure();
            freeQueuedTreasures.push_back(slot);
        }
    queuedTreasures.clear();
    if (GrindingTreasureAnimator* grinding = grindingTreasure.get()) {
        grinding->DestroyTreasure();
        grinding->gameObject().SetActive(false);
    }
    isGrinding = false;
}

void GrinderTreasureAnimatorManager::OnGrindingDeactivated() {
    // With treasures still waiting the object stays active for the next Move. isGrinding is not
    // touched here; MoveQueuedToGrinding clears it.
    if (queuedTreasures.empty())
        if (GrindingTreasureAnimator* grinding = grindingTreasure.get()) grinding->gameObject().SetActive(false);
}

GrinderAnimator::GrinderAnimator(const GrinderAnimator& other)
    : engine::Behaviour(other),
      grinderTop(other.grinderTop),
      grinderBottom(other.grinderBottom),
      grinderBottomRotationOffset(other.grinderBottomRotationOffset),
      rotationSpeed(other.rotationSpeed),
      gibletVFXDuration(other.gibletVFXDuration),
      gibletVFXs(other.gibletVFXs),
      glow(other.glow),
      glowDuration(other.glowDuration),
      glowAnimationCurve(other.glowAnimationCurve) {}

void GrinderAnimator::Awake() {
    // This replaces the bottom blade's authored local rotation, whereas the top blade keeps its
    // own.
    if (engine::Transform* bottom = grinderBottom.get())
        bottom->set_localRotation(engine::Quaternion::AngleAxis(grinderBottomRotationOffset, {1, 0, 0}));
    gibletRuntimes.clear();
    // A last-played time of 0 also holds effects back early in the run: with a duration of 1 s, a
    // call at 0.4 s plays nothing.
    for (const auto& vfx : gibletVFXs) gibletRuntimes.push_back({vfx, 0.0f});
}

void GrinderAnimator::Update() {
    // At the default speed of -1, a 1/60 s frame turns the blades by 1 degree and a 1/30 s frame
    // by 2. The bottom blade gets the opposite sign, so the two counter-rotate.
    const float degrees = rotationSpeed * rotationSpeedMultiplier * engine::Time::deltaTime() * 60.0f;
    if (engine::Transform* top = grinderTop.get())
        top->set_localRotation(top->localRotation() * engine::Quaternion::AngleAxis(degrees, {1, 0, 0}));
    if (engine::Transform* bottom = grinderBottom.get())
        bottom->set_localRotation(bottom->localRotation() * engine::Quaternion::AngleAxis(-degrees, {1, 0, 0}));
}

void GrinderAnimator::PlayGibletVFX() {
    if (gibletRuntimes.empty()) return;
    if (currentGibletVFXIndex >= static_cast<int>(gibletRuntimes.size())) currentGibletVFXIndex = 0;
    GibletRuntime& giblet = gibletRuntimes[static_cast<std::size_t>(currentGibletVFXIndex)];
    const float now = engine::Time::time();
    // Effects play in turn, and a call is dropped, leaving the index alone, while the next one is
    // still running. With two effects of 1 s, calls at 5.0 and 5.2 s play both, one at 5.5 s does
    // nothing, and one at 6.0 s plays the first again.
    if (now < giblet.LastPlayedTime + gibletVFXDuration) return;
    if (engine::ParticleSystem* vfx = giblet.VFX.get()) vfx->Play();
    giblet.LastPlayedTime = now;
    currentGibletVFXIndex = (currentGibletVFXIndex + 1) % static_cast<int>(gibletRuntimes.size());
}

void GrinderAnimator::PlayGlow() {
    // Two glows at once would both write the sprite's alpha, so a new one replaces the old.
    if (glowRoutine) StopCoroutine(glowRoutine);
    glowRoutine = StartCoroutine(Glow());
}

engine::Routine GrinderAnimator::Glow() {
    for (float t = 0.0f; t < glowDuration;) {
        t += engine::Time::deltaTime();
        if (engine::SpriteRenderer* sr = glow.get()) sr->color.a = glowAnimationCurve.Evaluate(t / glowDuration);
        co_await engine::NextFrame{};
    }
    // The last ratio in the loop can overshoot 1, so the alpha is set to the curve's end value.
    // This is also the only write when glowDuration is 0.
    if (engine::SpriteRenderer* sr = glow.get()) sr->color.a = glowAnimationCurve.Evaluate(1.0f);
}

ZX_REGISTER(GrindingTreasureAnimator, ZX_BASES(engine::Behaviour), treasureParent, showAnimationTiming,
            hideAnimationTiming, receiveLerpDuration, receiveExtraPosY, receiveExtraPosYCurve, deactivationDelay);
ZX_REGISTER(QueuedTreasureAnimator, ZX_BASES(engine::Behaviour), treasureParent, showLerpDelay, showLerpDuration,
            showLerpPosCurve, showExtraPosY, showExtraPosYCurve);
// Queue contents and flags are runtime state and stay unregistered; the list matches the fields
// taken by the copy constructor.
ZX_REGISTER(GrinderTreasureAnimatorManager, ZX_BASES(engine::Behaviour), grinderPos, treasureHeight, grindingTreasure,
            queuedTreasurePrefab, queuedParent, moveQueuedToGrindingDelay, receiveGrindingTreasureDelay);
ZX_REGISTER(GrinderAnimator, ZX_BASES(engine::Behaviour), grinderTop, grinderBottom, grinderBottomRotationOffset,
            rotationSpeed, gibletVFXDuration, gibletVFXs, glow, glowDuration, glowAnimationCurve);
// Bound to the grinding animation's events in content.
ZX_SCENE_METHOD(GrinderAnimator, PlayGibletVFX);
ZX_SCENE_METHOD(GrinderAnimator, PlayGlow);

}  // namespace game
