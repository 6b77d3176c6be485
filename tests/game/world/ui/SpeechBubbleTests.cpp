/*
 * Checks how a line of speech goes from an event on the bus to a bubble that pops in, is read and
 * pops out, and how the hero's lines drive its idle countdown and its face. The fixture builds
 * bubble and hero by hand and announces the bubble during set-up, while a test that needs the hero
 * announces it through EnterHero. Tests raise events on the bus, advance time in fixed frames and
 * read the outcome through raw pointers into the components. Checks come in pairs, one frame
 * before a change and on the frame of the change, so a shift of a single frame fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/ui/SpeechBubbleUIComponent.h"
#include "game/world/ui/SpeechBubbleUISystem.h"
#include "game/world/ui/SpeechBubblerComponent.h"
#include "game/world/ui/SpeechBubblerSystem.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

// Frames of 1/64 s add up exactly, so the strict "more than" checks fall on known frames.
constexpr float kFrame = 1.0f / 64.0f;
// With the default curves and durations, from the frame of a Show: the pop-in ends in frame 33
// (33/64 s > 0.5 s), a reading of 3 s in frame 33 + 193, the pop-out in frame 226 + 33.
constexpr int kShowEnds = 33;
// 192 frames make exactly 3 s, which is not yet more than 3 s, so the 193rd frame ends the
// reading: 33 + 193 = 226.
constexpr int kIdleEnds = kShowEnds + 193;
constexpr int kHidden = kIdleEnds + 33;

// The bubble on its canvas and the hero with a face, driven by the invoker and both systems in
// their frame order.
class SpeechBubbleTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The component definitions are set up before the first component or entity is made.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        engine::AnimatorControllerParameter face;
        face.name = "int_face";
        face.type = engine::AnimatorControllerParameterType::Int;
        faceController.parameters = {face};
        faceController.OnLoaded();

        engine::Scene& scene = Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<SpeechBubbleUISystem>());
        systems.push_back(std::make_unique<SpeechBubblerSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // The master owns the event object, so this pointer is valid only until TearDown resets
        // the master.
        bus = master->gameEvent.get();
        // Records requests from the hero as well as those a test raises directly on the bus.
        bus->OnShowSpeechBubbleUI += [this](const std::string& line, float reading) { shown.emplace_back(line, reading); };

        engine::GameObject& canvasObject = scene.CreateGameObject("BubbleCanvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        engine::GameObject& bubbleObject = scene.CreateGameObject("Bubble", &canvasObject.transform());
        bubble = &bubbleObject.AddComponent<engine::RectTransform>();
        text = &scene.CreateGameObject("Text", &bubbleObject.transform()).AddComponent<engine::Text>();
        auto ui = std::make_unique<SpeechBubbleUIComponent>();
        ui->canvas = canvas;
        ui->bubbleRT = bubble;
        ui->text = text;
        // The raw pointer is taken before the move; moving the unique_ptr hands over ownership but
        // leaves the record at the same address.
        bubbleRecord = ui.get();
        auto& uiHolder = canvasObject.AddComponent<EntityComponent>();
        uiHolder.components.emplace_back(std::move(ui));
        bus->OnInitializeEntity(uiHolder.ToEntity());

        engine::GameObject& player = scene.CreateGameObject("Player");
        faceAnimator = &scene.CreateGameObject("Face", &player.transform()).AddComponent<engine::Animator>();
        faceAnimator->runtimeAnimatorController = &faceController;
        auto speaker = std::make_unique<SpeechBubblerComponent>();
        // One message per list leaves a single possible line, so tests can compare exact text. No
        // list is filled for collecting money, which the empty-bubble test relies on.
        speaker->introMessages = {"Let's clean up!"};
        speaker->idleMessages = {"Anyone there?"};
        speaker->collectingTrashMessages = {"Trash!"};
        speaker->zarvexAnimator = faceAnimator;
        hero = speaker.get();
        auto& heroHolder = player.AddComponent<EntityComponent>();
        heroHolder.components.emplace_back(std::move(speaker));
        // The entity is made but not announced, so a test can change the hero's fields first and
        // decide when its countdown begins.
        heroEntity = heroHolder.ToEntity();
    }

    void TearDown() override {
        // The systems are shut down and destroyed while the scene objects they work on still
        // exist; the base call then destroys the runtime.
        master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    void EnterHero() { bus->OnInitializeEntity(heroEntity); }
    // Updates the master directly instead of stepping the engine runtime, so the systems see
    // exactly kFrame per call.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) master->OnUpdate(kFrame);
    }
    // Points at one of the state objects inside the record, so tests compare addresses; null once
    // the bubble is hidden.
    SpeechBubbleUISystem::State* State() const { return bubbleRecord->currentState; }
    float Scale() const { return bubble->transform().localScale().x; }
    int Face() const { return faceAnimator->GetInteger(SpeechBubblerComponent::Parameter_Face); }

    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    engine::AnimatorController faceController;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* bubble = nullptr;
    engine::Text* text = nullptr;
    SpeechBubbleUIComponent* bubbleRecord = nullptr;
    engine::Animator* faceAnimator = nullptr;
    SpeechBubblerComponent* hero = nullptr;
    Entity* heroEntity = nullptr;
    std::vector<std::pair<std::string, float>> shown;
};

TEST_F(SpeechBubbleTest, ALinePopsInIsReadAndPopsOut) {
    EXPECT_FALSE(canvas->enabled()) << "hidden after set-up";
    // The second pass reuses the bubble the first one hid, with a reading of another length.
    for (float reading : {3.0f, 1.0f}) {
        SCOPED_TRACE(reading);
        // The extra frame takes the time past the reading: 1 s gives 33 + 64 + 1 = 98 and hides in
        // frame 131, 3 s gives 226 and 259.
        const int idleEnds = kShowEnds + static_cast<int>(reading * 64.0f) + 1;
        const int hidden = idleEnds + 33;
        bus->OnShowSpeechBubbleUI("Hello", reading);
        EXPECT_EQ(text->text, "Hello");
        EXPECT_TRUE(canvas->enabled());
        EXPECT_EQ(State(), &bubbleRecord->stateShow);
        EXPECT_FLOAT_EQ(Scale(), 0.0f);

        // 16 frames are 0.25 s, half of the 0.5 s pop-in.
        Frames(16);
        EXPECT_NEAR(Scale(), 0.5f, 1e-6f) << "halfway along the ease-in-out";
        EXPECT_NEAR(bubble->transform().localEulerAngles().z, 1.0f, 1e-3f) << "half the 2-degree tilt";
        // Stops at frame 32, where exactly 0.5 s has passed and the pop-in must still be running.
        Frames(kShowEnds - 1 - 16);
        EXPECT_EQ(State(), &bubbleRecord->stateShow);
        Frames(1);
        EXPECT_EQ(State(), &bubbleRecord->stateIdle);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        // For the 3 s reading this runs 192 frames, up to frame 225, the last one of the idle
        // state.
        Frames(idleEnds - 1 - kShowEnds);
        EXPECT_EQ(State(), &bubbleRecord->stateIdle);
        Frames(1);
        EXPECT_EQ(State(), &bubbleRecord->stateHide);
        Frames(hidden - 1 - idleEnds);
        EXPECT_TRUE(canvas->enabled());
        Frames(1);
        EXPECT_FALSE(canvas->enabled());
        EXPECT_EQ(State(), nullptr);
        Frames(10);
        EXPECT_FALSE(canvas->enabled());
    }
}

TEST_F(SpeechBubbleTest, ASecondLineReplacesTheFirstAndRunsTheWholeChainFromItsOwnStart) {
    bus->OnShowSpeechBubbleUI("first", 3.0f);
    // Frame 64 lies 31 frames into the first line's idle state, so the second line interrupts a
    // reading under way.
    Frames(64);
    ASSERT_EQ(State(), &bubbleRecord->stateIdle);
    bus->OnShowSpeechBubbleUI("second", 3.0f);
    EXPECT_EQ(text->text, "second");
    EXPECT_EQ(State(), &bubbleRecord->stateShow);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Frames(kShowEnds);
    EXPECT_EQ(State(), &bubbleRecord->stateIdle);
    // Reaches frame 225 of the second line. Had the 31 idle frames of the first line counted, the
    // reading would have ended before this.
    Frames(kIdleEnds - kShowEnds - 1);
    EXPECT_EQ(State(), &bubbleRecord->stateIdle) << "the idle of the first line does not carry over";
    // Runs from frame 225 to 258, one short of kHidden, so the canvas must still be on.
    Frames(kHidden - kIdleEnds);
    EXPECT_TRUE(canvas->enabled());
    Frames(1);
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(SpeechBubbleTest, TheHeroSpeaksFromItsListsAndAnEmptyListShowsAnEmptyBubble) {
    hero->defaultReadingDuration = 2.0f;
    EnterHero();
    bus->OnSpeechBubblerIntro(hero);
    bus->OnTrySpeechBubblerCollectingTrash(hero);
    // Without a face animator the hero must still get its line into the bubble.
    hero->zarvexAnimator = nullptr;
    bus->OnTrySpeechBubblerCollectingMoney(hero);
    const std::vector<std::pair<std::string, float>> want{{"Let's clean up!", 2.0f}, {"Trash!", 2.0f}, {"", 2.0f}};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(canvas->enabled());
    // The three lines came without a frame between them, so time counts from the last: 33 to pop
    // in, 129 for 2 s of reading and 33 to pop out make 195, and this stops at 194.
    Frames(kShowEnds + 129 + 33 - 1);
    EXPECT_TRUE(canvas->enabled()) << "the empty line stays for the usual time";
    Frames(1);
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(SpeechBubbleTest, AnyLineRestartsTheIdleCountdown) {
    EnterHero();
    EXPECT_FLOAT_EQ(hero->idleMessageCooldown, 15.0f);
    // 14 s of silence, then an intro line: the idle line comes 15 s after it, not at 15 s.
    Frames(14 * 64);
    EXPECT_TRUE(shown.empty());
    bus->OnSpeechBubblerIntro(hero);
    // The countdown must drop below 0: 15 s and one frame.
    Frames(15 * 64);
    ASSERT_EQ(shown.size(), 1u);
    Frames(1);
    // Stops the test when the idle line is absent, since the next check indexes the second entry.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, "Anyone there?");
    // The idle line restarts the countdown too, so the next one again takes 960 frames and one
    // more.
    Frames(15 * 64);
    EXPECT_EQ(shown.size(), 2u);
    Frames(1);
    EXPECT_EQ(shown.size(), 3u) << "idle lines repeat after each stretch of silence";
}

TEST_F(SpeechBubbleTest, EachLineResetsTheFaceTwoSecondsAfterItself) {
    EnterHero();
    // The invoker fires a 2-second delay in the frame its remaining time drops below 0.
    constexpr int kFaceReset = 2 * 64 + 1;
    bus->OnSpeechBubblerIntro(hero);
    EXPECT_EQ(Face(), SpeechBubblerComponent::FACE_SPEAK);
    Frames(64);
    bus->OnTrySpeechBubblerCollectingTrash(hero);
    // Ends at frame 128 after the intro, one frame before its reset is due.
    Frames(kFaceReset - 64 - 1);
    EXPECT_EQ(Face(), 5);
    Frames(1);
    EXPECT_EQ(Face(), SpeechBubblerComponent::FACE_IDLE) << "the first line's reset cuts the second's face short";

    // The face is already idle, so another reset would not show. The marker 7 makes the second one
    // visible, due at frame 64 + 129 = 193.
    faceAnimator->SetInteger(SpeechBubblerComponent::Parameter_Face, 7);
    Frames(64 - 1);
    EXPECT_EQ(Face(), 7);
    Frames(1);
    EXPECT_EQ(Face(), 0) << "the second line's own reset";
}

// A second record announced after the fixture's own must not take over: the hero's line still has
// to reach the first bubble's text.
TEST_F(SpeechBubbleTest, OnlyTheFirstBubbleRecordIsTaken) {
    engine::GameObject other("OtherBubble");
    auto& holder = other.AddComponent<EntityComponent>();
    holder.components.emplace_back(std::make_unique<SpeechBubbleUIComponent>());
    bus->OnInitializeEntity(holder.ToEntity());
    EnterHero();
    bus->OnSpeechBubblerIntro(hero);
    EXPECT_EQ(text->text, "Let's clean up!");
    EXPECT_FLOAT_EQ(hero->idleMessageCooldown, 15.0f);
}

}  // namespace
}  // namespace game::test
