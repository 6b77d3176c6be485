#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/runtime/DateTime.h"
#include "game/framework/AGameSystem.h"
#include "game/ui/LeftSideBadge.h"

namespace game {

class Entity;
struct LeftSideUIComponent;

// The badge column on the left edge: plain badges and sale badges that count down to their end
// and announce it with OnEndSale. Idle badges wait in one pool per kind.
class LeftSideUISystem : public AGameSystem {
public:
    static constexpr float BOUNCE_IN_DURATION = 0.35f;
    static constexpr float BOUNCE_IN_OVERSHOOT = 1.6f;
    static constexpr float BOUNCE_OUT_DURATION = 0.25f;
    static constexpr float BOUNCE_OUT_OVERSHOOT = 1.4f;

    LeftSideUIComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnDestroy() override;

    void SpawnSaleBadge(const LeftSideBadge::Parameters& parameters, int order, engine::DateTime end);
    void UpdateSaleBadgeEndTime(const std::string& id, engine::DateTime end);
    void RemoveSaleBadge(const std::string& id);
    void SpawnLeftBadge(const LeftSideBadge::Parameters& parameters, int order);
    void RemoveLeftBadge(const std::string& id);

    // "MM:SS" with MM the whole minutes left, days included; empty once the end has passed.
    static std::string RemainingTimeText(engine::DateTime end, engine::DateTime now);

private:
    void OnSetupEntity(Entity* entity);
    LeftSideBadge* Take(std::deque<LeftSideBadge*>& pool, LeftSideBadge* prefab);
    void Sort();
    void BounceIn(LeftSideBadge& badge);
    void BounceOut(LeftSideBadge& badge);
    void ReturnToPool(LeftSideBadge& badge);
    void ScheduleEndTimer(const std::string& id, engine::DateTime end);
    void DisposeEndTimer(const std::string& id);
    void UpdatePerSecond();
    void RaiseEndSale(const std::string& id);

    engine::CompositeDisposable disposables;
    std::map<std::string, engine::Disposable> saleEndTimers;
};

}  // namespace game
