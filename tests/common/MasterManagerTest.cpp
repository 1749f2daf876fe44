/*
 * Checks how MasterManager merges message texts into its shared table and looks them up.
 * GetMessageMasterText reports a missing id, while TryGetMessageMasterText just answers false. The
 * captures are created before the lookups, as they record only what happens while they are alive.
 */
#include "Common/Master/MasterManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ServerLogCapture.h"
#include "tests/support/log_capture.h"

namespace Zavel::Common::Master {
namespace {

// The table lives for the process run: each test uses ids of its own.
TEST(MasterManager, MissingIdGivesEmptyTextAndOneReport) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    auto& master = MasterManager::Instance();
    EXPECT_EQ(master.GetMessageMasterText("mm_missing_1"), "");
    EXPECT_EQ(master.GetMessageMasterText("mm_missing_1"), "");
    // Two lookups of the same missing id, yet a single report: repeats are not sent to the server
    // again.
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].message, "message master id not found id=[mm_missing_1]");
    EXPECT_EQ(server.reports[0].tag, Error::ServerLog::Request::Tag::MessageMasterNotFound);
    // One error line per lookup from the master, one from the report that went out.
    const auto errors = logs.Texts(engine::LogType::Error);
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(), "message master id not found id=[mm_missing_1]"),
        2);
}

TEST(MasterManager, LaterMergeWins) {
    auto& master = MasterManager::Instance();
    master.MergeMessageMaster({{"mm_merge_a", "old"}, {"mm_merge_b", "kept"}});
    master.MergeMessageMaster({{"mm_merge_a", "new"}});
    // Merging nothing must not clear the table; both ids are still looked up below.
    master.MergeMessageMaster({});
    EXPECT_EQ(master.GetMessageMasterText("mm_merge_a"), "new");
    EXPECT_EQ(master.GetMessageMasterText("mm_merge_b"), "kept");
}

TEST(MasterManager, TryGetReportsNothing) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    auto& master = MasterManager::Instance();
    std::string text = "unchanged";
    EXPECT_FALSE(master.TryGetMessageMasterText("mm_try_missing", text));
    // A miss leaves the caller's string as it was, so a default set beforehand survives.
    EXPECT_EQ(text, "unchanged");
    master.MergeMessageMaster({{"mm_try_present", "t"}});
    EXPECT_TRUE(master.TryGetMessageMasterText("mm_try_present", text));
    EXPECT_EQ(text, "t");
    EXPECT_TRUE(server.reports.empty());
    EXPECT_TRUE(logs.lines.empty());
}

TEST(MasterManager, IdsAreCaseSensitive) {
    TestSupport::LogCapture logs;
    auto& master = MasterManager::Instance();
    master.MergeMessageMaster({{"mm_Case", "x"}});
    std::string text;
    // The ids differ in one capital letter; a lookup that ignored case would find "x".
    EXPECT_FALSE(master.TryGetMessageMasterText("mm_case", text));
}

}  // namespace
}  // namespace Zavel::Common::Master
