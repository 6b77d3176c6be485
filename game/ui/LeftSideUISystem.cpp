/*
 * Turns spawn, update and remove events into badges that bounce into a column and shrink back into
 * a pool. A shown badge is in badges; a spawned sale badge also enters saleBadges and
 * badgesWithEndTime and gets a timer in saleEndTimers under its ID. Removal takes a badge off the
 * shown list at once, but it reaches its pool only when the shrink tween completes. A sale's end
 * is announced by its timer or by the one-second pass, and the badge stays up until a removal
 * event comes back.
 */
#include "game/ui/LeftSideUISystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Content.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/save/SaveClock.h"
#include "game/ui/LeftSideUIComponent.h"

namespace game {

void LeftSideUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&LeftSideUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnSpawnSaleBadge, engine::Bind<&LeftSideUISystem::SpawnSaleBadge>(this));
    Assign(gameEvent->OnUpdateSaleBadgeEndTime, engine::Bind<&LeftSideUISystem::UpdateSaleBadgeEndTime>(this));
    Assign(gameEvent->OnRemoveSaleBadge, engine::Bind<&LeftSideUISystem::RemoveSaleBadge>(this));
    Assign(gameEvent->OnSpawnLeftBadge, engine::Bind<&LeftSideUISystem::SpawnLeftBadge>(this));
    Assign(gameEvent->OnRemoveLeftBadge, engine::Bind<&LeftSideUISystem::RemoveLeftBadge>(this));
}

// Binds to the first entity that carries the record, then stops listening, so later entities
// cannot replace it. Spawn and remove events that arrive earlier are dropped, not queued.
void LeftSideUISystem::OnSetupEntity(Entity* entity) {
    LeftSideUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
}

// Ticks once a second for the countdown texts; the filter skips ticks while no component is bound
// or no sale badge is timed.
void LeftSideUISystem::StartGame() {
    engine::Observables::Interval(1.0)
        .Where([this](std::int64_t) { return component && !component->badgesWithEndTime.empty(); })
        .Subscribe([this](const std::int64_t&) { UpdatePerSecond(); })
        .AddTo(disposables);
}

void LeftSideUISystem::OnDestroy() {
    disposables.Dispose();
    // The end timers were also added to disposables, so they are already disposed here and only
    // the map's handles remain to be dropped.
    saleEndTimers.clear();
}

// Reuses the badge that has been idle longest, and clones the prefab under badgeParent only when
// the pool is empty. Returns nullptr if the clone lacks a prefab or a parent. Callers must have
// checked component first.
LeftSideBadge* LeftSideUISystem::Take(std::deque<LeftSideBadge*>& pool, LeftSideBadge* prefab) {
    if (pool.empty()) {
        engine::RectTransform* parent = component->badgeParent.get();
        if (!prefab || !parent) return nullptr;
        return &engine::Instantiate(*prefab, &parent->transform());
    }
    LeftSideBadge* badge = pool.front();
    pool.pop_front();
    badge->gameObject().SetActive(true);
    return badge;
}

void LeftSideUISystem::SpawnLeftBadge(const LeftSideBadge::Parameters& parameters, int order) {
    if (!component) return;
    LeftSideBadge* badge = Take(component->inactiveBadges, component->badgePrefab.get());
    if (!badge) return;
    badge->Setup(parameters);
    component->badges.emplace_back(badge, order);
    Sort();
    BounceIn(*badge);
}

void LeftSideUISystem::SpawnSaleBadge(const LeftSideBadge::Parameters& parameters, int order, engine::DateTime end) {
    if (!component) return;
    LeftSideBadge* badge = Take(component->inactiveSaleBadges, component->saleBadgePrefab.get());
    if (!badge) return;
    // The label shows parameters.Text at first; the countdown replaces it on the next one-second
    // tick.
    badge->Setup(parameters);
    component->badges.emplace_back(badge, order);
    component->saleBadges.insert(badge);
    component->badgesWithEndTime.emplace_back(badge, end);
    Sort();
    BounceIn(*badge);
    ScheduleEndTimer(parameters.ID, end);
}

void LeftSideUISystem::UpdateSaleBadgeEndTime(const std::string& id, engine::DateTime end) {
    if (!component) return;
    auto& timed = component->badgesWithEndTime;
    auto it = std::find_if(timed.begin(), timed.end(), [&id](const auto& e) { return e.first->ID() == id; });
    if (it == timed.end()) return;
    it->second = end;
    it->first->SetText(RemainingTimeText(end, SaveClock::Now()));
    ScheduleEndTimer(id, end);
}

void LeftSideUISystem::RemoveSaleBadge(const std::string& id) {
    if (!component) return;
    auto& shown = component->badges;
    // The saleBadges test passes over a plain badge that happens to share the ID. A badge already
    // shrinking has left this list, so a repeated removal finds nothing and returns.
    auto it = std::find_if(shown.begin(), shown.end(), [this, &id](const auto& e) {
        return e.first->ID() == id && component->saleBadges.count(e.first) != 0;
    });
    if (it == shown.end()) return;
    LeftSideBadge* badge = it->first;
    shown.erase(it);
    auto& timed = component->badgesWithEndTime;
    auto t = std::find_if(timed.begin(), timed.end(), [badge](const auto& e) { return e.first == badge; });
    if (t != timed.end()) timed.erase(t);
    DisposeEndTimer(id);
    BounceOut(*badge);
    Sort();
}

void LeftSideUISystem::RemoveLeftBadge(const std::string& id) {
    if (!component) return;
    auto& shown = component->badges;
    auto it = std::find_if(shown.begin(), shown.end(), [&id](const auto& e) { return e.first->ID() == id; });
    if (it != shown.end()) {
        LeftSideBadge* badge = it->first;
        shown.erase(it);
        BounceOut(*badge);
        Sort();
    }
    auto& timed = component->badgesWithEndTime;
    auto t = std::find_if(timed.begin(), timed.end(), [&id](const auto& e) { return e.first->ID() == id; });
    if (t != timed.end()) timed.erase(t);
}

void LeftSideUISystem::Sort() {
    auto& shown = component->badges;
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    engine::RectTransform* parent = component->badgeParent.get();
    if (!parent) return;
    // Walks from the largest order to the smallest, pushing each badge to the front. With orders
    // 1, 2, 3 the badge of order 3 goes first, then 2 before it, then 1, which leaves 1, 2, 3.
    // Badges still shrinking are not in the list and end up behind the shown ones.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        engine::Transform& t = it->first->transform();
        t.SetParent(&parent->transform(), false);
        t.SetAsFirstSibling();
    }
}

void LeftSideUISystem::BounceIn(LeftSideBadge& badge) {
    engine::Transform& t = badge.transform();
    // An earlier scale tween must stop first, or two tweens would write the same scale.
    engine::Tweens::Kill(t, false);
    t.set_localScale(engine::Vector3::zero());
    engine::Tweens::Scale(t, engine::Vector3::one(), BOUNCE_IN_DURATION)
        .SetEase(engine::Ease::OutBack, BOUNCE_IN_OVERSHOOT);
}

void LeftSideUISystem::BounceOut(LeftSideBadge& badge) {
    engine::Transform& t = badge.transform();
    engine::Tweens::Kill(t, false);
    // The tween outlasts this call, so the badge is held through a Ref and looked up again on
    // completion; one that is gone by then is not pooled.
    engine::Ref<LeftSideBadge> ref(&badge);
    engine::Tweens::Scale(t, engine::Vector3::zero(), BOUNCE_OUT_DURATION)
        .SetEase(engine::Ease::InBack, BOUNCE_OUT_OVERSHOOT)
        .OnComplete([this, ref] {
            if (LeftSideBadge* b = ref.get()) ReturnToPool(*b);
        });
}

// Undoes the shrink, since the badge ends at scale zero. Erasing it from saleBadges both tells
// which pool it belongs to and clears the mark, which is why RemoveSaleBadge leaves that mark in
// place.
void LeftSideUISystem::ReturnToPool(LeftSideBadge& badge) {
    badge.transform().set_localScale(engine::Vector3::one());
    badge.gameObject().SetActive(false);
    if (!component) return;
    if (component->saleBadges.erase(&badge) != 0)
        component->inactiveSaleBadges.push_back(&badge);
    else
        component->inactiveBadges.push_back(&badge);
}

void LeftSideUISystem::DisposeEndTimer(const std::string& id) {
    auto it = saleEndTimers.find(id);
    if (it == saleEndTimers.end()) return;
    it->second.Dispose();
    saleEndTimers.erase(it);
}

// Keeps one timer per ID: the old one is disposed first, so a moved end does not also fire at its
// former time. An end 90 seconds ahead gives a delay of 90; one 5 seconds past gives -5, raised to
// 0.
void LeftSideUISystem::ScheduleEndTimer(const std::string& id, engine::DateTime end) {
    DisposeEndTimer(id);
    const double due = std::max(0.0, end.SecondsSince(SaveClock::Now()));
    engine::Disposable timer = engine::Observables::Timer(due).Subscribe(
        [this, id](const std::int64_t&) { RaiseEndSale(id); });
    saleEndTimers[id] = timer;
    disposables.Add(timer);
}

void LeftSideUISystem::RaiseEndSale(const std::string& id) {
    gameEvent->OnEndSale(id);
}

void LeftSideUISystem::UpdatePerSecond() {
    auto& timed = component->badgesWithEndTime;
    const engine::DateTime now = SaveClock::Now();
    // Backwards, since OnEndSale may remove the entry (and only that one) through OnRemoveSaleBadge.
    for (std::size_t i = timed.size(); i-- > 0;) {
        // A handler that removes more than one entry can leave the index past the end: with three
        // entries, if handling index 2 removes two, the size is 1 and index 1 is skipped.
        if (i >= timed.size()) continue;
        LeftSideBadge* badge = timed[i].first;
        if (timed[i].second.ticks() <= now.ticks())
            RaiseEndSale(badge->ID());
        else
            badge->SetText(RemainingTimeText(timed[i].second, now));
    }
}

std::string LeftSideUISystem::RemainingTimeText(engine::DateTime end, engine::DateTime now) {
    const std::int64_t ticks = end.ticks() - now.ticks();
    // With less than a second left the text is still 00:00; it turns empty only at the end itself.
    // 90.5 seconds gives 90 whole seconds and so 01:30.
    if (ticks <= 0) return {};
    // Whole days count as minutes too: a one-day sale reads 1440:00, not as a few minutes.
    const std::int64_t seconds = ticks / engine::DateTime::TicksPerSecond;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return buffer;
}

}  // namespace game
