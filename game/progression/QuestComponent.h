#pragma once
#include <memory>
#include <vector>

#include "game/framework/IComponent.h"

namespace game {

class Quest;
class QuestList;

// The quest flow's one record: its lists and settings, and the run-time state of the list in use.
struct QuestComponent : IComponent {
    static constexpr float DELAY_SELECT_QUEST = 1.0f;
    static constexpr float INITIAL_DELAY_SELECT_QUEST = 3.0f;

    // One quest of the list in use, in one run of the game.
    struct QuestRuntime {
        explicit QuestRuntime(Quest* quest, int targetCount) : quest(quest), targetCount(targetCount) {}

        Quest* quest = nullptr;
        int currentCount = 0;
        bool isSetupped = false;
        bool isCleared = false;
        bool isRewardApplied = false;
        // Computed once when the record is made, so the shared asset keeps its authored target.
        int targetCount = 1;
        // Cleared and shown as rewarded, but the credit waits for the player's collector.
        bool isRewardPending = false;
    };

    QuestList* defaultQuestList = nullptr;
    // Cycled after the ordinary list; no endgame when empty or missing.
    QuestList* questListEndgame = nullptr;
    // Seconds between guide updates.
    float updateTutorialArrowCooldownDuration = 2.0f;
    // List index from which a selection allows interstitials.
    int questIndexToStartInterstitial = 9;

    bool isSetupped = false;
    QuestList* questList = nullptr;
    // -1: none.
    int currentQuestIndex = -1;
    // Held by pointer: the counting actions on the bus point at them.
    std::vector<std::shared_ptr<QuestRuntime>> questRuntimes;
    std::shared_ptr<QuestRuntime> currentQuestEndgameRuntime;
    float updateTutorialArrowCooldown = 0.0f;

    void ResetRuntimeData() {
        questList = defaultQuestList;
        isSetupped = false;
        currentQuestIndex = -1;
        questRuntimes.clear();
        currentQuestEndgameRuntime.reset();
        updateTutorialArrowCooldown = updateTutorialArrowCooldownDuration;
    }
};

}  // namespace game
