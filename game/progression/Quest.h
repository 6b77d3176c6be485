#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"
#include "engine/math/Vector3.h"
#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class GEInvokerSO;
struct GameEvent;

// A quest definition shared by every run of the game; what counts it up is decided by its kind.
// An asset holds no run-time state: counts and the target of a run live in the quest system's
// run-time records.
class Quest : public engine::Asset {
public:
    enum class SetupTime { OnGameStart = 0, OnQuestActivation = 1 };
    enum class TutorialVisualAid { None = 0, Arrow = 1, LocationIcon = 2, CameraFocus = 4, GoHereArrow = 8 };
    enum class ProgressDisplay { Count = 0, Percentage = 1 };

    // Adds `amount` to the run-time record that handed it over.
    using CountAction = std::function<void(int)>;

    std::string id;
    bool isSaveable = true;
    std::string title;
    engine::Sprite* icon = nullptr;
    // The first entry is the one shown flying from the bar.
    std::vector<ResCount> rewards;
    SetupTime setupTiming = SetupTime::OnQuestActivation;
    TutorialVisualAid tutorialVisualAid = TutorialVisualAid::None;
    int targetCount = 1;
    ProgressDisplay progressDisplay = ProgressDisplay::Count;
    std::vector<GEInvokerSO*> onSetupped;
    std::vector<GEInvokerSO*> onStarted;

    const std::string& ID() const { return id; }
    bool HasVisualAid(TutorialVisualAid flag) const {
        return (static_cast<int>(tutorialVisualAid) & static_cast<int>(flag)) != 0;
    }

    // Runs the set-up actions, then adds the kind's handler, which calls `count` for as long as
    // the bus lives (handlers are never removed; they go with the bus at a reload).
    virtual void SetupEvents(GameEvent* gameEvent, CountAction count);
    virtual void TriggerOnStarted(GameEvent* gameEvent);
    virtual bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                               engine::Transform*& target);
    virtual void TriggerClearedEvent(GameEvent* /*gameEvent*/) {}
    // The target of one run of the quest; the kinds that size themselves from the world compute
    // it here rather than rewriting the shared asset, so every set-up starts from the authored value.
    virtual int CalculateTargetCount(GameEvent* /*gameEvent*/) const { return targetCount; }
    // The periodic guide of the current quest.
    void HandleTutorialVisualAid(GameEvent* gameEvent);

protected:
    void RunSetupActions(GameEvent* gameEvent) const;
};

ZX_ENUM_VALUES(Quest::SetupTime, OnGameStart, OnQuestActivation);
ZX_ENUM_FLAGS(Quest::TutorialVisualAid, Arrow, LocationIcon, CameraFocus, GoHereArrow);
ZX_ENUM_VALUES(Quest::ProgressDisplay, Count, Percentage);

}  // namespace game
