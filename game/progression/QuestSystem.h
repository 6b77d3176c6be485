#pragma once
#include <memory>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/QuestUIData.h"
#include "game/save/SaveData.h"

namespace game {

class Entity;
class Quest;
struct ResCollectorComponent;

// The quest flow: walks the current map's quest list one quest at a time, counts each through
// the handlers of its kind, clears it at its target, credits its rewards once the bar has shown
// the completion, then cycles the endgame list for ever. Works on the first quest record that
// is set up; without one it does nothing.
class QuestSystem : public AGameSystem, public IUpdateSystem {
public:
    using QuestRuntime = QuestComponent::QuestRuntime;

    QuestComponent* component = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void SelectNextQuest();
    void ForceClearCurrentQuest();
    QuestRuntime* GetCurrentQuest();
    void ResetQuestRuntime();

private:
    void OnSetupEntity(Entity* entity);
    std::shared_ptr<QuestRuntime> MakeRuntime(Quest* quest);
    void LoadProgress();
    void SetupRuntime(const std::shared_ptr<QuestRuntime>& runtime);
    void Count(const std::shared_ptr<QuestRuntime>& runtime, int amount);
    bool IsCurrent(const QuestRuntime& runtime) const;
    void Clear(QuestRuntime& runtime);
    void ApplyRewards(const std::shared_ptr<QuestRuntime>& runtime);
    void CreditRewards(QuestRuntime& runtime, ResCollectorComponent* collector);
    void CreditPendingRewards();
    ResCollectorComponent* PlayerCollector() const;
    QuestUIData MakeUIData(const QuestRuntime& runtime, std::function<void()> onApplyReward) const;
    void DelaySelectNextQuest(float delay);
    int NextEndgameIndex() const;

    std::vector<SaveData::QuestData>* quests_ = nullptr;
    SaveData::QuestData* questsEndgame_ = nullptr;
    SaveData::TutorialData* tutorialData_ = nullptr;
    // Cleared quests whose credit waits for the player's collector, oldest first.
    std::vector<std::shared_ptr<QuestRuntime>> pendingRewards_;
};

}  // namespace game
