#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/resources/ResCollectorComponent.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DelayedEvent;
struct SpeechBubblerComponent;

namespace ResCollectorFeatures {

// "Limit" below is the collector's current capacity limit, "use" the capacity use it passes.

// The carried count on the hero: "use/limit", or "MAX" from the limit on.
class Feature_CountText : public Feature {
public:
    static constexpr const char* CURRENT_COUNT = "{currentCount}";
    static constexpr const char* MAX_COUNT = "{maxCount}";

    engine::Ref<engine::Text> text;
    std::string template_ = "{currentCount}/{maxCount}";
    engine::Color maxColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color normalColor = engine::Color::white();

    void Setup() override;
    void OnIncreased(ResItem* item, int amount, int capacityUse) override;
    void OnDecreased(ResItem* item, int amountAsked, int capacityUse) override;
    void OnCurrentMaxCapacityChanged(int capacityUse, int maxCapacity) override;

private:
    void UpdateText(int use, int limit);
};

// The fill bar on the hero; idle while the base capacity is 0.
class Feature_FillBar : public Feature {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Color maxColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor = engine::Color::white();

    void Setup() override;
    void OnIncreased(ResItem* item, int amount, int capacityUse) override;
    void OnDecreased(ResItem* item, int amountAsked, int capacityUse) override;
    void OnCurrentMaxCapacityChanged(int capacityUse, int maxCapacity) override;

private:
    void UpdateBar(int use, int limit);
};

// The HUD capacity bar; its outline grows with the limit relative to the base capacity.
class Feature_FillBarInUI : public Feature {
public:
    engine::Color normalColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color maxColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float minWidthRatio = 0.5f;
    float maxWidthRatio = 2.0f;

    int lastCapacity = 0;

    void Setup() override;
    void OnIncreased(ResItem* item, int amount, int capacityUse) override;
    void OnDecreased(ResItem* item, int amountAsked, int capacityUse) override;
    void OnCurrentMaxCapacityChanged(int capacityUse, int maxCapacity) override;

private:
    void UpdateBar(int use, int limit);
};

// The HUD MAX text, shown from the limit on.
class Feature_IsMaxTextInUI : public Feature {
public:
    std::string template_ = "MAX {maxCount}";

    void OnIncreased(ResItem* item, int amount, int capacityUse) override;
    void OnDecreased(ResItem* item, int amountAsked, int capacityUse) override;
    void OnCurrentMaxCapacityChanged(int capacityUse, int maxCapacity) override;

private:
    void ShowText(int limit);
};

// Values of the hero animator's "int_face".
enum class ZarvexFace : int { Idle = 0, Joy = 1, Sad = 2, Tired = 3, Surprised = 4 };
ZX_ENUM_VALUES(ZarvexFace, Idle, Joy, Sad, Tired, Surprised);

// The hero's face: a reaction to each event, back to Idle after a delay.
class Feature_ZarvexFace : public Feature {
public:
    static constexpr const char* Parameter_Face = "int_face";
    // Seconds.
    static constexpr float RESET_DELAY = 2.0f;
    static constexpr float SAME_FACE_COOLDOWN = 4.0f;
    static constexpr float SAD_RESET_DELAY = 0.66f;

    engine::Ref<engine::Animator> animator;

    std::shared_ptr<DelayedEvent> resetDelayEvent;
    ZarvexFace lastFace = ZarvexFace::Idle;
    // Game time of the last face set.
    float lastFaceChangeTime = 0.0f;

    Feature_ZarvexFace() = default;
    Feature_ZarvexFace(const Feature_ZarvexFace& other);
    Feature_ZarvexFace& operator=(const Feature_ZarvexFace& other);
    ~Feature_ZarvexFace() override;

    void OnCheckOverCapacity(bool isOver, int itemCapacity, ResDropComponent* drop) override;
    void OnIncreased(ResItem* item, int amount, int capacityUse) override;
    void OnDecreased(ResItem* item, int amountAsked, int capacityUse) override;

    void SetFace(ZarvexFace face);
    void ResetFace(float delay);
};

// The hero's speech lines: every so many trash units, sometimes on money, sometimes when full.
class Feature_ZarvexSpeak : public Feature {
public:
    int collectingTrashMessageEvery = 100;
    std::vector<ResItem*> trashItems;
    float collectingMoneyMessageChance = 0.33f;
    ResItem* moneyItem = nullptr;
    float maxCapacityMessageChance = 0.1f;

    SpeechBubblerComponent* speechBubbler = nullptr;
    int currentCollectedTrashCount = 0;

    void Setup() override;
    void OnCheckOverCapacity(bool isOver, int itemCapacity, ResDropComponent* drop) override;
    void OnIncreased(ResItem* item, int amount, int capacityUse) override;

private:
    void Speak(const std::vector<std::string>& lines);
};

// "MAX CAPACITY" over a refused drop, at most once per cooldown.
class Feature_OvercapacityInfoBubble : public Feature {
public:
    // Seconds.
    static constexpr float INFO_BUBBLE_COOLDOWN = 3.0f;

    engine::Sprite* icon = nullptr;
    std::string text = "MAX CAPACITY";
    engine::Color bgColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // Game time of the last bubble.
    float lastTimeShowInfoBubble = 0.0f;

    void OnCheckOverCapacity(bool isOver, int itemCapacity, ResDropComponent* drop) override;
};

// The item's weight over every refused heavy drop; no cooldown.
class Feature_OverweightInfoBubble : public Feature {
public:
    static constexpr const char* WEIGHT = "{weight}";

    engine::Sprite* icon = nullptr;
    std::string template_ = "{weight}<size=66%>kg";
    engine::Color bgColor{1.0f, 0.0f, 0.0f, 1.0f};

    void OnCheckOverMaxWeight(bool isOver, int itemWeight, ResDropComponent* drop) override;
};

}  // namespace ResCollectorFeatures
}  // namespace game
