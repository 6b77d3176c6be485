/*
 * Checks rect geometry, pointer routing, layout groups, scrolling and single controls on a 540 x
 * 960 screen. Tests build their elements under a canvas whose scaler maps a 1080 x 1920 design to
 * that screen, so sizes and anchored positions are in design units while pointer and world
 * positions are in screen pixels, two units to a pixel. Input goes in through static EventSystem
 * calls, and Step runs the frames that bring layout, text checks and scroll velocity up to date.
 * The screen size and drag threshold outlive a test, so the fixtures put them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace {

using namespace engine;

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class UiTest : public zx::test::EngineFixture {
protected:
    // Also called by hand inside a test to start over: it resets the resolution, boots a new scene
    // and points canvas at the new canvas.
    void SetUp() override {
        Screen::SetResolution(540, 960);
        EventSystem::Reset();
        Boot([](Scene&) {});
        canvas = &MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        EngineFixture::TearDown();
    }

    // A canvas scaled for a 1080 x 1920 design: 0.5 on the 540 x 960 screen.
    Canvas& MakeCanvas(const std::string& name, int order) {
        GameObject& go = activeScene().CreateGameObject(name);
        go.AddComponent<RectTransform>();
        auto& c = go.AddComponent<Canvas>();
        c.sortingOrder = order;
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1080, 1920};
        return c;
    }
    // The default anchors and pivot are in the middle, so position is the offset of the element's
    // centre from its parent's centre, in design units.
    RectTransform& Element(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
        GameObject& go = activeScene().CreateGameObject(name, &parent.transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }
    Button& MakeButton(const std::string& name, Component& parent, Vector2 position, Vector2 size, int* clicks) {
        RectTransform& rt = Element(name, parent, position, size);
        rt.gameObject().AddComponent<Image>();
        auto& b = rt.gameObject().AddComponent<Button>();
        b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    static void Tap(Vector2 p) {
        EventSystem::PointerDown(p);
        EventSystem::PointerUp(p);
    }

    Canvas* canvas = nullptr;
};

TEST_F(UiTest, CornersUnderAScaledCanvas) {
    RectTransform& panel = Element("Panel", *canvas, {100, 0}, {200, 100});
    std::array<Vector3, 4> c;
    panel.GetWorldCorners(c);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);
    // The centre is at 270 + 100 * 0.5 = 320, 480, and half the size is 50 x 25 pixels. Corners
    // run from bottom left through top left and top right to bottom right, with y pointing up.
    ExpectNear(c[0], {270, 455});
    ExpectNear(c[1], {270, 505});
    ExpectNear(c[2], {370, 505});
    ExpectNear(c[3], {370, 455});

    // Stretched to the canvas, 80 design pixels smaller each way; with the pivot at the top the
    // top edge stays on the canvas's and the height is taken from the bottom.
    RectTransform& bar = Element("Bar", *canvas, {0, 0}, {-80, -80});
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    EXPECT_EQ(bar.rect().width, 1000.0f);
    EXPECT_EQ(bar.rect().height, 1840.0f);
    bar.GetWorldCorners(c);
    ExpectNear(c[0], {20, 40});
    ExpectNear(c[2], {520, 960});

    // At scale 1 the panel's centre is 540 + 100 = 640, 960 and its bottom left corner 640 - 100,
    // 960 - 50. No frame runs in between: the query itself picks up the new scale.
    Screen::SetResolution(1080, 1920);
    panel.GetWorldCorners(c);
    ExpectNear(c[0], {540, 910});
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& icon = Element("Icon", *canvas, {0, 0}, {50, 50});
    // Puts the transform in step with the layout values before it is moved. The Sync after the
    // move turns the new place back into an anchored position: 30 / 0.5 = 60 and 20 / 0.5 = 40.
    icon.Sync();
    icon.transform().set_position({300, 500, 0});  // 30, 20 screen pixels from the centre
    icon.Sync();
    ExpectNear(icon.anchoredPosition, {60, 40});
    icon.anchoredPosition = {-100, 0};
    ExpectNear(icon.WorldRect().center(), {220, 480});
}

// Rects are cached between queries; every input of one (its own layout values, its parent
// chain and the canvas scaling) gives a fresh rect at the next query.
TEST_F(UiTest, CachedRectFollowsEveryChangeOfItsInputs) {
    struct Built {
        RectTransform *panel, *child;
    };
    // Each case makes one change to the same starting tree and gives the child's rect after it.
    // The rect is relative to the child's pivot, in design units, so a centred pivot puts x at
    // minus half the width.
    struct Case {
        const char* name;
        std::function<void(Built&)> change;
        Rect expected;
    };
    // The canvas is 1080 x 1920, the panel 100 less each way, 980 x 1820, and the child half that
    // width plus 10, so 500 x 1820. With a panel size of -80 the child is 1000 / 2 + 10 = 510
    // wide. A 540 x 1920 screen keeps the scale of 0.5, taken from the width, so the canvas is
    // 3840 high and the child 3840 - 100 = 3740. Without the parent's rect the anchors span
    // nothing and only sizeDelta is left: 10 x 0.
    const Case cases[] = {
        {"child anchor max", [](Built& b) { b.child->anchorMax = {1, 1}; }, {-495, -910, 990, 1820}},
        {"child anchor min", [](Built& b) { b.child->anchorMin = {0.5f, 0}; }, {-5, -910, 10, 1820}},
        {"child size", [](Built& b) { b.child->sizeDelta = {20, -20}; }, {-255, -900, 510, 1800}},
        {"child pivot", [](Built& b) { b.child->pivot = {0, 1}; }, {0, -1820, 500, 1820}},
        {"parent size", [](Built& b) { b.panel->sizeDelta = {-80, -100}; }, {-255, -910, 510, 1820}},
        {"parent anchors", [](Built& b) { b.panel->anchorMax = {0.5f, 1}; }, {-115, -910, 230, 1820}},
        {"screen size", [](Built&) { Screen::SetResolution(540, 1920); }, {-250, -1870, 500, 3740}},
        {"canvas scaler",
         [this](Built&) { canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 1920}; },
         {-115, -430, 230, 860}},
        {"reparented to the canvas", [this](Built& b) { b.child->transform().SetParent(&canvas->transform(), false); },
         {-275, -960, 550, 1920}},
        {"parent moved under a smaller frame",
         [this](Built& b) {
             RectTransform& frame = Element("Frame", *canvas, {0, 0}, {400, 400});
             b.panel->transform().SetParent(&frame.transform(), false);
         },
         {-80, -150, 160, 300}},
        {"parent's rect removed", [](Built& b) { DestroyImmediate(*b.panel); }, {-5, 0, 10, 0}},
    };
    for (const auto& c : cases) {
        // A new tree for each case, since the one before changed the tree, the scaler or the
        // screen. The lambdas reach canvas through this and so act on the one just made.
        SetUp();
        Built b{};
        b.panel = &Element("Panel", *canvas, {0, 0}, {-100, -100});
        b.panel->anchorMin = {0, 0};
        b.panel->anchorMax = {1, 1};
        b.child = &Element("Child", *b.panel, {0, 0}, {10, 0});
        b.child->anchorMin = {0, 0};
        b.child->anchorMax = {0.5f, 1};
        // Besides checking the start, this query fills the cache; without it, a change that fails
        // to refresh the rect would go unnoticed.
        ASSERT_EQ(b.child->rect(), Rect(-250, -910, 500, 1820)) << c.name;
        c.change(b);
        const Rect r = b.child->rect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.name;
    }

    // Moving the parent's transform moves the child's world rect (half a unit per pixel here).
    RectTransform& panel = Element("Moved", *canvas, {0, 0}, {200, 200});
    RectTransform& child = Element("Inner", panel, {0, 0}, {50, 50});
    ExpectNear(child.WorldRect().center(), {270, 480});
    // 40 units to the right are 20 pixels, so the child's centre goes from 270 to 290 though
    // nothing on the child itself was set.
    panel.transform().set_localPosition({40, 0, 0});
    ExpectNear(child.WorldRect().center(), {290, 480});
}

TEST_F(UiTest, PressOnAButtonsRectangleClicksIt) {
    int clicks = 0;
    Button& b = MakeButton("Play", *canvas, {0, -400}, {300, 120}, &clicks);  // screen x 195..345, y 250..310
    Tap({270, 280});
    EXPECT_EQ(clicks, 1);
    Tap({270, 320});  // above it
    Tap({190, 280});  // left of it
    EXPECT_EQ(clicks, 1);

    EventSystem::PointerDown({270, 280});  // released elsewhere: no click
    EventSystem::PointerUp({10, 10});
    EXPECT_EQ(clicks, 1);

    // Each way of blocking the click is undone before the next is tried, so that each is tested
    // alone.
    b.interactable = false;
    Tap({270, 280});
    EXPECT_EQ(clicks, 1);
    b.interactable = true;
    // The group sits on the canvas, above the button, and switches off the controls below it
    // without touching the button's own flag.
    auto& group = canvas->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap({270, 280});
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    canvas->set_enabled(false);
    Tap({270, 280});
    EXPECT_EQ(clicks, 1);
    canvas->set_enabled(true);
    b.onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, TheTopmostTargetTakesThePress) {
    int under = 0, over = 0;
    MakeButton("Under", *canvas, {0, 0}, {400, 400}, &under);
    Canvas& popup = MakeCanvas("Popup", 5);
    Button& cover = MakeButton("Cover", popup, {0, 0}, {200, 200}, &over);
    Tap({270, 480});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A group that does not block raycasts lets the press through to the canvas below.
    cover.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap({270, 480});
    EXPECT_EQ(under, 1);

    // Within one canvas, a later sibling is above an earlier one; a non-target graphic is skipped.
    int second = 0;
    // The cover still lets presses through, so this one is decided inside the first canvas.
    MakeButton("Second", *canvas, {0, 0}, {100, 100}, &second);
    Tap({270, 480});
    EXPECT_EQ(second, 1);
    RectTransform& label = Element("Label", *canvas, {0, 0}, {100, 100});
    label.gameObject().AddComponent<Text>().raycastTarget = false;
    Tap({270, 480});
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiTest, EventTriggerGetsDownUpAndDrag) {
    RectTransform& pad = Element("Pad", *canvas, {0, 0}, {400, 400});
    pad.gameObject().AddComponent<Image>();
    auto& trigger = pad.gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick,
                      EventTriggerType::BeginDrag, EventTriggerType::EndDrag})
        trigger.Add(type).callback.AddListener(
            [&seen, type](PointerEventData&) { seen.push_back(std::to_string(static_cast<int>(type))); });
    EventSystem::PointerDown({270, 480});
    // 30 pixels pass the drag threshold and begin a drag. PointerUp (3) is then reported before
    // EndDrag (14); PointerClick is listened for only to show that it does not come.
    EventSystem::PointerMove({300, 480});
    EventSystem::PointerUp({300, 480});
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "13", "3", "14"}));  // a drag is not a click
}

TEST_F(UiTest, LayoutRebuildPositionsChildren) {
    RectTransform& row = Element("Row", *canvas, {0, 0}, {600, 100});
    auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.padding = {10, 10, 5, 5};
    h.spacing = 20;
    h.childForceExpandWidth = false;
    h.childForceExpandHeight = false;
    h.childAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = Element("A", row, {0, 0}, {100, 50});
    RectTransform& b = Element("B", row, {0, 0}, {140, 90});
    // An inactive child takes neither width nor spacing; counted, it would add 100 + 20 to the 260
    // of the other two.
    Element("Hidden", row, {0, 0}, {100, 50}).gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 260 wide in 580 available, centred: from x = 10 + 160 in the row's top-left frame.
    ExpectNear(a.anchoredPosition, {170 + 50, -50});
    // B starts after A and the gap, at 170 + 100 + 20 = 290. Positions are those of the centres,
    // with y negative downwards: 5 of padding and half of the 90 left make 50.
    ExpectNear(b.anchoredPosition, {290 + 70, -50});

    RectTransform& grid = Element("Grid", *canvas, {0, 0}, {400, 400});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 20};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell", grid, {0, 0}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Columns are 100 + 10 and rows 80 + 20 apart, filled row by row. Cell 4 is in row 1, column
    // 1: x = 110 + 50 = 160 and y = -(100 + 40) = -140.
    ExpectNear(cells[0]->anchoredPosition, {50, -40});
    ExpectNear(cells[2]->anchoredPosition, {270, -40});
    ExpectNear(cells[4]->anchoredPosition, {160, -140});
    EXPECT_EQ(cells[4]->sizeDelta, Vector2(100, 80));
    // Screen position of cell 3: grid top-left (170, 580) + (0 .. 100, -100 .. -180) design px.
    ExpectNear(cells[3]->WorldRect().position(), {170, 580 - 90});
}

// After every frame the groups of an enabled canvas follow their children; a hidden screen is
// not laid out, and is laid out in the frame in which its canvas comes back.
TEST_F(UiTest, LayoutGroupsFollowTheirChildrenWhileTheirCanvasIsEnabled) {
    RectTransform& column = Element("Column", *canvas, {0, 0}, {200, 400});
    column.gameObject().AddComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
    RectTransform& a = Element("A", column, {0, 0}, {200, 50});
    RectTransform& b = Element("B", column, {0, 0}, {200, 50});
    Step(1);
    ExpectNear(b.anchoredPosition, {100, -75});
    a.gameObject().SetActive(false);
    canvas->set_enabled(false);
    Step(3);
    ExpectNear(b.anchoredPosition, {100, -75});
    canvas->set_enabled(true);
    Step(1);
    // With A out of the layout, B moves to the top of the column, its centre half of its own 50
    // below the edge.
    ExpectNear(b.anchoredPosition, {100, -25});
}

TEST_F(UiTest, ScrollRectNormalizedPosition) {
    RectTransform& view = Element("View", *canvas, {0, 0}, {400, 200});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", view, {0, 0}, {1200, 200});
    // With pivot and anchors at the left, anchoredPosition.x is 0 at the start and -(1200 - 400) =
    // -800 at the end, so half way is -400.
    content.pivot = {0, 0.5f};
    content.anchorMin = content.anchorMax = {0, 0.5f};
    scroll.content.reset(&content);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.0f, 1e-5f);
    Vector2 reported;
    scroll.onValueChanged.AddListener([&reported](Vector2 v) { reported = v; });
    scroll.set_horizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition.x, -400.0f, 1e-3f);
    EXPECT_NEAR(reported.x, 0.5f, 1e-5f);
    scroll.set_verticalNormalizedPosition(1.0f);  // content no taller than the view
    EXPECT_EQ(content.anchoredPosition.y, 0.0f);

    // A drag on an element inside the content scrolls it: 50 screen pixels are 100 design ones.
    RectTransform& card = Element("Card", content, {0, 0}, {100, 100});
    // The graphic makes the card the target of the press; the card has no drag handler of its own,
    // so the drag is left to the scroll rect above it.
    card.gameObject().AddComponent<Image>();
    EventSystem::PointerDown({270, 480});
    EventSystem::PointerMove({260, 480});
    EventSystem::PointerMove({220, 470});
    EventSystem::PointerUp({220, 470});
    EXPECT_NEAR(content.anchoredPosition.x, -500.0f, 1e-3f);
    EXPECT_EQ(content.anchoredPosition.y, 0.0f);  // clamped: no vertical room
    EventSystem::PointerDown({220, 480});  // the card moved with the content, under the pointer
    // 300 pixels are 600 units, which would take the content to -500 + 600 = 100; it is held at 0.
    EventSystem::PointerMove({520, 480});  // far past the start
    EventSystem::PointerUp({520, 480});
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.0f, 1e-5f);
}

// A 400 x 200 view over a 400 x 4000 column whose top starts at the view's top.
struct VerticalScroll {
    ScrollRect* scroll;
    RectTransform* content;
};

class ScrollVelocityTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EventSystem::set_pixelDragThreshold(0);  // the drag starts with the first move
    }
    void TearDown() override {
        EventSystem::set_pixelDragThreshold(threshold_);
        UiTest::TearDown();
    }
    VerticalScroll MakeColumn() {
        RectTransform& view = Element("View", *canvas, {0, 0}, {400, 200});
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.horizontal = false;
        RectTransform& content = Element("Content", view, {0, 0}, {400, 4000});
        // Held by its top edge, the content has y = 0 at the top and a growing y as it scrolls
        // down, up to 4000 - 200 = 3800.
        content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1.0f};
        content.gameObject().AddComponent<Image>();
        scroll.content.reset(&content);
        Step();
        return {&scroll, &content};
    }
    // Drags upwards by `pixels` screen pixels per 1/60 s frame (2 x that in the canvas's units),
    // returning the vertical velocity after each frame; the finger stays down.
    std::vector<float> DragUp(const VerticalScroll& s, int frames, float pixels) {
        std::vector<float> seen;
        EventSystem::PointerDown({270, 480});
        float y = 480;
        for (int i = 0; i < frames; ++i) {
            y += pixels;
            // Moved before the frame runs, so that Step works this movement into the velocity read
            // after it. In 30 frames of 5 pixels the pointer gets to y 630, above the view's top
            // at 530, and the drag still goes on.
            EventSystem::PointerMove({270, y});
            Step();
            seen.push_back(s.scroll->velocity.y);
        }
        lastY_ = y;
        return seen;
    }
    // Lifts at the last point of DragUp, so that the release adds no movement; it needs a DragUp
    // before it.
    void Release() { EventSystem::PointerUp({270, lastY_}); }

    float lastY_ = 0;
    // Read when the fixture is constructed, before SetUp sets the threshold to 0, so that TearDown
    // can put the old value back.
    const float threshold_ = EventSystem::pixelDragThreshold();
};

TEST_F(ScrollVelocityTest, RisesDuringADragAndDecaysAfterTheRelease) {
    const VerticalScroll s = MakeColumn();
    EXPECT_EQ(s.scroll->velocity, Vector2::zero());
    const std::vector<float> during = DragUp(s, 30, 5);  // 10 units a frame: 600 units/s
    // The velocity is smoothed: it nears 600 frame by frame instead of jumping there.
    for (std::size_t i = 1; i < during.size(); ++i) EXPECT_GT(during[i], during[i - 1]) << "frame " << i;
    EXPECT_GT(during.front(), 0.0f);
    EXPECT_NEAR(during.back(), 600.0f, 15.0f);
    EXPECT_EQ(s.scroll->velocity.x, 0.0f);

    Release();
    const float released = s.scroll->velocity.y;
    float y = s.content->anchoredPosition.y;
    Step();
    // One second keeps 0.135 of the speed; the content glides on by the speed of the frame.
    const float keep = std::pow(0.135f, 1.0f / 60.0f);
    EXPECT_NEAR(s.scroll->velocity.y, released * keep, 0.01f);
    EXPECT_NEAR(s.content->anchoredPosition.y - y, released * keep / 60.0f, 1e-3f);
    float previous = s.scroll->velocity.y;
    y = s.content->anchoredPosition.y;
    Step(59);
    EXPECT_NEAR(s.scroll->velocity.y, previous * std::pow(keep, 59.0f), 0.5f);
    EXPECT_GT(s.content->anchoredPosition.y, y);
    // Five seconds after the release 600 * 0.135 ^ 5 is about 0.03, well below the limit of 1, so
    // an exact zero is due by now.
    Step(240);
    EXPECT_EQ(s.scroll->velocity, Vector2::zero()) << "below 1 unit a second it stops";
    y = s.content->anchoredPosition.y;
    Step(5);
    EXPECT_EQ(s.content->anchoredPosition.y, y);
    // The content is not at the bottom, so the decay stopped it and not the edge.
    EXPECT_GT(s.scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollVelocityTest, StopsAtTheEdgeAndWithoutInertiaAtTheRelease) {
    {
        const VerticalScroll s = MakeColumn();
        s.scroll->set_verticalNormalizedPosition(0.02f);  // 76 units above the bottom edge
        // 10 frames of 10 units make 100, more than the 76 left, so the content meets the edge
        // while still being dragged.
        DragUp(s, 10, 5);
        Release();
        Step(30);
        EXPECT_EQ(s.scroll->velocity, Vector2::zero());
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
        // Destroy waits for the end of the frame, so the Step after it is needed to clear this
        // view before the next one is made.
        Destroy(s.scroll->gameObject());
        Step();
    }
    {
        const VerticalScroll s = MakeColumn();
        s.scroll->inertia = false;
        DragUp(s, 10, 5);
        EXPECT_EQ(s.scroll->velocity, Vector2::zero()) << "nothing to carry on with";
        Release();
        const float y = s.content->anchoredPosition.y;
        Step(10);
        EXPECT_EQ(s.content->anchoredPosition.y, y);
    }
    {
        // Switching the view off mid-glide drops the speed.
        const VerticalScroll s = MakeColumn();
        // The view of the block above still exists, but this one is a later sibling and so takes
        // the press.
        DragUp(s, 10, 5);
        Release();
        s.scroll->gameObject().SetActive(false);
        EXPECT_EQ(s.scroll->velocity, Vector2::zero());
        EXPECT_FALSE(s.scroll->dragging());
    }
}

TEST_F(UiTest, TextKeepsMarkupAndReportsGlyphsTheFontLacks) {
    Font font;
    font.glyphs = "0123456789,.$";
    RectTransform& rt = Element("Price", *canvas, {0, 0}, {200, 50});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.font = &font;
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // last byte would run on into the 1.
    text.text = "<b>\xE2\x82\xAC" "1,99</b>";
    EXPECT_EQ(text.GetParsedText(), "\xE2\x82\xAC" "1,99");

    std::vector<std::pair<char32_t, size_t>> missing;
    auto token = Text::missingCharacter() += [&](char32_t c, size_t at, const std::string&, Font*, Text& t) {
        missing.emplace_back(c, at);
        // Rewrites the text from inside its own check. The new text is checked in the next frame;
        // setting the same string again there is no change, so the third frame reports nothing.
        t.text = "1,99 EUR";
    };
    Step();
    // The position counts in the raw text with its markup: the euro sign comes after the three
    // characters of the opening tag.
    EXPECT_EQ(missing, (std::vector<std::pair<char32_t, size_t>>{{U'\u20AC', 3}}));
    missing.clear();
    Step();  // rebuilt with the rewritten text: E, U and R are missing, the space is not
    EXPECT_EQ(missing.size(), 3u);
    missing.clear();
    Step();
    EXPECT_TRUE(missing.empty());
    Text::missingCharacter() -= token;
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesAndImageFillIsClamped) {
    auto& outer = canvas->gameObject().AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    RectTransform& rt = Element("Fade", *canvas, {0, 0}, {10, 10});
    auto& inner = rt.gameObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    auto& image = rt.gameObject().AddComponent<Image>();
    image.color.a = 0.8f;
    // 0.8 * 0.5 * 0.5 = 0.2; once the parent groups are ignored the outer 0.5 drops out and 0.4 is
    // left.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.2f);
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.4f);
    image.fillAmount = 1.5f;
    EXPECT_EQ(image.shownFillAmount(), 1.0f);
}

TEST_F(UiTest, SliderClampsAndNotifiesOnChange) {
    RectTransform& rt = Element("Volume", *canvas, {0, 0}, {10, 10});
    auto& slider = rt.gameObject().AddComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });
    slider.set_value(0.25f);
    slider.set_value(0.25f);
    slider.set_value(3.0f);
    slider.SetValueWithoutNotify(0.5f);
    // Two of the four calls report: the repeated 0.25 is no change, 3.0 is clamped to 1.0 before
    // it is reported, and the last call is silent.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(slider.value(), 0.5f);
}

TEST_F(UiTest, InputFieldTakesTypingAndSubmitOnlyWhileFocusedAndInteractable) {
    RectTransform& rt = Element("Phrase", *canvas, {0, -400}, {300, 120});  // screen x 195..345, y 250..310
    rt.gameObject().AddComponent<Image>();
    auto& field = rt.gameObject().AddComponent<InputField>();
    field.characterLimit = 5;
    std::vector<std::string> changes, submits;
    field.onValueChanged.AddListener([&changes](const std::string& t) { changes.push_back(t); });
    field.onSubmit.AddListener([&submits](const std::string& t) { submits.push_back(t); });

    field.Type("lost");
    field.Submit();
    EXPECT_TRUE(changes.empty() && submits.empty()) << "nothing reaches a field without focus";

    Tap({270, 280});
    ASSERT_TRUE(field.isFocused());
    field.Type("ab");
    // "é" is two bytes: the limit of 5 bytes cuts before it rather than through it.
    field.Type("cd\xC3\xA9");
    EXPECT_EQ(field.text(), "abcd");
    field.Submit();
    // Each Type call that altered the text reports once, with the whole text and not only the
    // typed part.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcd"}));
    EXPECT_EQ(submits, (std::vector<std::string>{"abcd"}));

    field.interactable = false;
    field.Submit();
    // Set back before the deactivation, so that the next Submit is refused for the lost focus
    // alone. The size check after it covers both refused calls.
    field.interactable = true;
    rt.gameObject().SetActive(false);
    rt.gameObject().SetActive(true);
    EXPECT_FALSE(field.isFocused()) << "deactivating drops the focus";
    field.Submit();
    EXPECT_EQ(submits.size(), 1u);
    field.SetTextWithoutNotify("zz");
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(field.text(), "zz");
}

}  // namespace

