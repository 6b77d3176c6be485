/*
 * Drives one button with simulated pointer presses and checks what the observable streams built on
 * it deliver and when their subscriptions end. SetUp makes a canvas with the button, Tap presses
 * and releases at its centre, and Step moves the clock on and carries out deferred destruction.
 * Screen and EventSystem are static state shared between tests, so the fixture sets them before
 * each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/ObjectLifetime.h"
#include "engine/rx/Rx.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIObservables.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class UIStreamTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Screen::SetResolution(540, 960);
        EventSystem::Reset();
        Boot([](Scene&) {});
        GameObject& c = activeScene().CreateGameObject("Canvas");
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>();
        GameObject& b = activeScene().CreateGameObject("Button", &c.transform());
        auto& rt = b.AddComponent<RectTransform>();
        rt.sizeDelta = {200, 100};
        b.AddComponent<Image>();
        button = &b.AddComponent<Button>();
    }
    void TearDown() override {
        // The resolution outlives a test, so it goes back to 1080 x 1920 for those that follow.
        Screen::SetResolution(1080, 1920);
        EngineFixture::TearDown();
    }
    Vector2 Centre() const { return button->GetComponent<RectTransform>()->WorldRect().center(); }
    void Tap() {
        EventSystem::PointerDown(Centre());
        EventSystem::PointerUp(Centre());
    }

    Button* button = nullptr;
};

TEST_F(UIStreamTest, AThrottledClickStreamPassesOneClickPerTenthOfASecondAndNoneWhileHidden) {
    bool showing = true;
    int passed = 0;
    // Where stands before ThrottleFirst, so a click dropped while hidden never reaches the
    // throttle and cannot open a window.
    Disposable sub = OnClickAsObservable(*button)
                         .Where([&showing](Unit) { return showing; })
                         .ThrottleFirst(0.1, TimerClock::Unscaled)
                         .Subscribe([&passed](const Unit&) { ++passed; });
    Tap();
    Tap();  // same instant: inside the window
    EXPECT_EQ(passed, 1);
    Step(3, 0.02f);  // 0.06 s
    Tap();
    EXPECT_EQ(passed, 1);
    Step(3, 0.02f);  // 0.12 s after the first
    Tap();
    EXPECT_EQ(passed, 2);

    showing = false;
    // 0.2 s outlasts the window of the last passed click, so only the Where condition can reject
    // the next tap.
    Step(10, 0.02f);
    Tap();
    EXPECT_EQ(passed, 2) << "a hidden panel's button passes nothing";
    showing = true;
    Tap();
    EXPECT_EQ(passed, 3) << "a dropped click opens no window";

    sub.Dispose();
    // Again longer than the window, so a rejected tap shows the disposal and not the throttle.
    Step(10, 0.02f);
    Tap();
    EXPECT_EQ(passed, 3);
    EXPECT_FALSE(button->onClick.hasListeners()) << "disposing removed the listener";
}

TEST_F(UIStreamTest, PointerStreamsHearTheControlsObjectBesideTheButtonItself) {
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    auto& source = button->gameObject().AddComponent<ObservablePointerEventTrigger>();
    std::vector<char> seen;
    Disposable down = source.OnPointerDownAsObservable().Subscribe([&seen](const PointerEventData&) { seen.push_back('d'); });
    Disposable up = source.OnPointerUpAsObservable().Subscribe([&seen](const PointerEventData&) { seen.push_back('u'); });
    Tap();
    EXPECT_EQ(seen, (std::vector<char>{'d', 'u'}));
    EXPECT_EQ(clicks, 1) << "the button still takes its press and click";
    EXPECT_FALSE(button->isPressed());

    PointerEventData e;
    // Execute tells whether the object handles that event type. The tap left 'u' as the last
    // entry, so a 'd' shows that this call reached the stream.
    EXPECT_TRUE(EventSystem::Execute(&button->gameObject(), EventTriggerType::PointerDown, e));
    EXPECT_EQ(seen.back(), 'd');
    EXPECT_FALSE(EventSystem::Execute(&button->gameObject(), EventTriggerType::Drag, e)) << "no drag handler here";
}

TEST_F(UIStreamTest, ASubscriptionBoundToAnObjectEndsWithIt) {
    Subject<int> values;
    int got = 0;
    GameObject& owner = activeScene().CreateGameObject("Owner");
    AddTo(values.AsObservable().Subscribe([&got](const int& v) { got += v; }), owner);
    AddTo(values.AsObservable().Subscribe([&got](const int& v) { got += 10 * v; }), owner);
    // Both subscriptions share one component on the owner. They add v and 10 * v, so a value of 1
    // adds 11 while both live.
    EXPECT_EQ(owner.GetComponent<ObjectDisposables>()->Count(), 2);
    values.OnNext(1);
    EXPECT_EQ(got, 11);
    engine::Destroy(owner);
    values.OnNext(1);
    EXPECT_EQ(got, 22) << "Destroy takes effect at the end of the frame";
    // The end of the frame destroys the owner and disposes both subscriptions with it, so the
    // third value adds nothing.
    Step();
    values.OnNext(1);
    EXPECT_EQ(got, 22);
    EXPECT_FALSE(values.HasObservers());
}

}  // namespace
