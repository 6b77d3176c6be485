// The fuel meters on screen and in the world, and the refuel prompt with its countdown, its
// advertisement and its price.
#include <gtest/gtest.h>

#include <functional>

#include "VehicleFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/machines/FuelMeterMesh.h"
#include "game/machines/VehicleFuelMeterUIComponent.h"
#include "game/machines/VehicleFuelMeterUISystem.h"
#include "game/machines/VehicleFuelPromptUIComponent.h"
#include "game/machines/VehicleFuelPromptUISystem.h"

namespace vehicletest {
namespace {

using Prompt = game::VehicleFuelPromptUIComponent;

// Owns the rewarded advertisement and records the analytics of the prompt.
class AdProbe : public game::AGameSystem {
public:
    // Holds the reward until a test calls it, which stands for an advertisement watched to its
    // end. Left uncalled, it stands for one that gave no reward.
    std::function<void()> pendingReward;
    std::vector<std::string> events;
    int fullscreenHides = 0;
    // These handlers are set with =, so each takes the place of one set earlier instead of joining
    // it.
    void SetupEvents() override {
        gameEvent->OnMax_ShowRewardedAds = [this](std::function<void()> reward) { pendingReward = std::move(reward); };
        gameEvent->OnByteBrew_Event_Reward = [this](std::string id, std::string d) { events.push_back(id + " " + d); };
        gameEvent->OnByteBrew_Event_RewardReceived = [this](std::string id, std::string d) {
            // The prefix tells a granted reward from a mere request, as both go into the same
            // list.
            events.push_back("received " + id + " " + d);
        };
        gameEvent->OnHideAllFullscreenUIs = [this] { ++fullscreenHides; };
        gameEvent->GetPlayerResCollector = [this]() -> game::ResCollectorComponent* { return collector; };
    }
    // Null until a test sets it. The lambda above reads it at each call, so it may be set after
    // the systems have started.
    game::ResCollectorComponent* collector = nullptr;
};

class VehicleFuelUITest : public VehicleFixture {
protected:
    std::vector<std::unique_ptr<game::AGameSystem>> extraSystems() override {
        std::vector<std::unique_ptr<game::AGameSystem>> more;
        // The probe has to come first: SetUp fetches it by index 6, directly behind the six
        // systems the fixture starts itself.
        more.push_back(std::make_unique<AdProbe>());
        more.push_back(std::make_unique<game::VehicleFuelMeterUISystem>());
        more.push_back(std::make_unique<game::VehicleFuelPromptUISystem>());
        return more;
    }
    void SetUp() override {
        VehicleFixture::SetUp();
        StartGame();
        ads = static_cast<AdProbe*>(master->systems[6].get());
        MakePrompt();
    }
    // Links every part before OnInitializeEntity announces the prompt, and so needs bus from
    // StartGame. The parts are bare components without layout, which tests press and read
    // directly.
    void MakePrompt() {
        engine::Scene& scene = activeScene();
        engine::GameObject& go = scene.CreateGameObject("Prompt");
        auto& canvas = go.AddComponent<engine::Canvas>();
        auto& animator = go.AddComponent<engine::Animator>();
        auto& group = go.AddComponent<engine::CanvasGroup>();
        engine::GameObject& timer = scene.CreateGameObject("Timer", &go.transform());
        auto& timerText = timer.AddComponent<engine::Text>();
        engine::GameObject& fill = scene.CreateGameObject("Fill", &go.transform());
        auto& fillImage = fill.AddComponent<engine::Image>();
        engine::GameObject& adsGo = scene.CreateGameObject("Ads", &go.transform());
        auto& adsButton = adsGo.AddComponent<engine::Button>();
        engine::GameObject& payGo = scene.CreateGameObject("Pay", &go.transform());
        auto& payButton = payGo.AddComponent<engine::Button>();
        auto& price = payGo.AddComponent<engine::Text>();
        engine::GameObject& close = scene.CreateGameObject("Close", &go.transform());
        auto& closeTrigger = close.AddComponent<engine::EventTrigger>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<Prompt>();
        record->canvas = &canvas;
        record->panelAnimator = &animator;
        record->panelCanvasGroup = &group;
        record->timerText = &timerText;
        record->timerFillBar = &fillImage;
        record->adsButton = &adsButton;
        record->payButton = &payButton;
        record->payPriceText = &price;
        record->hideButtons = {&closeTrigger};
        // A refill costs three bottles, so a player carrying four has one left after paying.
        record->refuelPrices = {{bottle, 3}};
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        prompt = e->GetComponent<Prompt>();
    }
    // Opens the prompt without a tank or a pad. The argument current is the time still to wait,
    // not the fuel: Open(180, 90) shows half a bar and 01:30. The empty default callback suits
    // tests that do not look at the refill.
    void Open(int max, int current, std::function<void()> refuel = [] {}) {
        bus->OnShowVehicleFuelPromptUI(game::VehicleFuelPromptShowParameters(VT::Bulldozer, nullptr, max, current,
                                                                             std::move(refuel)));
    }
    std::string TimerText() const { return prompt->timerText->text; }

    AdProbe* ads = nullptr;
    Prompt* prompt = nullptr;
};

TEST_F(VehicleFuelUITest, CountdownTexts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // The hour field appears from 3600 on: 3725 is 3600 + 2 * 60 + 5 and reads 01:02:05, while
    // 3599 still has two fields.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                          Case{3725, "01:02:05"}})
        EXPECT_EQ(game::VehicleFuelPromptUISystem::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(VehicleFuelUITest, ThePromptCountsDownEverySecondAndClosesAtZeroWithoutARefill) {
    int refills = 0;
    Open(0, 2, [&refills] { ++refills; });
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Showing);
    EXPECT_EQ(ads->fullscreenHides, 1);
    EXPECT_EQ(prompt->currentMaxCountdown, 1) << "a maximum below 2 is shown as 1";
    EXPECT_EQ(TimerText(), "00:02");
    // A tick needs 65 frames of 1/64 s, as with fuel. These 66 frames hold one, and with the next
    // 65 the total of 131 covers the two ticks that need 130.
    Step(66, 1.0f / 64.0f);
    EXPECT_EQ(TimerText(), "00:01");
    Step(65, 1.0f / 64.0f);
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Hiding);
    // Input is already off while the panel is hiding; it does not wait for Hidden.
    EXPECT_FALSE(prompt->panelCanvasGroup->interactable);
    EXPECT_EQ(refills, 0);
    // Hiding takes time of its own, and a little over one second of frames carries it through to
    // Hidden.
    Step(66, 1.0f / 64.0f);
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Hidden);
    EXPECT_FALSE(prompt->canvas->enabled());
}

TEST_F(VehicleFuelUITest, AnAdvertisementThatRewardsRefillsAndOneThatDoesNotLeavesItsButtonOff) {
    int refills = 0;
    Open(180, 90, [&refills] { ++refills; });
    EXPECT_FLOAT_EQ(prompt->timerFillBar->fillAmount, 0.5f);
    prompt->adsButton->Press();
    // The button goes off with the press, so a second advertisement cannot be asked for while the
    // reward is pending.
    EXPECT_FALSE(prompt->adsButton->interactable);
    EXPECT_EQ(ads->events, (std::vector<std::string>{"Refuel Bulldozer"}));
    // An ASSERT, because calling an empty std::function further down would throw.
    ASSERT_TRUE(ads->pendingReward);
    EXPECT_EQ(refills, 0) << "nothing before the reward";
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Showing);
    // This one call refills the tank, reports the reward and starts hiding the prompt.
    ads->pendingReward();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(ads->events.back(), "received Refuel Bulldozer");
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Hiding);

    // Opened again while hiding: showing, with the advertisement button on again.
    Open(180, 30);
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Showing);
    EXPECT_TRUE(prompt->adsButton->interactable);
}

TEST_F(VehicleFuelUITest, PayingTakesThePriceAndRefillsAndWithoutTheItemsTheButtonIsOff) {
    Player p = MakePlayer();
    // Set before the first Open, so the pay button is off for want of bottles and not for want of
    // a collector.
    ads->collector = p.collector;
    int refills = 0;
    Open(180, 90, [&refills] { ++refills; });
    EXPECT_FALSE(prompt->payButton->interactable) << "nothing carried";
    // Red marks a price the player cannot pay, and white, checked below, one he can.
    EXPECT_EQ(prompt->payPriceText->color, engine::Color(1, 0, 0, 1));

    bus->OnIncreaseCollectorItem(p.collector, bottle, 4);
    // Opening over a prompt that is already showing judges the price anew, now with four bottles
    // against three. It also brings a second callback; the count of 1 at the end shows that the
    // press did not run both.
    Open(180, 90, [&refills] { ++refills; });
    EXPECT_TRUE(prompt->payButton->interactable);
    EXPECT_EQ(prompt->payPriceText->color, engine::Color(1, 1, 1, 1));
    prompt->payButton->Press();
    EXPECT_EQ(bus->GetCollectorResCount(p.collector, bottle), 1);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(prompt->showState, Prompt::ShowState::Hiding);
}

TEST_F(VehicleFuelUITest, TheScreenMeterChangesItsPictureOnlyWhenTheRatioCrossesABand) {
    engine::GameObject& go = activeScene().CreateGameObject("Meter");
    auto& canvas = go.AddComponent<engine::Canvas>();
    auto& image = go.AddComponent<engine::Image>();
    auto& holder = go.AddComponent<game::EntityComponent>();
    auto record = std::make_unique<game::VehicleFuelMeterUIComponent>();
    record->canvas = &canvas;
    record->meterImage = &image;
    // The thresholds run from high to low, and a ratio takes the first one it lies above. 0.9 and
    // 0.6 lie above 0.5 and give index 0, 0.3 lies above 0.2 and gives index 1, and 0.0 lies above
    // none.
    record->meterSprites.resize(3);
    record->meterSprites[0].fuelRatio = 0.5f;
    record->meterSprites[1].fuelRatio = 0.2f;
    record->meterSprites[2].fuelRatio = 0.0f;
    holder.components.emplace_back(std::move(record));
    game::Entity* e = holder.ToEntity();
    bus->OnInitializeEntity(e);
    auto* meter = e->GetComponent<game::VehicleFuelMeterUIComponent>();
    EXPECT_FALSE(canvas.enabled());

    bus->OnUpdateVehicleFuelMeterUI(0.9f);
    EXPECT_EQ(meter->currentMeterSpriteIndex, 0);
    EXPECT_TRUE(canvas.enabled());
    // Half a second of frames gives the blink a time other than zero; without it the comparison
    // below could not tell a restart from no change.
    Step(30, 1.0f / 60.0f);
    const float blinked = meter->blinkTime;
    bus->OnUpdateVehicleFuelMeterUI(0.6f);
    EXPECT_FLOAT_EQ(meter->blinkTime, blinked) << "the same band does not restart the blink";
    bus->OnUpdateVehicleFuelMeterUI(0.3f);
    EXPECT_EQ(meter->currentMeterSpriteIndex, 1);
    EXPECT_FLOAT_EQ(meter->blinkTime, 0.0f);
    bus->OnUpdateVehicleFuelMeterUI(0.0f);
    EXPECT_EQ(meter->currentMeterSpriteIndex, 1) << "at or below every threshold nothing changes";
    // One blink and the picture fades out, the meter still enabled.
    Step(70, 1.0f / 60.0f);
    // The 70 frames last about 1.17 s, longer than one blink, after which no picture is blinking.
    EXPECT_EQ(meter->currentBlinkingMeterSprite, nullptr);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_TRUE(canvas.enabled());
    bus->OnHideVehicleFuelMeterUI();
    EXPECT_FALSE(canvas.enabled());
    // Hiding forgets the band; -1 is no index into meterSprites.
    EXPECT_EQ(meter->currentMeterSpriteIndex, -1);
}

TEST_F(VehicleFuelUITest, TheWorldMeterWritesItsPercentageHalvesToEvenAndNothingBeforeItWakes) {
    engine::GameObject& go = activeScene().CreateGameObject("FuelMeter");
    // Inactive before the mesh is added, so the mesh does not wake until Show activates the
    // object. The SetFill before that must leave the text empty.
    go.SetActive(false);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    auto& text = go.AddComponent<engine::Text>();
    auto& mesh = go.AddComponent<game::FuelMeterMesh>();
    mesh.fillRenderer = &renderer;
    mesh.fillText = &text;
    mesh.SetFill(0.5f);
    EXPECT_EQ(text.text, "") << "not woken yet";
    mesh.Show();
    EXPECT_TRUE(go.activeSelf());
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves. Rounding to even
    // gives 12 and 38, whereas rounding halves up would give 13 and 38, so the first value is the
    // one that tells them apart.
    mesh.SetFill(0.125f);
    EXPECT_EQ(text.text, "<sprite name=\"ic_fuel\">12%");
    mesh.SetFill(0.375f);
    EXPECT_EQ(text.text, "<sprite name=\"ic_fuel\">38%");
    // The renderer gets the ratio itself and not the rounded percentage, which would be 0.38.
    EXPECT_FLOAT_EQ(renderer.propertyBlock().GetFloat(mesh.fillPropertyNameId), 0.375f);
    mesh.Hide();
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
}  // namespace vehicletest
