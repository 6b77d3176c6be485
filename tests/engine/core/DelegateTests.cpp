/*
 * Pins down how delegates attach, remove, raise, move and release their handlers. Handlers run in
 * the order they were added, and a query returns the last one's result. A handler is removed
 * either by the token that += returned or by an equal binding of method and object. A raise works
 * on the handlers present when it began, so changes made from inside a handler show in the next
 * raise or in a nested one. Handlers with large captures are kept on the heap, and shared pointers
 * and allocation counts show when they are created and freed.
 */
#include <gtest/gtest.h>

#include "support/HeapCounterHooks.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {
namespace {

using zx::test::HeapCounter;

using Log = std::vector<std::string>;

// Writes "name.methodValue" to a shared log, for example "a.A1", so that one comparison shows who
// was called, in what order and with which argument.
struct Listener {
    Log* log;
    std::string name;
    Event<int>* owner = nullptr;

    void OnA(int x) { Note("A", x); }
    void OnB(int x) { Note("B", x); }
    // Builds its own binding afresh instead of keeping a token, which works because bindings
    // compare by method and object. The owner must be set before this handler is raised.
    void OnRemoveSelf(int x) {
        Note("R", x);
        *owner -= Bind<&Listener::OnRemoveSelf>(this);
    }
    int Value(int x) const { return x * 10; }
    void Note(const char* what, int x) { log->push_back(name + "." + what + std::to_string(x)); }
};

// A plain function has no captures, so the log reaches it through this global; a test sets it
// before raising.
Log* gFreeLog = nullptr;
void FreeOnA(int x) { gFreeLog->push_back("free" + std::to_string(x)); }

// The std::string capture keeps this handler out of the inline storage.
auto BoxedNote(Log& log, std::string tag) {
    return [&log, tag = std::move(tag)](int x) { log.push_back(tag + std::to_string(x)); };
}

// Size limits for types that are meant to be held as members in large numbers of objects; adding a
// field to the delegate can break them.
static_assert(sizeof(Event<int>) <= 32);
static_assert(sizeof(Delegate<std::string(const std::string&, int)>) <= 32);
// Delegates can be moved but not copied, so a handler has one owner. The moves may not throw,
// which lets containers move them when they grow.
static_assert(!std::is_copy_constructible_v<Event<int>> && !std::is_copy_assignable_v<Event<int>>);
static_assert(std::is_nothrow_move_constructible_v<Event<int>> &&
              std::is_nothrow_move_assignable_v<Event<int>>);

TEST(Delegate, AssignmentReplacesAllHandlers) {
    Log log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> d;
    d += Bind<&Listener::OnA>(&a);
    d += BoxedNote(log, "boxed");
    // Plain assignment drops both handlers attached so far, the boxed one included.
    d = Bind<&Listener::OnB>(&b);
    d(1);
    EXPECT_EQ((Log{"b.B1"}), log);

    d = BoxedNote(log, "boxed");
    // A small handler replaces a boxed one here, the change of storage kind in the direction
    // opposite to the line before.
    d = [&log](int x) { log.push_back("small" + std::to_string(x)); };
    d(2);
    EXPECT_EQ((Log{"b.B1", "small2"}), log);

    d = nullptr;
    EXPECT_FALSE(d);
    // Raising an empty delegate does nothing, so callers need no check beforehand.
    d(3);
    EXPECT_EQ(2u, log.size());
}

// Mixes bound methods, a free function and lambdas of both storage kinds, as the order must not
// depend on how a handler is stored.
TEST(Delegate, AppendedHandlersOfEveryKindRunInOrder) {
    Log log;
    gFreeLog = &log;
    Listener a{&log, "a"};
    Event<int> d;
    d += Bind<&Listener::OnA>(&a);
    d += &FreeOnA;
    d += [&log](int x) { log.push_back("small" + std::to_string(x)); };
    d += BoxedNote(log, "boxed");
    d += Bind<&Listener::OnB>(&a);
    d(7);
    EXPECT_EQ((Log{"a.A7", "free7", "small7", "boxed7", "a.B7"}), log);
}

TEST(Delegate, StatefulHandlerKeepsItsStateAcrossRaises) {
    Delegate<int()> counter;
    // The counter lives inside the stored lambda. If a raise called a copy, each call would return
    // 1.
    counter += [n = 0]() mutable { return ++n; };
    EXPECT_EQ(1, counter());
    EXPECT_EQ(2, counter());
    EXPECT_EQ(3, counter.Invoke());
}

TEST(Delegate, RemovalDetachesExactlyOneHandler) {
    using Tokens = std::array<DelegateToken, 5>;
    // Each case changes the same five handlers in one way and lists what a raise then logs. The
    // lambdas have no captures, so they convert to the plain function pointer in the struct.
    struct Case {
        const char* name;
        void (*remove)(Event<int>&, const Tokens&, Listener& a, Listener& b);
        Log expected;
    };
    const Log all{"a.A1", "a.B1", "a.A1", "b.A1", "z1"};
    const Case cases[] = {
        {"token", [](auto& d, auto& t, auto&, auto&) { d -= t[0]; }, {"a.B1", "a.A1", "b.A1", "z1"}},
        {"same token twice",
         [](auto& d, auto& t, auto&, auto&) {
             d -= t[0];
             // The token is spent after its first use. The second removal must not fall on the
             // equal binding of the same method further along.
             d -= t[0];
         },
         {"a.B1", "a.A1", "b.A1", "z1"}},
        {"token of a lambda", [](auto& d, auto& t, auto&, auto&) { d -= t[4]; },
         {"a.A1", "a.B1", "a.A1", "b.A1"}},
        {"token of another delegate",
         [](auto& d, auto&, auto&, auto&) {
             Event<int> other;
             // Assignment operators group from the right: the lambda is attached to the other
             // delegate first, and the token that yields is then offered to this one, which must
             // not recognise it.
             d -= other += [](int) {};
         },
         all},
        {"binding bound twice removes the later one",
         [](auto& d, auto&, auto& a, auto&) { d -= Bind<&Listener::OnA>(&a); },
         {"a.A1", "a.B1", "b.A1", "z1"}},
        {"binding removed twice",
         [](auto& d, auto&, auto& a, auto&) {
             d -= Bind<&Listener::OnA>(&a);
             // Each removal takes one binding, starting from the latest, so two of them are needed
             // to detach both copies of a.A.
             d -= Bind<&Listener::OnA>(&a);
         },
         {"a.B1", "b.A1", "z1"}},
        {"method bound only on another object",
         [](auto& d, auto&, auto&, auto& b) { d -= Bind<&Listener::OnB>(&b); }, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Listener a{&log, "a"}, b{&log, "b"};
        Event<int> d;
        // A braced list is evaluated from left to right, so handlers are attached in the written
        // order and the token index equals the position.
        const Tokens tokens{d += Bind<&Listener::OnA>(&a), d += Bind<&Listener::OnB>(&a),
                            d += Bind<&Listener::OnA>(&a), d += Bind<&Listener::OnA>(&b),
                            d += [&log](int x) { log.push_back("z" + std::to_string(x)); }};
        c.remove(d, tokens, a, b);
        d(1);
        EXPECT_EQ(c.expected, log);
    }
}

TEST(Delegate, RemovalOfASingleHandler) {
    Log log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> d;
    d = Bind<&Listener::OnA>(&a);
    // Same object with another method, then same method with another object: neither matches,
    // since both parts of a binding have to agree.
    d -= Bind<&Listener::OnB>(&a);
    d -= Bind<&Listener::OnA>(&b);
    EXPECT_TRUE(d);
    d -= Bind<&Listener::OnA>(&a);
    EXPECT_FALSE(d);

    const DelegateToken token = d += [&log](int) { log.push_back("small"); };
    d -= token;
    EXPECT_FALSE(d);

    const DelegateToken stale = d += [&log](int) { log.push_back("small"); };
    d = Bind<&Listener::OnA>(&a);
    // The token belongs to a handler that assignment has replaced. It must not remove the new one,
    // although that now stands alone in the same delegate.
    d -= stale;
    EXPECT_TRUE(d);
    d = nullptr;

    Delegate<int(int)> query;
    query += Bind<&Listener::Value>(&a);
    // Bound through a pointer to const this time; for a const method it is still the same binding.
    query -= Bind<&Listener::Value>(static_cast<const Listener*>(&a));
    EXPECT_FALSE(query);
    d(1);
    EXPECT_TRUE(log.empty());
}

// An unset query returns the default value of its result type: null, false, 0 or an empty string.
// An unset notification simply returns.
TEST(Delegate, UnsetDelegateIsTestableAndQueriesReturnDefaults) {
    Delegate<Listener*(int)> pointer;
    Delegate<bool()> flag;
    Delegate<int(int)> number;
    Delegate<std::string(const std::string&)> text;
    Event<> notification;
    EXPECT_FALSE(pointer);
    EXPECT_FALSE(flag.IsSet());
    EXPECT_FALSE(text.IsSet());
    EXPECT_EQ(nullptr, pointer(1));
    EXPECT_FALSE(flag());
    EXPECT_EQ(0, number(5));
    EXPECT_EQ("", text("ignored"));
    notification();

    text = [](const std::string& s) { return s + "!"; };
    EXPECT_TRUE(text);
    EXPECT_EQ("hi!", text("hi"));
    text = nullptr;
    EXPECT_FALSE(text);
    EXPECT_EQ("", text("hi"));
}

TEST(Delegate, QueryReturnsTheLastHandlersResult) {
    Log log;
    const Listener a{&log, "a"};
    Delegate<int(int)> query;
    query += Bind<&Listener::Value>(&a);
    EXPECT_EQ(30, query(3));
    // The initializer takes the token that += yields. With x + 1 last the query gives 4, and once
    // it is removed the earlier handler's 3 * 10 counts again.
    const DelegateToken last = query += [](int x) { return x + 1; };
    EXPECT_EQ(4, query(3));
    query -= last;
    EXPECT_EQ(30, query(3));

    Delegate<std::string(const std::string&)> name;
    name += [](const std::string& s) { return s + "1"; };
    // The 40-character capture makes this a large handler. Both handlers get the original "x", so
    // the result is "x2" and not "x12".
    name += [pad = std::string(40, '-')](const std::string& s) { return s + "2"; };
    EXPECT_EQ("x2", name("x"));
}

TEST(DelegateRaise, ListenerRemovingItselfIsCalledOnceThenNever) {
    // Runs once as the sole handler and once between two others, because removal leaves an empty
    // delegate in one case and a gap in the list in the other.
    for (bool withNeighbours : {false, true}) {
        SCOPED_TRACE(withNeighbours ? "among others" : "alone");
        Log log;
        Event<int> d;
        Listener a{&log, "a"}, self{&log, "s", &d};
        if (withNeighbours) d += Bind<&Listener::OnA>(&a);
        d += Bind<&Listener::OnRemoveSelf>(&self);
        if (withNeighbours) d += BoxedNote(log, "boxed");
        d(1);
        d(2);
        const Log expected = withNeighbours ? Log{"a.A1", "s.R1", "boxed1", "a.A2", "boxed2"}
                                            : Log{"s.R1"};
        EXPECT_EQ(expected, log);
        EXPECT_EQ(withNeighbours, d.IsSet());
    }
}

TEST(DelegateRaise, BoxedListenerRemovingItselfKeepsItsStateUntilItReturns) {
    Log log;
    Event<int> d;
    // Declared first and captured by reference, as its value is known only after += has returned.
    DelegateToken token{};
    token = d += [&d, &token, &log, tag = std::string(48, 'q')](int) {
        // Removes the running handler and then adds another that could take over its place. The
        // captured tag is read after both, so its memory must last until the call returns.
        d -= token;
        d += [](int) {};
        log.push_back(tag);
    };
    d(1);
    d(2);
    EXPECT_EQ((Log{std::string(48, 'q')}), log);
}

TEST(DelegateRaise, InlineListenerReplacingItselfKeepsItsCaptures) {
    struct Context {
        Event<int> d;
        Log log;
    } ctx;
    ctx.d = [c = &ctx, tag = 1](int) {
        // Overwrites the delegate while its sole handler is still running. The next line reads tag
        // from the running lambda and must still see 1.
        c->d = [c, tag = 2](int) { c->log.push_back("replacement" + std::to_string(tag)); };
        c->log.push_back("original" + std::to_string(tag));
    };
    ctx.d(0);
    ctx.d(0);
    EXPECT_EQ((Log{"original1", "replacement2"}), ctx.log);
}

TEST(DelegateRaise, ListenerAddedDuringRaiseWaitsForTheNext) {
    // Six handlers added from a delegate holding one or three also outgrow its storage mid-raise.
    for (int initial : {1, 3}) {
        SCOPED_TRACE(initial);
        struct Context {
            Event<int> d;
            Log log;
            Listener a{&log, "a"};
            bool added = false;
        } ctx;
        ctx.d += [c = &ctx](int x) {
            c->log.push_back("adder" + std::to_string(x));
            // exchange returns the old value, so the six handlers are added in the first raise and
            // not again in the second.
            if (std::exchange(c->added, true)) return;
            for (int i = 0; i < 6; ++i) c->d += Bind<&Listener::OnB>(&c->a);
        };
        for (int i = 1; i < initial; ++i) ctx.d += Bind<&Listener::OnA>(&ctx.a);
        ctx.d(1);
        Log expected{"adder1"};
        // Of the handlers present at the start, those after the adder number initial - 1: none
        // when it is alone, two when there are three.
        expected.insert(expected.end(), initial - 1, "a.A1");
        EXPECT_EQ(expected, ctx.log);

        ctx.log.clear();
        ctx.d(2);
        expected = Log{"adder2"};
        expected.insert(expected.end(), initial - 1, "a.A2");
        expected.insert(expected.end(), 6, "a.B2");
        EXPECT_EQ(expected, ctx.log);
    }
}

// The handlers of a raise are fixed when it starts, so a handler detached by an earlier one is
// still called in that raise and no longer after it.
TEST(DelegateRaise, HandlerDetachedBeforeItsTurnIsStillCalledInThatRaise) {
    struct Case {
        const char* name;
        // Detaches the second handler, directly or by replacing the whole content, while the first
        // one is still running.
        void (*detach)(Event<int>&, DelegateToken second, Log&);
        Log nextRaise;
    };
    const Case cases[] = {
        {"by token", [](auto& d, auto second, auto&) { d -= second; }, {"first2", "third2"}},
        {"by clearing", [](auto& d, auto, auto&) { d = nullptr; }, {}},
        {"by reassigning",
         [](auto& d, auto, auto& log) {
             d = [&log](int x) { log.push_back("replacement" + std::to_string(x)); };
         },
         {"replacement2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Event<int> d;
        DelegateToken second{};
        bool detached = false;
        // Refers to the second token, which is filled in by the later +=; this works because the
        // lambda first runs in the raise after that.
        d += [&](int x) {
            log.push_back("first" + std::to_string(x));
            if (!std::exchange(detached, true)) c.detach(d, second, log);
        };
        second = d += BoxedNote(log, "second");
        d += [&log](int x) { log.push_back("third" + std::to_string(x)); };
        d(1);
        EXPECT_EQ((Log{"first1", "second1", "third1"}), log);
        log.clear();
        // The expected log now depends on the case: both neighbours after removal by token,
        // nothing after clearing, and just the new handler after reassigning.
        d(2);
        EXPECT_EQ(c.nextRaise, log);
    }
}

TEST(DelegateRaise, NestedRaiseSeesChangesMadeBeforeItStarted) {
    Log log;
    Listener b{&log, "b"}, c{&log, "c"}, n{&log, "n"};
    Event<int> d;
    bool done = false;
    d += [&](int depth) {
        log.push_back("first" + std::to_string(depth));
        // Stops the nested raise from nesting again, and leaves the second outer raise without
        // further changes.
        if (depth > 1 || std::exchange(done, true)) return;
        d -= Bind<&Listener::OnA>(&c);
        d += Bind<&Listener::OnA>(&n);
        d(2);
    };
    d += Bind<&Listener::OnA>(&b);
    d += Bind<&Listener::OnA>(&c);
    d(1);
    // The outer raise started with first, b and c. The nested one runs after c was removed and n
    // was added, so it calls b and n, and then the outer raise finishes with b and c as it began.
    EXPECT_EQ((Log{"first1", "first2", "b.A2", "n.A2", "b.A1", "c.A1"}), log);
    log.clear();
    d(1);
    EXPECT_EQ((Log{"first1", "b.A1", "n.A1"}), log);
}

TEST(DelegateRaise, RecursiveQueryOnASingleHandler) {
    Delegate<int(int)> factorial;
    // The handler raises its own delegate through the reference, so one handler is active several
    // levels deep: 5 * 4 * 3 * 2 * 1 = 120.
    factorial = [&factorial](int n) { return n <= 1 ? 1 : n * factorial(n - 1); };
    EXPECT_EQ(120, factorial(5));
}

TEST(DelegateRaise, ThrowingHandlerPropagatesAndTheDelegateStaysUsable) {
    Log log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> d;
    d += Bind<&Listener::OnA>(&a);
    const DelegateToken thrower = d += [](int) { throw std::runtime_error("handler failed"); };
    d += Bind<&Listener::OnA>(&b);
    // The exception leaves through the raise, so the handler behind the thrower is skipped this
    // time and called again after the thrower is removed.
    EXPECT_THROW(d(1), std::runtime_error);
    EXPECT_EQ((Log{"a.A1"}), log);

    d -= thrower;
    d(2);
    EXPECT_EQ((Log{"a.A1", "a.A2", "b.A2"}), log);
}

TEST(DelegateRaise, ChangesMadeBeforeAThrowAreSettledWhenItUnwinds) {
    Log log;
    Listener a{&log, "a"};
    // Counts owners: two while the handler holds its copy, one again when the handler has been
    // destroyed.
    auto tracker = std::make_shared<int>(0);
    Event<int> d;
    DelegateToken token{};
    token = d += [&d, &token, &a, tracker](int) {
        d -= token;
        d += Bind<&Listener::OnB>(&a);
        // Thrown after both changes, so the raise has a removal and an addition pending while it
        // unwinds. Neither may be lost.
        throw std::runtime_error("handler failed");
    };
    d += Bind<&Listener::OnA>(&a);
    EXPECT_THROW(d(1), std::runtime_error);
    EXPECT_EQ(1, tracker.use_count()) << "the detached handler is released once the raise unwinds";
    d(2);
    EXPECT_EQ((Log{"a.A2", "a.B2"}), log);
}

TEST(DelegateRaise, EveryListenerRemovingItselfLeavesAnEmptyDelegate) {
    Log log;
    Event<int> d;
    Listener x{&log, "x", &d}, y{&log, "y", &d};
    d += Bind<&Listener::OnRemoveSelf>(&x);
    d += Bind<&Listener::OnRemoveSelf>(&y);
    DelegateToken token{};
    bool setDuringLast = true;
    token = d += [&](int) {
        d -= token;
        // Read while the raise is still going on: with the last handler detached, the delegate
        // already reports itself as unset, although this handler has yet to return.
        setDuringLast = d.IsSet();
    };
    d(1);
    EXPECT_EQ((Log{"x.R1", "y.R1"}), log);
    EXPECT_FALSE(setDuringLast);
    EXPECT_FALSE(d);
    d(2);
    EXPECT_EQ(2u, log.size());
}

TEST(Delegate, RaisingDoesNotAllocate) {
    Log log;
    // Room is reserved beforehand, so that logging inside the measured block does not make the
    // vector grow. The strings it logs are a few characters long and need no heap memory in the
    // usual library implementations.
    log.reserve(16);
    Listener a{&log, "a"};
    Event<int> empty, member, small, multicast;
    Delegate<int(int)> query;
    member = Bind<&Listener::OnA>(&a);
    small = [&log](int) { log.emplace_back(); };
    query = Bind<&Listener::Value>(&a);
    multicast += Bind<&Listener::OnA>(&a);
    multicast += Bind<&Listener::OnB>(&a);
    multicast += [&log](int) { log.emplace_back(); };
    multicast += BoxedNote(log, "");
    // Clearing keeps the reserved capacity.
    log.clear();

    int result = 0;
    {
        HeapCounter heap;
        empty(1);
        member(1);
        small(1);
        result = query(1);
        multicast(1);
        EXPECT_EQ(0u, heap.Count());
    }
    EXPECT_EQ(10, result);
    // One entry each from member and small and four from multicast; the empty delegate and the
    // query log nothing.
    EXPECT_EQ(6u, log.size());
}

TEST(Delegate, AttachingASmallHandlerToAnEmptyDelegateDoesNotAllocate) {
    Log log;
    Listener a{&log, "a"};
    Event<int> member, small;
    {
        HeapCounter heap;
        member = Bind<&Listener::OnA>(&a);
        // Attaches with += where the line before assigns, as both ways have to store a first small
        // handler in place.
        small += [&log](int) { log.clear(); };
        EXPECT_EQ(0u, heap.Count());
        ::operator delete(::operator new(8));
        // The operators are called directly because a new expression that is deleted at once may
        // be optimized away, which would leave the counter at zero.
        EXPECT_EQ(1u, heap.Count()) << "the counter itself must see allocations";
    }
    EXPECT_TRUE(member && small);
}

TEST(Delegate, MoveTransfersHandlersAndTokens) {
    Log log;
    Listener a{&log, "a"}, self{&log, "s"};
    Event<int> source;
    source += Bind<&Listener::OnA>(&a);
    const DelegateToken boxed = source += BoxedNote(log, "boxed");
    source += Bind<&Listener::OnRemoveSelf>(&self);

    Event<int> target = std::move(source);
    // Set after the move, as the self-removing handler has to find itself in the delegate that now
    // holds it.
    self.owner = &target;
    EXPECT_FALSE(source);
    // A moved-from delegate is empty and may still be raised; it is used again below.
    source(0);
    EXPECT_TRUE(log.empty());

    target(1);
    // The token was issued by source but follows its handler to target.
    target -= boxed;
    target(2);
    EXPECT_EQ((Log{"a.A1", "boxed1", "s.R1", "a.A2"}), log);

    source += Bind<&Listener::OnB>(&a);
    // Move assignment throws away what target still held, so just the handler from source is
    // called.
    target = std::move(source);
    log.clear();
    target(3);
    EXPECT_EQ((Log{"a.B3"}), log);
}

TEST(Delegate, ReleasesBoxedHandlersExactlyOnce) {
    struct Case {
        const char* name;
        // Takes the owning pointer and not the event, so that destroying the delegate can be one
        // of the cases.
        void (*release)(std::unique_ptr<Event<int>>&, DelegateToken boxed);
    };
    const Case cases[] = {
        {"removal by token", [](auto& d, auto boxed) { *d -= boxed; }},
        {"clearing", [](auto& d, auto) { *d = nullptr; }},
        {"reassignment", [](auto& d, auto) { *d = [](int) {}; }},
        {"move assignment", [](auto& d, auto) { *d = Event<int>(); }},
        {"destruction", [](auto& d, auto) { d.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tracker = std::make_shared<int>(0);
        auto d = std::make_unique<Event<int>>();
        *d += [](int) {};
        const DelegateToken boxed = *d += [tracker](int) {};
        // One owner is the local variable and one is the capture in the boxed handler. Each
        // release must bring the count back to exactly one.
        ASSERT_EQ(2, tracker.use_count());
        c.release(d, boxed);
        EXPECT_EQ(1, tracker.use_count());
    }

    // Detached during a raise, it still runs in that raise and is released after it.
    auto tracker = std::make_shared<int>(0);
    Event<int> d;
    DelegateToken boxed{};
    long aliveWhenDetached = 0;
    bool ran = false;
    d += [&](int) {
        d -= boxed;
        // Read right after the removal. The count is still two because the raise under way keeps
        // the detached handler alive for its turn.
        aliveWhenDetached = tracker.use_count();
    };
    boxed = d += [tracker, &ran](int) { ran = true; };
    d(1);
    EXPECT_EQ(2, aliveWhenDetached);
    EXPECT_TRUE(ran);
    // Checked when the raise has returned, which is when the handler's copy has to be gone.
    EXPECT_EQ(1, tracker.use_count());
}

}  // namespace
}  // namespace engine
