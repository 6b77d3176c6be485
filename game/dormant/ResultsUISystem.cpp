/*
 * Keeps a tally of what the player gathers during a run and sells it when the results are shown.
 * Setup finds the record and clears it, StartGame adds what the player already carries, and events
 * then add to the tally. OnShowResultsUI works out the sale, opens the screen and schedules
 * PayOut, which trades the items for money and goes on to the next map or a reload. All of it
 * rests on the single record held in component, and most handlers do nothing until that is set.
 */
#include "game/dormant/ResultsUISystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/dormant/ResultsUIAnimator.h"
#include "game/dormant/ResultsUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/Upgrade_ResMultiplier.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/ui/NextMapShowParameters.h"

namespace game {

void ResultsUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ResultsUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowResultsUI, engine::Bind<&ResultsUISystem::OnShowResultsUI>(this));
    Connect(gameEvent->OnIncreaseResToResultsUI, engine::Bind<&ResultsUISystem::OnIncreaseResToResultsUI>(this));
    // A query with one answer is assigned as a single function, whereas the events above are
    // connected as listeners.
    Assign(gameEvent->HasResultsShown, engine::Bind<&ResultsUISystem::HasResultsShown>(this));
}

void ResultsUISystem::OnSetupEntity(Entity* entity) {
    ResultsUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    record->ResetRuntimeData();
    if (ResultsUIAnimator* screen = record->animator.get()) screen->HideUI();
    // The first entity with a record wins; after this, later entities can neither replace the
    // record nor reset the tally.
    Disconnect(gameEvent->OnSetupEntity);
}

void ResultsUISystem::StartGame() {
    if (!component) return;
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    ResCollectorComponent* collector = nullptr;
    if (!entity || !entity->TryGetComponent(collector)) return;
    component->playerResCollector = collector;
    if (!gameEvent->GetCollectorAllResCounts) return;
    // What the player carries at the start counts as collected.
    std::vector<ResCount> carried = gameEvent->GetCollectorAllResCounts(collector);
    // Money is left out, so money held before the run does not count towards the quest. The index
    // runs down because erase shifts the later entries forward.
    for (size_t i = carried.size(); i-- > 0;)
        if (carried[i].item == component->moneyResItem) carried.erase(carried.begin() + static_cast<std::ptrdiff_t>(i));
    for (const ResCount& c : carried) component->collectedRes.emplace_back(c.item, c.count);
}

bool ResultsUISystem::HasResultsShown() const { return component && component->hasResultsShown; }

void ResultsUISystem::OnIncreaseResToResultsUI(ResCount count) {
    if (!component) return;
    auto& collected = component->collectedRes;
    auto it = std::find_if(collected.begin(), collected.end(), [&](const ResRuntime& r) { return r.item == count.item; });
    // A new item goes to the end, which keeps the positions of the earlier entries; PayOut relies
    // on that order.
    if (it == collected.end()) it = collected.insert(collected.end(), ResRuntime(count.item, 0));
    it->count += count.count;
}

// Falls back to 1, a plain sale, when the player, the upgrade, its holder or a level within the
// table is lacking. The level is used directly as the index, so level 0 reads the first entry.
float ResultsUISystem::GetMultiplier() const {
    const Upgrade_ResMultiplier* upgrade = component->upgradeMoneyMultiplier;
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    UpgradeHolderComponent* holder = nullptr;
    if (!upgrade || !entity || !entity->TryGetComponent(holder) || !gameEvent->GetUpgradeRuntime) return 1.0f;
    const UpgradeHolderComponent::UpgradeRuntime* runtime =
        gameEvent->GetUpgradeRuntime(holder, const_cast<Upgrade_ResMultiplier*>(upgrade));
    if (!runtime || runtime->level < 0 || runtime->level >= static_cast<int>(upgrade->levels_ResMultiplier.size()))
        return 1.0f;
    return upgrade->levels_ResMultiplier[static_cast<size_t>(runtime->level)].multiplier;
}

// Sells at most what was collected and at most what is still held: 10 collected with 4 held gives
// 4. An item with none left stays in the list with count 0, so that lists built at different times
// line up by index.
std::vector<ResCount> ResultsUISystem::GetSellableCounts() const {
    std::vector<ResCount> held;
    if (component->playerResCollector && gameEvent->GetCollectorAllResCounts)
        held = gameEvent->GetCollectorAllResCounts(component->playerResCollector);
    const auto heldOf = [&](const ResItem* item) {
        int n = 0;
        for (const ResCount& h : held)
            if (h.item == item) n += h.count;
        return n;
    };
    std::vector<ResCount> sold;
    for (const ResRuntime& entry : component->collectedRes) {
        if (entry.item == component->moneyResItem) continue;
        // Items spent since they were collected are not sold: the player no longer has them.
        sold.emplace_back(entry.item, std::max(0, std::min(entry.count, heldOf(entry.item))));
    }
    return sold;
}

int ResultsUISystem::GetMoneyTotal(const std::vector<ResCount>& sold, float multiplier) const {
    double sum = 0.0;
    for (const ResCount& c : sold)
        if (c.item) sum += static_cast<double>(c.item->GetResValue(component->moneyResItem)) * c.count;
    // Collected money is part of the sum and gets the multiplier too, without the limit to what is
    // held.
    for (const ResRuntime& entry : component->collectedRes)
        if (entry.item && entry.item == component->moneyResItem)
            sum += static_cast<double>(entry.item->GetResValue(component->moneyResItem)) * entry.count;
    // Rounded down once, after the multiplier: a sum of 3 at 1.5 is 4.5 and pays 4.
    return static_cast<int>(std::floor(static_cast<double>(multiplier) * sum));
}

void ResultsUISystem::OnShowResultsUI() {
    if (!component || component->hasResultsShown) return;
    ResultsUIComponent& r = *component;
    // Set before anything else so that a repeated event cannot schedule a second pay-out; it stays
    // set until the record is reset.
    r.hasResultsShown = true;
    const float multiplier = GetMultiplier();
    int moneyCount = 0;
    for (const ResRuntime& entry : r.collectedRes)
        if (entry.item == r.moneyResItem) moneyCount += entry.count;

    std::vector<ResCount> sold = GetSellableCounts();
    const int money = GetMoneyTotal(sold, multiplier);
    std::vector<ResultsUIAnimator::ItemCount> rows;
    for (const ResCount& c : sold)
        if (c.count > 0 && c.item)
            rows.push_back({c.item->icon, c.count, c.item->GetResValue(r.moneyResItem)});

    float completionRate = 0.0f;
    if (gameEvent->GetCurrentQuest)
        if (const QuestComponent::QuestRuntime* quest = gameEvent->GetCurrentQuest(); quest && quest->quest)
            completionRate = quest->quest->targetCount > 0
                                 ? static_cast<float>(moneyCount) / static_cast<float>(quest->quest->targetCount)
                                 : 0.0f;

    // The rate compares the money collected, before the multiplier and without the sale, with the
    // quest's target: 150 of 200 gives 0.75.
    if (ResultsUIAnimator* screen = r.animator.get())
        screen->ShowUI(ResultsUIAnimator::Parameters(money, multiplier, std::move(rows), completionRate));
    if (gameEvent->OnPauseBGM) gameEvent->OnPauseBGM();
    // The sale list, multiplier and rate are captured by value, since PayOut runs only after the
    // animation time. The list is moved last, once the total and the rows have been made from it.
    if (gameEvent->OnDelayInvoke)
        gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(
            r.showAnimationDuration, [this, sold = std::move(sold), multiplier, completionRate]() mutable {
                PayOut(std::move(sold), multiplier, completionRate);
            }));
}

// Without a collector the trade is skipped, but the music still resumes and the game still moves
// on.
void ResultsUISystem::PayOut(std::vector<ResCount> shown, float multiplier, float completionRate) {
    if (!component) return;
    ResultsUIComponent& r = *component;
    if (r.playerResCollector) {
        // Cut again to what is held now, so that the money paid and the items taken match.
        std::vector<ResCount> now = GetSellableCounts();
        // Both lists follow the order of the tally, so equal indexes mean the same item. If 5 were
        // shown and 3 are held now, 3 are sold; items first collected since then lie past the end
        // of the shown list and are left alone.
        for (size_t i = 0; i < shown.size() && i < now.size(); ++i)
            shown[i].count = std::min(shown[i].count, now[i].count);
        const int money = GetMoneyTotal(shown, multiplier);
        if (gameEvent->OnDecreaseCollectorItems) gameEvent->OnDecreaseCollectorItems(r.playerResCollector, shown);
        if (gameEvent->OnIncreaseCollectorItem)
            gameEvent->OnIncreaseCollectorItem(r.playerResCollector, r.moneyResItem, money);
    }
    if (gameEvent->OnResumeBGM) gameEvent->OnResumeBGM();
    // Uses the rate fixed when the screen opened, so the choice agrees with the stars shown: 1 or
    // more offers the next map, and less reloads the game.
    if (completionRate >= 1.0f) {
        if (gameEvent->OnShowNextMapUI) gameEvent->OnShowNextMapUI(NextMapShowParameters(completionRate, true));
    } else if (gameEvent->OnReloadGame) {
        gameEvent->OnReloadGame();
    }
}

}  // namespace game
