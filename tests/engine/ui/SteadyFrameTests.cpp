// A frame of an unchanged UI allocates nothing: text checks, layouts and canvas fitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
thread_local bool gCountHeap = false;
thread_local std::size_t gHeapAllocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (gCountHeap) ++gHeapAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

class UiSteadyFrame : public zx::test::EngineFixture {};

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
    Step(2);
    EXPECT_EQ(missing, 8);
    gHeapAllocations = 0;
    gCountHeap = true;
    Step(60);
    gCountHeap = false;
    EXPECT_EQ(gHeapAllocations, 0u);
    EXPECT_EQ(missing, 8);
    Text::missingCharacter() -= token;
}

}  // namespace
