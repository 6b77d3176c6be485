/*
 * Holds the country map's state buttons and the data that sets each one up. The maps system reads
 * the entries through StateButtons(), builds one parameters object for each entry that has a
 * state, and hands the list to SetupUI with the index of the player's state. The class of an
 * object tells locked from unlocked, and its callback fills the detail panel. When the detail
 * panel hides, the system calls UnselectAllStateButtons.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CountryState;
class MapsPlayerIcon;
class MapsStateButton;

// The scrolling country map: its state buttons in authored order and the marker.
class MapsCountryPanel : public engine::Behaviour {
public:
    struct StateButton {
        static constexpr bool zxRegisteredStruct = true;
        CountryState* state = nullptr;
        engine::Ref<MapsStateButton> stateButton;

        CountryState* State() const { return state; }
        MapsStateButton* Button() const { return stateButton.get(); }
    };

    class SetupStateButtonParameters {
    public:
        SetupStateButtonParameters(CountryState* state, std::function<void()> onClicked)
            : State(state), OnClicked(std::move(onClicked)) {}
        // Virtual, so the list can hold both kinds through the base and a dynamic cast can tell
        // them apart.
        virtual ~SetupStateButtonParameters() = default;

        // The list leaves out entries without a state, so its positions can differ from those in
        // stateButtons; this pointer tells which state is meant.
        CountryState* State;
        std::function<void()> OnClicked;
    };

    class SetupStateButtonParameters_Unlocked : public SetupStateButtonParameters {
    public:
        SetupStateButtonParameters_Unlocked(CountryState* state, std::function<void()> onClicked, int starCount)
            : SetupStateButtonParameters(state, std::move(onClicked)), StarCount(starCount) {}
        // The count when the list was built; the tap callback reads the save record again.
        int StarCount;
    };

    class SetupStateButtonParameters_Locked : public SetupStateButtonParameters {
    public:
        using SetupStateButtonParameters::SetupStateButtonParameters;
    };

    using ParametersList = std::vector<std::shared_ptr<SetupStateButtonParameters>>;

    MapsCountryPanel() = default;
    // Leaves out the rectangle, sequence, clicked button and parameters; a copied
    // clickedStateButton would point into the other panel's buttons.
    MapsCountryPanel(const MapsCountryPanel& other)
        : Behaviour(other),
          stateButtons(other.stateButtons),
          playerIcon(other.playerIcon),
          scrollViewContent(other.scrollViewContent) {}

    std::vector<StateButton> stateButtons;
    engine::Ref<MapsPlayerIcon> playerIcon;
    engine::Ref<engine::RectTransform> scrollViewContent;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Sequence focusSequence;
    // Not owned: growing or clearing stateButtons invalidates pointers to its elements.
    const StateButton* clickedStateButton = nullptr;

    const std::vector<StateButton>& StateButtons() const { return stateButtons; }
    MapsPlayerIcon* PlayerIcon() const { return playerIcon.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The panel keeps the list: the buttons' taps call into it.
    void SetupUI(ParametersList parameters, int playerStateIndex);
    // The selected state drops back.
    void UnselectAllStateButtons();

private:
    void SetupButtons();
    // The index counts in stateButtons order and may be -1, when no entry shows the current group.
    void SetupPlayerIcon(int playerStateIndex);
    void SetupScrollViewContentPosition();
    void StateButton_OnClicked(const StateButton& clicked, const SetupStateButtonParameters& parameters);
    void PlayFocusSequence();
    engine::Vector2 Scale() const;

    ParametersList parameters_;
};

}  // namespace game
