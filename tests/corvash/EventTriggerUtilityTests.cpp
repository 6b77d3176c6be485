/*
 * Verifies how pointer callbacks are attached to a UI object: which entries are created, in which
 * order, and that they all land on one trigger behaviour. Each test attaches actions that write to
 * a shared log, then reads the stored entries or fires them and compares the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvash/EventTriggerUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

namespace corvash {
namespace {

using Type = engine::EventTriggerType;

class EventTriggerUtilityTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([this](engine::Scene& s) { image = &s.CreateGameObject("Button").AddComponent<engine::Image>(); });
    }

    // Returns the event types in stored order and checks along the way that there is a single
    // trigger behaviour. Without one, at(0) throws instead of reading past the end.
    std::vector<Type> Types() const {
        std::vector<Type> types;
        std::vector<engine::EventTrigger*> triggers;
        image->gameObject().GetComponents(triggers);
        EXPECT_EQ(triggers.size(), 1u) << "one behaviour per object";
        for (const auto& entry : triggers.at(0)->triggers) types.push_back(entry->eventID);
        return types;
    }
    // Invokes the matching callbacks directly, without the event system. A type that has no entry
    // does nothing.
    void Raise(Type type) {
        engine::PointerEventData data;
        for (const auto& entry : image->GetComponent<engine::EventTrigger>()->triggers)
            if (entry->eventID == type) entry->callback.Invoke(data);
    }

    engine::Image* image = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventTriggerUtilityTest, AddsOneEntryPerSetActionInPointerOrder) {
    auto note = [this](const char* what) { return [this, what] { log.emplace_back(what); }; };
    // The actions are enter, exit, down, up and click. The null exit action must not leave an
    // empty entry behind.
    EventTriggerUtility::AddEventTriggers(*image, note("enter"), nullptr, note("down"), note("up"), note("click"));
    EXPECT_EQ(Types(), (std::vector<Type>{Type::PointerEnter, Type::PointerDown, Type::PointerUp, Type::PointerClick}));
    // PointerExit is raised too and logs nothing, so four events leave three lines.
    for (Type t : {Type::PointerClick, Type::PointerExit, Type::PointerDown, Type::PointerEnter}) Raise(t);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "down", "enter"}));
}

TEST_F(EventTriggerUtilityTest, OnlyClickAddsExactlyOneClickEntry) {
    EventTriggerUtility::AddEventTriggers(*image, nullptr, nullptr, nullptr, nullptr, [this] { log.emplace_back("click"); });
    EXPECT_EQ(Types(), std::vector<Type>{Type::PointerClick});
}

TEST_F(EventTriggerUtilityTest, RepeatedCallsAppendToTheSameBehaviour) {
    EventTriggerUtility::AddEventTrigger(*image, [this] { log.emplace_back("press"); }, Type::PointerDown);
    EventTriggerUtility::AddEventTrigger(*image, [this] { log.emplace_back("again"); }, Type::PointerDown);
    EventTriggerUtility::AddEventTrigger(*image, [this] { log.emplace_back("release"); }, Type::PointerUp);
    EXPECT_EQ(Types(), (std::vector<Type>{Type::PointerDown, Type::PointerDown, Type::PointerUp}));
    engine::PointerEventData press;
    // Goes through the behaviour's own handler this time: both press entries run in the order they
    // were added, and the release entry stays silent.
    image->GetComponent<engine::EventTrigger>()->OnPointerDown(press);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "again"}));
}

}  // namespace
}  // namespace corvash
