// A settled game allocates nothing per frame on the main thread, for a minute that holds six
// auto-saves and the idle speech lines, with the frames paced as the headless runs pace them.
#include <gtest/gtest.h>

#include "support/HeapCounterHooks.h"
#include "support/ShippedGame.h"
#include "support/SteadyFrames.h"

namespace zx::test {
namespace {

TEST(SteadyFrame, AMinuteOfTheShippedFirstMapAllocatesNothing) {
    ShippedGame game(FreshDataDir("zx_e2e_steady_frame"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(60.0f);
    const FrameAllocations a = CountFrameAllocations(game, 3600);
    EXPECT_EQ(a.total, 0u) << a.Describe();
}

}  // namespace
}  // namespace zx::test
