#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/billing/billing_plugins.h"
#include "engine/billing/test_store.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

// The game registers its store while it reads its command line, before its runtime makes the
// first object, and the registry keeps it to the end of the process: the store, and the queue
// of an answer it gave, go after the runtime and after everything made at the first object.
// Run in a fresh process, so that the order of first uses is the game's.
TEST(TestStoreAtExitTest, AStoreTheRegistryKeepsGoesCleanlyAfterTheRuntime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            storage_test::TempFolder folder;
            auto store = std::make_shared<TestStore>(folder / "ledger");
            BillingPlugins::Register("engine.TestStoreAtExit", store);
            {
                testing::Harness harness;
                store->BindService("Nobody", "onBound");
                harness.StepFrames(1);
            }
            store.reset();
            // Exit runs no destructor of this block's own.
            std::error_code ignored;
            std::filesystem::remove_all(folder.Path(), ignored);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
