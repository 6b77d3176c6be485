// A frame of an unchanged UI allocates nothing: text checks, layouts and canvas fitting.
#include <gtest/gtest.h>

#include "support/HeapCounterHooks.h"

#include <cstdlib>
#include <new>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine;

class UiSteadyFrame : public zx::test::EngineFixture {};

// Each row's text holds an x, which the digits-only font lacks, so 8 rows report 8 missing
// characters.
TEST_F(UiSteadyFrame, UnchangedTextsAndLayoutsDoNotAllocate) {
    Boot([](Scene&) {});
    Font font;
    font.glyphs = "0123456789";
    GameObject& root = activeScene().CreateGameObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& list = activeScene().CreateGameObject("List", &root.transform());
    list.AddComponent<RectTransform>();
    list.AddComponent<VerticalLayoutGroup>().spacing = 4;
    int missing = 0;
    auto token = Text::missingCharacter() += [&missing](char32_t, size_t, const std::string&, Font*, Text&) { ++missing; };
    for (int i = 0; i < 8; ++i) {
        GameObject& row = activeScene().CreateGameObject("Row", &list.transform());
        row.AddComponent<RectTransform>();
        auto& t = row.AddComponent<Text>();
        t.font = &font;
        t.text = "<b>x" + std::to_string(i) + "</b>";
    }
    // Two frames let the first layout and the first text check do their allocating before the
    // counter exists.
    Step(2);
    EXPECT_EQ(missing, 8);
    zx::test::HeapCounter heap;
    Step(60);
    // Counting ends before the assertions, so that nothing they do is charged to the frames.
    heap.Stop();
    EXPECT_EQ(heap.Count(), 0u);
    // Still 8 after 60 more frames: an unchanged text is not checked again.
    EXPECT_EQ(missing, 8);
    // The event is shared by all texts and the handler refers to a local of this test, so it has
    // to go before that local does.
    Text::missingCharacter() -= token;
}

TEST_F(UiSteadyFrame, AScrollViewDraggedAndGlidingDoesNotAllocate) {
    Boot([](Scene&) {});
    GameObject& view = activeScene().CreateGameObject("View");
    view.AddComponent<RectTransform>().sizeDelta = {400, 200};
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& column = activeScene().CreateGameObject("Content", &view.transform());
    auto& content = column.AddComponent<RectTransform>();
    // Far taller than the 200 view, so neither the 30 drags of 12 nor the glide reaches an edge,
    // where the velocity would drop to zero.
    content.sizeDelta = {400, 40000};
    scroll.content.reset(&content);
    PointerEventData drag;
    scroll.OnBeginDrag(drag);
    drag.delta = {0, 12};
    Step(2);
    zx::test::HeapCounter heap;
    for (int i = 0; i < 30; ++i) {
        scroll.OnDrag(drag);
        Step();
    }
    scroll.OnEndDrag(drag);
    Step(60);
    heap.Stop();
    EXPECT_EQ(heap.Count(), 0u);
    EXPECT_GT(scroll.velocity.y, 0.0f) << "still gliding";
}

}  // namespace
