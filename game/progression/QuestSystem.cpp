/*
 * Walks the player through a list of quests one at a time, then cycles through an endgame list if
 * there is one. Setup finds the entity that carries the quest record, builds one runtime per quest
 * and restores saved progress; StartGame then schedules the first selection. From there, quest
 * handlers feed Count, which refreshes the UI and, at the target, schedules the next selection,
 * while rewards are credited through the action handed to the UI. Runtimes are shared with those
 * actions and with the pending reward list, so they can outlive the record's own list.
 */
#include "game/progression/QuestSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestList.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/world/maps/Map.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// A missing list counts as an empty one.
std::size_t QuestCount(const QuestList* list) { return list ? list->quests.size() : 0; }

bool HasEndgame(const QuestComponent& c) { return QuestCount(c.questListEndgame) > 0; }

// Counts have no upper bound, but a sum past the int range saturates instead of wrapping.
int SaturatingAdd(int a, int b) {
    // Widened before adding, since an int sum would overflow before the clamp could act:
    // 2147483647 + 1 comes back as 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void QuestSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&QuestSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnForceClearCurrentQuest, engine::Bind<&QuestSystem::ForceClearCurrentQuest>(this));
    Assign(gameEvent->GetCurrentQuest, engine::Bind<&QuestSystem::GetCurrentQuest>(this));
    Connect(gameEvent->OnResetQuestRuntime, engine::Bind<&QuestSystem::ResetQuestRuntime>(this));
}

// Keeps pointers into the save data, which must therefore outlive their use here. Has to run
// before the quest entity is set up, because LoadProgress reads through them; without them quests
// start at zero and Save does nothing.
void QuestSystem::Load(SaveData& saveData) {
    quests_ = &saveData.Quests();
    questsEndgame_ = &saveData.QuestsEndgame();
    tutorialData_ = &saveData.Tutorial();
}

void QuestSystem::OnSetupEntity(Entity* entity) {
    QuestComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first entity with a quest record wins; later ones are no longer looked at.
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    if (Map* map = gameEvent->GetFirstMapWhenLoaded ? gameEvent->GetFirstMapWhenLoaded() : nullptr)
        if (map->QuestList()) component->questList = map->QuestList();
    // Taken after the map's list has been chosen, as both the threshold and the runtimes depend on
    // it.
    const std::size_t count = QuestCount(component->questList);
    // A threshold beyond the list falls back to its middle, rounded up: 5 quests give index 3. A
    // negative value becomes huge in the cast and takes the same path.
    if (static_cast<std::size_t>(component->questIndexToStartInterstitial) >= count)
        component->questIndexToStartInterstitial = static_cast<int>(std::ceil(static_cast<double>(count) * 0.5));
    // Null quests get a runtime too, so that an index means the same quest in both lists.
    for (std::size_t i = 0; i < count; ++i) component->questRuntimes.push_back(MakeRuntime(component->questList->quests[i]));
    LoadProgress();
}

std::shared_ptr<QuestSystem::QuestRuntime> QuestSystem::MakeRuntime(Quest* quest) {
    return std::make_shared<QuestRuntime>(quest, quest ? quest->CalculateTargetCount(gameEvent) : 0);
}

void QuestSystem::LoadProgress() {
    auto restore = [](QuestRuntime& runtime, const SaveData::QuestData& data) {
        runtime.currentCount = data.CurrentCount();
        runtime.isRewardApplied = data.IsRewardApplied();
        // A rewarded quest stays cleared even if its target has since grown. An unrewarded one is
        // measured again: a saved count of 10 against a target now at 15 goes on counting.
        runtime.isCleared = runtime.isRewardApplied || runtime.currentCount >= runtime.targetCount;
    };
    if (quests_) {
        for (const auto& runtime : component->questRuntimes) {
            if (!runtime->quest || !runtime->quest->isSaveable) continue;
            // Matched by id, not position, so progress survives a reordered list.
            auto it = std::find_if(quests_->begin(), quests_->end(),
                                   [&](const SaveData::QuestData& d) { return d.ID() == runtime->quest->id; });
            if (it != quests_->end()) restore(*runtime, *it);
        }
    }
    // Only one endgame quest is restored. If its id is no longer in the list, no runtime is made
    // and selection later begins with the first endgame entry.
    if (!questsEndgame_ || questsEndgame_->ID().empty() || !HasEndgame(*component)) return;
    for (Quest* quest : component->questListEndgame->quests) {
        if (!quest || quest->id != questsEndgame_->ID()) continue;
        component->currentQuestEndgameRuntime = MakeRuntime(quest);
        restore(*component->currentQuestEndgameRuntime, *questsEndgame_);
        return;
    }
}

void QuestSystem::Save(SaveData& /*saveData*/) {
    if (!component || !quests_) return;
    // The records are written over in place, so that a save with the same quests allocates nothing.
    std::size_t written = 0;
    for (const auto& runtime : component->questRuntimes) {
        if (!runtime->quest || !runtime->quest->isSaveable) continue;
        if (written < quests_->size())
            (*quests_)[written].Set(runtime->quest->id, runtime->currentCount, runtime->isRewardApplied);
        else
            quests_->emplace_back(runtime->quest->id, runtime->currentCount, runtime->isRewardApplied);
        ++written;
    }
    // Drops the leftover records when fewer quests were written than were stored before.
    quests_->erase(quests_->begin() + static_cast<std::ptrdiff_t>(written), quests_->end());
    if (const auto& endgame = component->currentQuestEndgameRuntime; endgame && endgame->quest && questsEndgame_)
        questsEndgame_->Set(endgame->quest->id, endgame->currentCount, endgame->isRewardApplied);
}

void QuestSystem::StartGame() {
    if (!component) return;
    // Quests with this timing gather counts from now on, before their turn comes; the others are
    // connected when SelectNextQuest reaches them.
    for (const auto& runtime : component->questRuntimes)
        if (runtime->quest && runtime->quest->setupTiming == Quest::SetupTime::OnGameStart) SetupRuntime(runtime);
    const bool swiped =
        tutorialData_ && tutorialData_->HasTutorial(SaveData::OneTimeTutorialFixedID::HasSwipedToMove);
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(
        swiped ? QuestComponent::DELAY_SELECT_QUEST : QuestComponent::INITIAL_DELAY_SELECT_QUEST, [this] {
            // The flag goes up only after the first selection, which holds back the guidance in
            // OnUpdate until then.
            SelectNextQuest();
            component->isSetupped = true;
        }));
}

// Connects a quest's handler at most once, so a quest set up at game start is not counted twice
// when it is selected. A quest restored as cleared is never connected.
void QuestSystem::SetupRuntime(const std::shared_ptr<QuestRuntime>& runtime) {
    if (runtime->isSetupped) return;
    runtime->isSetupped = true;
    if (runtime->isCleared || !runtime->quest) return;
    // The handler outlives the record when the runtimes are reset; it then counts nothing.
    std::weak_ptr<QuestRuntime> weak = runtime;
    runtime->quest->SetupEvents(gameEvent, [this, weak](int amount) {
        if (auto held = weak.lock()) Count(held, amount);
    });
}

void QuestSystem::SelectNextQuest() {
    if (!component) return;
    auto& runtimes = component->questRuntimes;
    int found = -1;
    // Starts after the current index, or at 0 when that is -1, and skips rewarded quests. With
    // quests 0 and 1 rewarded in a list of 4, the first call settles on 2.
    for (std::size_t i = static_cast<std::size_t>(component->currentQuestIndex + 1); i < runtimes.size(); ++i) {
        if (!runtimes[i]->isRewardApplied) {
            found = static_cast<int>(i);
            break;
        }
    }
    // Becomes -1 once nothing is left; IsCurrent reads that value as the endgame quest being
    // current.
    component->currentQuestIndex = found;
    std::shared_ptr<QuestRuntime> next;
    if (found >= 0) {
        next = runtimes[static_cast<std::size_t>(found)];
    } else {
        if (!HasEndgame(*component)) return;
        auto& endgame = component->currentQuestEndgameRuntime;
        // An unrewarded endgame quest, such as one restored from the save, is resumed. The next
        // index is worked out from the old runtime before it is replaced.
        if (!endgame || endgame->isRewardApplied)
            endgame = MakeRuntime(component->questListEndgame->quests[static_cast<std::size_t>(NextEndgameIndex())]);
        next = endgame;
    }
    SetupRuntime(next);
    // A quest that reached its target before it became current is shown complete and moves on
    // through its reward action alone; marked cleared here, later counts cannot clear it a
    // second time and select twice (which would skip the quest after it).
    if (next->currentCount >= next->targetCount) next->isCleared = true;
    if (next->quest) next->quest->TriggerOnStarted(gameEvent);
    // The action holds its record: a completion shown just before a map-group win is still
    // credited after the runtimes are forgotten.
    gameEvent->OnShowQuestUI(MakeUIData(*next, [this, next] {
        ApplyRewards(next);
        if (next->currentCount >= next->targetCount) {
            next->isCleared = true;
            if (next->quest) next->quest->TriggerClearedEvent(gameEvent);
            DelaySelectNextQuest(QuestComponent::DELAY_SELECT_QUEST);
        }
    }));
    // In the endgame the index is -1, below the threshold that setup leaves at zero or more.
    if (component->currentQuestIndex >= component->questIndexToStartInterstitial)
        gameEvent->OnMax_SetTrueCanCooldownInterstitial();
}

// Wraps around: in a list of 3, index 1 leads to 2 and index 2 back to 0. No previous quest, or an
// id that isn't in the list, gives 0.
int QuestSystem::NextEndgameIndex() const {
    const auto& endgame = component->currentQuestEndgameRuntime;
    if (!endgame || !endgame->quest) return 0;
    const auto& list = component->questListEndgame->quests;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->id == endgame->quest->id) return i + 1 < list.size() ? static_cast<int>(i + 1) : 0;
    return 0;
}

bool QuestSystem::IsCurrent(const QuestRuntime& runtime) const {
    const int index = component->currentQuestIndex;
    if (index == -1) return component->currentQuestEndgameRuntime.get() == &runtime;
    const auto& runtimes = component->questRuntimes;
    return index >= 0 && static_cast<std::size_t>(index) < runtimes.size() &&
           runtimes[static_cast<std::size_t>(index)].get() == &runtime;
}

// Adds progress for any connected quest, but only the current, uncleared one touches the UI or can
// complete. With a target of 10, a count of 8 and an amount of 5, the UI gets 13 and the quest
// clears once; further amounts still add until the reward is applied.
void QuestSystem::Count(const std::shared_ptr<QuestRuntime>& runtime, int amount) {
    if (!component || runtime->isRewardApplied) return;
    runtime->currentCount = SaturatingAdd(runtime->currentCount, amount);
    if (!IsCurrent(*runtime) || runtime->isCleared) return;
    gameEvent->OnShowQuestUI(MakeUIData(*runtime, [this, held = runtime] { ApplyRewards(held); }));
    if (runtime->currentCount < runtime->targetCount) return;
    // Set before the calls below, so that a count they cause cannot complete the quest again.
    runtime->isCleared = true;
    if (runtime->quest) runtime->quest->TriggerClearedEvent(gameEvent);
    gameEvent->OnHideTutorialArrow();
    gameEvent->OnHideTutorialLocationIcon();
    gameEvent->OnHideGoHereArrow();
    DelaySelectNextQuest(QuestComponent::DELAY_SELECT_QUEST);
}

void QuestSystem::DelaySelectNextQuest(float delay) {
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(delay, [this] { SelectNextQuest(); }));
}

ResCollectorComponent* QuestSystem::PlayerCollector() const {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    ResCollectorComponent* collector = nullptr;
    if (player && player->owner()) player->owner()->TryGetComponent(collector);
    return collector;
}

void QuestSystem::ApplyRewards(const std::shared_ptr<QuestRuntime>& runtime) {
    // The pending check keeps a repeated UI action from queueing the same reward twice.
    if (runtime->isRewardApplied || runtime->isRewardPending) return;
    ResCollectorComponent* collector = PlayerCollector();
    if (!collector) {
        // Marking it rewarded here would lose the reward for good: it stays unrewarded (and is
        // saved so) until the collector is there.
        runtime->isRewardPending = true;
        pendingRewards_.push_back(runtime);
        return;
    }
    CreditRewards(*runtime, collector);
}

void QuestSystem::CreditRewards(QuestRuntime& runtime, ResCollectorComponent* collector) {
    // Flagged before the items are handed out: a reward item may itself feed an item-counting
    // quest, and Count then ignores this runtime.
    runtime.isRewardApplied = true;
    runtime.isRewardPending = false;
    if (!runtime.quest) return;
    for (const ResCount& reward : runtime.quest->rewards)
        gameEvent->OnIncreaseCollectorItem(collector, reward.item, reward.count);
    gameEvent->OnByteBrew_Event_QuestCleared(runtime.quest->id);
}

void QuestSystem::CreditPendingRewards() {
    ResCollectorComponent* collector = PlayerCollector();
    if (!collector) return;
    // Taken out first: a credit raises bus entries that may add to the list.
    std::vector<std::shared_ptr<QuestRuntime>> pending;
    pending.swap(pendingRewards_);
    for (const auto& runtime : pending)
        if (!runtime->isRewardApplied) CreditRewards(*runtime, collector);
}

QuestUIData QuestSystem::MakeUIData(const QuestRuntime& runtime, std::function<void()> onApplyReward) const {
    QuestUIData data;
    if (const Quest* quest = runtime.quest) {
        data.Icon = quest->icon;
        data.Text = quest->title;
        data.ProgressDisplay = quest->progressDisplay == Quest::ProgressDisplay::Percentage
                                   ? QuestUIProgressDisplay::Percentage
                                   : QuestUIProgressDisplay::Count;
        // The UI gets the first reward only, though CreditRewards pays them all.
        if (!quest->rewards.empty()) data.Reward = quest->rewards.front();
    }
    data.CurrentCount = runtime.currentCount;
    data.MaxCount = runtime.targetCount;
    data.OnApplyReward = std::move(onApplyReward);
    return data;
}

void QuestSystem::OnUpdate(float deltaTime) {
    if (!component) return;
    // Runs ahead of the setup check and independently of the current quest, so a waiting reward is
    // paid as soon as the player's collector exists.
    if (!pendingRewards_.empty()) CreditPendingRewards();
    if (!component->isSetupped) return;
    component->updateTutorialArrowCooldown -= deltaTime;
    if (component->updateTutorialArrowCooldown > 0.0f) return;
    component->updateTutorialArrowCooldown = component->updateTutorialArrowCooldownDuration;
    const int index = component->currentQuestIndex;
    const auto& runtimes = component->questRuntimes;
    // Endgame quests have no index in this list and so get no guidance.
    if (index < 0 || static_cast<std::size_t>(index) >= runtimes.size()) return;
    const auto& runtime = runtimes[static_cast<std::size_t>(index)];
    if (!runtime->isCleared && runtime->quest) runtime->quest->HandleTutorialVisualAid(gameEvent);
}

// Completes the current quest by counting what is missing, so UI, clearing and next selection
// follow the normal path: 4 of 10 counts 6 more.
void QuestSystem::ForceClearCurrentQuest() {
    if (!component) return;
    const int index = component->currentQuestIndex;
    const auto& runtimes = component->questRuntimes;
    std::shared_ptr<QuestRuntime> runtime;
    if (index >= 0 && static_cast<std::size_t>(index) < runtimes.size())
        runtime = runtimes[static_cast<std::size_t>(index)];
    else if (HasEndgame(*component))
        runtime = component->currentQuestEndgameRuntime;
    if (!runtime) return;
    const long long missing = static_cast<long long>(runtime->targetCount) - runtime->currentCount;
    Count(runtime, static_cast<int>(std::clamp<long long>(missing, INT_MIN, INT_MAX)));
}

// Null during the endgame. The pointer is borrowed and lasts only while the runtime is kept, so
// not past ResetQuestRuntime.
QuestSystem::QuestRuntime* QuestSystem::GetCurrentQuest() {
    if (!component) return nullptr;
    const int index = component->currentQuestIndex;
    const auto& runtimes = component->questRuntimes;
    if (index < 0 || static_cast<std::size_t>(index) >= runtimes.size()) return nullptr;
    return runtimes[static_cast<std::size_t>(index)].get();
}

// Dropping the runtimes silences their connected handlers, which hold them weakly. Rewards in the
// pending list keep their runtimes and are still credited.
void QuestSystem::ResetQuestRuntime() {
    if (!component) return;
    component->questRuntimes.clear();
    component->currentQuestEndgameRuntime.reset();
}

}  // namespace game
