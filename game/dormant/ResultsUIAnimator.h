/*
 * Declares the results screen, the data it is shown with and the state its animations share. The
 * caller passes a Parameters object to ShowUI, which turns each ItemCount into a row and remembers
 * it as an ItemPanel. The money and item count routines then work from finalMoney and itemPanels,
 * so ShowUI has to come before them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "game/dormant/ResultsItemPanel.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {


// The results screen: the money counts up while the item rows count down, the quest's stars.
// Its "show" animation calls PlaySFX, PlayMoneyTextAnimation and PlayItemCountAnimation.
class ResultsUIAnimator : public engine::Behaviour {
public:
    static constexpr const char* Animation_Show = "show";

    struct ItemCount {
        engine::Sprite* Icon = nullptr;
        int Count = 0;
        // Money for one unit.
        int MoneyValue = 0;
    };
    // The caller works out all the amounts; the screen only displays them. Money is the final
    // total with the multiplier already applied, so Multiplier serves just for its own text.
    struct Parameters {
        Parameters(int money, float multiplier, std::vector<ItemCount> items, float completionRate)
            : Money(money), Multiplier(multiplier), Items(std::move(items)), CompletionRate(completionRate) {}
        int Money = 0;
        float Multiplier = 1.0f;
        std::vector<ItemCount> Items;
        // Share of the stars to light: 0 lights none, and 1 or more lights all.
        float CompletionRate = 0.0f;
    };
    // Pairs a row with the numbers its count-down needs. InitialCount stays fixed as the base of
    // the calculation, while CurrentCount holds the number last set, so that only a change updates
    // the text and requests an icon.
    struct ItemPanel {
        ItemPanel(ResultsItemPanel* panel, engine::Sprite* icon, int initialCount)
            : Panel(panel), Icon(icon), InitialCount(initialCount), CurrentCount(initialCount) {}
        engine::Ref<ResultsItemPanel> Panel;
        engine::Sprite* Icon = nullptr;
        int InitialCount = 0;
        int CurrentCount = 0;
    };

    ResultsUIAnimator() = default;
    // A copy starts with no rows and no routines.
    ResultsUIAnimator(const ResultsUIAnimator& other);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float moneyAnimationDuration = 1.0f;
    float itemCountAnimationDuration = 1.0f;
    engine::Ref<engine::Text> moneyText;
    std::string moneyPrefix = "<sprite name=\"res_money\">";
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<ResultsItemPanel> itemPanelPrefab;
    engine::Ref<engine::RectTransform> itemPanelParent;
    std::vector<engine::Ref<engine::Image>> starImages;
    engine::Sprite* starSprite = nullptr;
    engine::Sprite* starFadedSprite = nullptr;
    engine::Ref<engine::RectTransform> flyingIconParent;
    float beatDuration = 0.2f;
    engine::Color beatColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::AnimationCurve beatColorCurve;
    engine::Ref<engine::AudioSource> sfx;
    engine::AudioClip* sfxBeat = nullptr;

    // Taken from the money text in Awake; white stays in place when there is no text.
    engine::Color initialMoneyTextColor = engine::Color::white();
    int finalMoney = 0;
    std::vector<ItemPanel> itemPanels;
    // Each handle is set when its routine starts and emptied when the routine reaches its end, so
    // a filled one means there is a run to stop first.
    engine::RoutineHandle corMoney;
    engine::RoutineHandle corItemCount;
    engine::RoutineHandle corBeat;

    void Awake() override;

    void ShowUI(const Parameters& parameters);
    void HideUI();
    // Animation events of the "show" state.
    void PlaySFX();
    void PlayMoneyTextAnimation();
    void PlayItemCountAnimation();
    // Also called by ItemCountAnimation's callback each time a flying icon lands.
    void PlayMoneyBeatAnimation();

private:
    void PlaySFXBeat();
    void SetMoneyText(int money);
    engine::Routine MoneyTextAnimation();
    engine::Routine ItemCountAnimation();
    engine::Routine MoneyBeatAnimation();
};

}  // namespace game
