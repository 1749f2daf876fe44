// The gacha history page against the local server: the pages it asks for as the player drags
// past the end, the rows it draws, a failed page, and what the server refuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/GachaHistoryRequest.h"
#include "Common/Network/Http/Protocol/GachaHistoryResponse.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryController.h"
#include "Scenes/Setting/GachaHistory/UIGachaHistoryListItem.h"
#include "tests/network/SettingAppFixture.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Setting {
namespace {

using GachaHistory::GachaHistoryController;
using Menu::UISettingMenuView;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

// Only valid while a test runs, since gtest has no current test before or after; the fixture
// constructor below runs inside the test, so the pointer is set by then.
std::string TestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

class GachaHistoryFixture : public Zavel::TestSupport::SettingAppFixture {
protected:
    // The patched fixture set goes into the base constructor, so the draw count is settled before
    // the settings open. For 18 draws the replacement text is "count": 18. Every test body
    // therefore starts on the open settings menu.
    explicit GachaHistoryFixture(int draws)
        : SettingAppFixture(PatchedFixtures("gacha_" + TestName(), "menu.json", "\"count\": 70",
                                            "\"count\": " + std::to_string(draws))) {
        OpenSettings();
    }
    // Returns null when no history page can be found, so callers assert on the result before using
    // it. Neither wait's outcome is checked here.
    GachaHistoryController* OpenHistory() {
        TapItem(&UISettingMenuView::gachaHistoryItem);
        Zavel::TestSupport::StepUntilLoaded(harness, [this] {
            // The null check has to come first: the view type is read through that pointer.
            return Settings()->CurrentView() &&
                   Settings()->CurrentView()->GetViewType() == SettingViewType::GachaHistory;
        });
        auto* page = Find<GachaHistoryController>();
        if (page) {
            // Every shown row's icon arrives (its loads run on a worker) before the test goes on.
            Zavel::TestSupport::StepUntilLoaded(harness, [page] { return IconsPlaced(*page); });
        }
        return page;
    }
    // Judges only the rows on show. A cell is done once its icon parent has a child, and inactive
    // cells are passed over. With no active cell the answer is true, so an empty history does not
    // hold up OpenHistory; with no list component it is false and the wait goes on.
    static bool IconsPlaced(GachaHistoryController& page) {
        auto* list = page.gachaHistoryList->Owner()
                         .GetComponent<Zavel::Common::UIComponents::UICellRecycleScrollView::
                                           UICellRecycleScrollView>();
        if (!list) {
            return false;
        }
        for (const auto& ref : list->Cells()) {
            // The cast is unchecked and relies on this list holding no other kind of cell.
            auto* cell = static_cast<GachaHistory::UIGachaHistoryListItem*>(ref.Get());
            if (cell->Owner().ActiveSelf() && cell->itemIconParentObject->ChildCount() == 0) {
                return false;
            }
        }
        return true;
    }
    // A finger pulls the list up well past its end and lets go.
    void DragPastTheEnd() {
        constexpr engine::Vec2 start{320, 200};
        harness.TouchDown(0, start);
        harness.StepFrames(1);
        // Sixteen moves of 50, one per frame, take y from 200 through 250, 300 and so on to 1000.
        // The release point is 200 + 800 = 1000 as well, so letting go adds no movement of its
        // own.
        for (int i = 1; i <= 16; ++i) {
            harness.TouchMove(0, {start.x, start.y + 50.0f * static_cast<float>(i)});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, {start.x, start.y + 800});
        harness.StepFrames(1);
    }
    // Drags until the next page is asked for (the list may need a few pulls to reach its end).
    bool DragUntilAsked() {
        // Success means the server's log grew past this count. The answer may still be on its way
        // then, which is why callers follow up with PumpUntilIdle. After eight pulls without a new
        // entry the result is false.
        const std::size_t before = Pages().size();
        for (int pull = 0; pull < 8 && Pages().size() == before; ++pull) {
            DragPastTheEnd();
            // A pull that ends short of the end asks nothing: wait briefly, then pull again.
            engine::loopback::WaitUntil(
                [&] {
                    harness.StepFrames(1, 0.0);
                    return Pages().size() > before;
                },
                1.0);
        }
        return Pages().size() > before;
    }
    // The (offset, limit) of every page asked for, in order.
    std::vector<std::pair<std::int64_t, std::int64_t>> Pages() {
        // Built anew from the server's log on each call, so it tells what really arrived and not
        // what the page believes it sent. Both fields are dereferenced unchecked: each logged body
        // must carry an offset and a limit.
        std::vector<std::pair<std::int64_t, std::int64_t>> pages;
        for (const auto& entry : server.Log().EntriesFor("gacha/history")) {
            pages.emplace_back(*localserver::IntegerAt(*entry.body, "offset"),
                               *localserver::IntegerAt(*entry.body, "limit"));
        }
        return pages;
    }
    // Call it only after a request is known to be out. On a page that is not fetching the
    // condition already holds, and the caller would go on with the old rows.
    bool PumpUntilIdle(GachaHistoryController* page) {
        return Pump([page] { return !page->IsFetching(); });
    }
};

// The two lists run in parallel: rows[i] is the number of rows held once pages[i] has been
// answered, so they need the same length.
struct Paging {
    const char* name;
    int draws;
    std::vector<std::pair<std::int64_t, std::int64_t>> pages;
    std::vector<std::size_t> rows;  // held after each page
};

class GachaHistoryPagingTest : public GachaHistoryFixture,
                               public ::testing::WithParamInterface<Paging> {
protected:
    GachaHistoryPagingTest() : GachaHistoryFixture(GetParam().draws) {}
};

// Each offset is the number of rows already held, with a limit of 15 on the first page and 50
// afterwards. The loop starts at 1 because opening the page has already fetched page 0. With no
// draws that first page is the empty one, so the loop does not run and HasGotAll must hold
// straight away.
TEST_P(GachaHistoryPagingTest, PagesFollowTheRowsHeldUntilAnEmptyOne) {
    const Paging& paging = GetParam();
    auto* page = OpenHistory();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->noHistoryObject->ActiveSelf(), paging.draws == 0);
    for (std::size_t i = 1; i < paging.pages.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(DragUntilAsked());
        ASSERT_TRUE(PumpUntilIdle(page));
        EXPECT_EQ(page->gachaHistoryList->Models().size(), paging.rows[i]);
    }
    EXPECT_EQ(Pages(), paging.pages);
    EXPECT_TRUE(page->HasGotAll());
    // Extra pulls and frames give a stray request the chance to show up. The whole page list is
    // compared again, so a single additional entry fails the test.
    for (int pull = 0; pull < 3; ++pull) {
        DragPastTheEnd();
    }
    harness.StepFrames(10);
    EXPECT_EQ(Pages(), paging.pages) << "nothing more after the empty page";
}

// For 70 draws the rows grow 15, 15 + 50 = 65, then 65 + 5 = 70, and the request at offset 70
// brings none, which ends the paging. The short page of 5 does not end it. The names become part
// of the gtest test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Draws, GachaHistoryPagingTest,
    ::testing::Values(
        Paging{"None", 0, {{0, 15}}, {0}},
        Paging{"FifteenAndThree", 18, {{0, 15}, {15, 50}, {18, 50}}, {15, 18, 18}},
        Paging{"Seventy", 70, {{0, 15}, {15, 50}, {65, 50}, {70, 50}}, {15, 65, 70, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

class GachaHistoryTest : public GachaHistoryFixture {
protected:
    // The patch puts back the same text here, so these tests see the fixture's own count.
    GachaHistoryTest() : GachaHistoryFixture(70) {}
};

TEST_F(GachaHistoryTest, RowsShowNameTimeQuantityAndOnlyARealConversionSource) {
    auto* page = OpenHistory();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TitleBar(), Message("G_setting_title_004"));
    // The fixture's four records in turn: a chara card, three tickets, 500 coins converted
    // from a chara card, a scene card with a source of quantity 0.
    struct Row {
        // The quantity text is compared only where qty is true; for the other rows it is enough
        // that the text component is disabled.
        const char* name;
        bool qty;
        const char* qtyText;
        bool conversion;
    };
    const Row rows[] = {{"ダブレン", false, "", false},
                        {"ガチャチケット", true, "×3", false},
                        {"コイン", true, "×500", true},
                        {"はじまりの場面", false, "", false}};
    auto* list =
        page->gachaHistoryList->Owner()
            .GetComponent<
                Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>();
    ASSERT_NE(list, nullptr);
    int checked = 0;
    for (const auto& ref : list->Cells()) {
        auto* cell = static_cast<GachaHistory::UIGachaHistoryListItem*>(ref.Get());
        // Cells come in the list's own order and may stand for later records, so each is matched
        // by its data index. The bounds also keep that index inside the four-entry table.
        if (cell->DataIndex < 0 || cell->DataIndex >= 4) {
            continue;
        }
        const Row& row = rows[cell->DataIndex];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cell->descriptionText->GetViewText(), row.name);
        EXPECT_EQ(cell->itemQtyText->Enabled(), row.qty);
        if (row.qty) {
            EXPECT_EQ(cell->itemQtyText->GetViewText(), row.qtyText);
        }
        EXPECT_EQ(cell->conversionSourceItem->ActiveSelf(), row.conversion);
        if (cell->DataIndex == 1) {
            // Newest first, seven minutes apart, as the fixture says; in the message master's
            // pattern.
            EXPECT_EQ(cell->registTimeText->GetViewText(), "2026/12/20 12:23");
        }
        ++checked;
    }
    // Without this count the loop would pass when no cell matched at all.
    EXPECT_EQ(checked, 4);
}

// The fault is set after the first page has loaded, so it hits the second request. The refused
// page adds no rows, so the offset is still 15 on the retry, and 15 + 50 gives 65.
TEST_F(GachaHistoryTest, AFailedPageFreesTheSlotSoTheNextPullAsksAgain) {
    auto* page = OpenHistory();
    ASSERT_NE(page, nullptr);
    SetFault("gacha/history*1=error:SHOW_MESSAGE:E1:refused");
    ASSERT_TRUE(DragUntilAsked());
    ASSERT_TRUE(Pump([] { return DialogCount() > 0; }));
    Tap(kOk);
    ASSERT_TRUE(PumpUntilIdle(page));
    EXPECT_EQ(page->gachaHistoryList->Models().size(), 15u) << "the rows shown stay";
    ASSERT_TRUE(DragUntilAsked());
    ASSERT_TRUE(PumpUntilIdle(page));
    EXPECT_EQ(Pages().back(), (std::pair<std::int64_t, std::int64_t>{15, 50}));
    EXPECT_EQ(page->gachaHistoryList->Models().size(), 65u);
}

// Here the fault is in place before the item is tapped, so the very first page fails and the menu
// has to remain the current view.
TEST_F(GachaHistoryTest, AFailedFirstPageOpensNothingAndFreesTheMenu) {
    SetFault("gacha/history*1=error:SHOW_MESSAGE:E1:refused");
    TapItem(&UISettingMenuView::gachaHistoryItem);
    ASSERT_TRUE(Pump([] { return DialogCount() > 0; }));
    Tap(kOk);
    harness.StepFrames(5);
    EXPECT_EQ(Settings()->CurrentView(), MenuView());
    EXPECT_FALSE(MenuView()->IsExecuting());
}

TEST_F(GachaHistoryTest, TheServerRefusesPagesOutsideItsBounds) {
    struct Case {
        int offset, limit;
        bool answered;
    };
    // The accepted cases touch the edges: 50 is the largest limit, 51 is refused, and offset 70
    // with 70 draws lies just past the last record yet is answered with an empty list.
    for (const Case& c : {Case{0, 50, true}, Case{70, 1, true}, Case{-1, 15, false},
                          Case{0, 0, false}, Case{0, 51, false}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "/" + std::to_string(c.limit));
        Zavel::Common::Network::Http::RequestOption option;
        // Three of the five calls are meant to fail; a refusal is read from the empty result
        // instead.
        option.IsServerErrorProcessShown = false;
        const auto answer = Call<Protocol::GachaHistoryRequest, Protocol::GachaHistoryResponse>(
            Protocol::GachaHistoryRequest(c.offset, c.limit), option);
        EXPECT_EQ(answer.has_value(), c.answered);
        if (answer && c.offset == 70) {
            EXPECT_TRUE(answer->historyList && answer->historyList->empty());
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Setting
