/*
 * Checks how the developer panel opens, unlocks, locks itself and runs its commands. The fixture
 * builds the panel's canvas by hand, and its helpers tap the hidden button, advance time and
 * submit phrases as a player would. The unlock settings are global and may change during a test;
 * the panel goes by the current ones at each submission. Two tests stand apart from that flow: one
 * calls the static parsers without a scene, the other checks the list of kept log messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Crypto.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/services/DebugInGameUI.h"
#include "support/EngineFixture.h"

namespace {

using game::DebugInGameUI;

// The panel on its canvas with the hidden button, the pass-phrase input and the two panels.
class DebugPanelTest : public zx::test::EngineFixture {
protected:
    // The panel's references are assigned inside Boot, before the first Step, because the panel
    // needs them once it starts running.
    void SetUp() override {
        Boot([this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateGameObject("DebugCanvas");
            root.AddComponent<engine::RectTransform>();
            canvas = &root.AddComponent<engine::Canvas>();
            auto child = [&](const char* name) -> engine::GameObject& {
                engine::GameObject& go = scene.CreateGameObject(name, &root.transform());
                go.AddComponent<engine::RectTransform>();
                return go;
            };
            showButton = &child("Show").AddComponent<engine::Button>();
            input = &child("Phrase").AddComponent<engine::InputField>();
            commands = &child("Commands");
            logsPanel = &child("Logs");
            panel = &root.AddComponent<DebugInGameUI>();
            panel->showButton = showButton;
            panel->verifierInputField = input;
            panel->commandMainPanel = commands;
            panel->logMainPanel = logsPanel;
        });
        Step(1);
        // Settings left by another test are cleared, so each test starts with no digest until it
        // calls Configure.
        engine::Services::developerPanel() = {};
    }

    // Settings that unlock with `phrase`; the digest is derived here, never written in code.
    void Configure(const std::string& phrase, bool enabled = true) {
        auto& s = engine::Services::developerPanel();
        s.enabled = enabled;
        s.salt = "test-salt";
        s.iterations = 1000;
        // Salt and iteration count are read from the settings just filled, so they must be
        // assigned first. The 32 derived bytes become 64 hex characters.
        s.digest = engine::Crypto::ToHex(engine::Crypto::Pbkdf2HmacSha256(phrase, s.salt, s.iterations, 32));
    }
    // The time passes after the click, so the argument is the gap before the next tap. Tap(2)
    // clicks and then runs 20 frames of 0.1 s.
    void Tap(float secondsAfter) {
        showButton->onClick.Invoke();
        Step(static_cast<int>(secondsAfter * 10), 0.1f);
    }
    bool InputShown() const { return input->gameObject().activeSelf(); }
    void Submit(const std::string& phrase) {
        // The text is set without notifying listeners, so the panel handles the phrase once,
        // through the direct call below.
        input->SetTextWithoutNotify(phrase);
        panel->OnVerifierSubmit(phrase);
    }
    void OpenInput() {
        // ASSERT in a helper returns only from the helper; the test itself goes on after a failure
        // here.
        for (int i = 0; i < 5; ++i) Tap(0.1f);
        ASSERT_TRUE(InputShown());
    }

    engine::Canvas* canvas = nullptr;
    engine::Button* showButton = nullptr;
    engine::InputField* input = nullptr;
    engine::GameObject* commands = nullptr;
    engine::GameObject* logsPanel = nullptr;
    DebugInGameUI* panel = nullptr;
};

TEST_F(DebugPanelTest, FiveQuickTapsOpenTheInputAndAPauseStartsTheCountAgain) {
    EXPECT_FALSE(canvas->enabled()) << "hidden at start";
    for (int i = 0; i < 4; ++i) Tap(2);
    EXPECT_FALSE(InputShown());
    Tap(2);
    EXPECT_TRUE(InputShown()) << "five taps 2 seconds apart";
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(input->isFocused());

    // Hiding the input does not reset the tap count, which is why a single quick click shows it
    // again.
    input->gameObject().SetActive(false);
    panel->OnShowButtonClick();  // counts from the five above: still quick, so it shows again
    input->gameObject().SetActive(false);
    // Four seconds without a tap end the earlier count; otherwise the next tap would show the
    // input at once. The taps then count 1, 2, pause, 1, 2, 3, and two more reach 5.
    Step(40, 0.1f);
    Tap(0.1f);
    Tap(4);  // the count is 2, then the pause
    Tap(0.1f);  // starts again at 1
    Tap(0.1f);
    Tap(0.1f);
    EXPECT_FALSE(InputShown()) << "the count is 3";
    Tap(0.1f);
    Tap(0.1f);
    EXPECT_TRUE(InputShown());
}

TEST_F(DebugPanelTest, WithoutADigestOrWhileDisabledNothingUnlocks) {
    OpenInput();
    // Up to the correct phrase, four submissions are refused in this test. That has to stay below
    // MAX_FAILED_ATTEMPTS, or the lock could refuse the correct phrase as well.
    Submit("anything");
    Submit("");
    EXPECT_FALSE(panel->IsUnlocked()) << "no digest configured";
    Configure("open sesame", false);
    Submit("open sesame");
    EXPECT_FALSE(panel->IsUnlocked()) << "switched off in the settings";
    Configure("open sesame");
    Submit("open sesam");
    EXPECT_FALSE(panel->IsUnlocked());
    EXPECT_TRUE(InputShown()) << "a wrong phrase leaves the input open";
    Submit("open sesame");
    EXPECT_TRUE(panel->IsUnlocked());
    EXPECT_FALSE(InputShown());
    EXPECT_TRUE(commands->activeSelf());

    // Once unlocked, one tap shows the input again, and the phrase is still needed.
    commands->SetActive(false);
    // A single click is enough here, although the five quick taps are long past.
    panel->OnShowButtonClick();
    EXPECT_TRUE(InputShown());
}

TEST_F(DebugPanelTest, FiveWrongPhrasesLockTheInputForAPeriodThatDoubles) {
    Configure("open sesame");
    OpenInput();
    for (int i = 0; i < DebugInGameUI::MAX_FAILED_ATTEMPTS; ++i) Submit("guess " + std::to_string(i));
    EXPECT_TRUE(panel->IsLockedOut());
    EXPECT_FALSE(input->interactable);
    // Even the correct phrase is refused during the lock.
    Submit("open sesame");
    EXPECT_FALSE(panel->IsUnlocked()) << "refused while locked";
    Step(295, 0.1f);
    EXPECT_TRUE(panel->IsLockedOut()) << "29.5 s of the first 30";
    // One more second brings the total to 30.5 s, just past the first lock.
    Step(10, 0.1f);
    EXPECT_FALSE(panel->IsLockedOut());
    EXPECT_TRUE(input->interactable);

    // After the lock has run out, a full set of wrong phrases is needed to start the next one.
    for (int i = 0; i < DebugInGameUI::MAX_FAILED_ATTEMPTS; ++i) Submit("guess " + std::to_string(i));
    // 35 s would have outlasted a lock of 30 s, so still being locked proves the longer period.
    // The 26 s that follow bring it to 61 s.
    Step(350, 0.1f);
    EXPECT_TRUE(panel->IsLockedOut()) << "the second lock lasts 60 s";
    Step(260, 0.1f);
    EXPECT_FALSE(panel->IsLockedOut());
    Submit("open sesame");
    EXPECT_TRUE(panel->IsUnlocked());
}

TEST(DebugPanelInputs, TimeScaleAndAmountsAreReadInvariantAndBounded) {
    struct Scale {
        const char* text;
        std::optional<float> value;
    };
    // Both ends, 0 and 10, are accepted. Text that is not a finite number, has a decimal comma or
    // starts with a space gives no value, and two empty optionals compare equal.
    for (const Scale& c : {Scale{"2.5", 2.5f}, Scale{"0", 0.0f}, Scale{"10", 10.0f}, Scale{"10.01", {}},
                           Scale{"-1", {}}, Scale{"nan", {}}, Scale{"inf", {}}, Scale{"1e400", {}}, Scale{"2,5", {}},
                           Scale{" 2", {}}, Scale{"", {}}})
        EXPECT_EQ(DebugInGameUI::ParseTimeScale(c.text), c.value) << c.text;
    struct Amount {
        const char* text;
        std::optional<int> value;
    };
    // The range is 1 to 1000000 inclusive. Trailing letters, fractions and numbers too large for
    // an int are refused rather than cut to something that fits.
    for (const Amount& c : {Amount{"1", 1}, Amount{"1000000", 1000000}, Amount{"0", {}}, Amount{"1000001", {}},
                            Amount{"-5", {}}, Amount{"12abc", {}}, Amount{"1.5", {}}, Amount{"99999999999999999999", {}}})
        EXPECT_EQ(DebugInGameUI::ParseAmount(c.text), c.value) << c.text;
}

TEST_F(DebugPanelTest, TheTimeScaleCommandTakesOnlyValuesInRange) {
    panel->RunCommand("Time Scale", "3");
    EXPECT_EQ(engine::Time::timeScale(), 3.0f);
    // The scale stays at the 3 set above, so a refused value neither resets nor clamps it.
    for (const char* bad : {"20", "-1", "NaN", "abc"}) {
        panel->RunCommand("Time Scale", bad);
        EXPECT_EQ(engine::Time::timeScale(), 3.0f) << bad;
    }
    // The time scale is global; left at 3 it would speed up the tests that run afterwards.
    engine::Time::set_timeScale(1);
}

TEST_F(DebugPanelTest, OnlyWarningsAndErrorsAreKeptAndTheNewestTwenty) {
    engine::Debug::Log("plain");
    // With 21 warnings numbered 0 to 20 and room for twenty, number 0 drops out. The newest is at
    // the front.
    for (int i = 0; i < 21; ++i) engine::Debug::LogWarning("warning " + std::to_string(i));
    ASSERT_EQ(panel->Logs().size(), 20u);
    EXPECT_EQ(panel->Logs().front().Condition, "warning 20");
    EXPECT_EQ(panel->Logs().back().Condition, "warning 1");
}

}  // namespace
