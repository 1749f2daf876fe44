// The mission popup in the app against the local server, by taps at screen points: the footer
// menu's mission button opens it on the server's missions; a reward is received, the row goes
// after its dialog and the footer's badge shows the count the popup reports; a reward the
// server already paid reloads its tab; the character filter narrows the list and the
// characters a receive-all names; the popup as drawn is checked at a few pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaPaymentType.h"
#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Mission/MissionListController.h"
#include "Scenes/Mission/MissionListItem.h"
#include "Scenes/Mission/MissionPopup.h"
#include "Scenes/Mission/MissionTabController.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Mission {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Protocol::Data::MissionCategory;
using Zavel::Scenes::Common::Footer::FooterMenu;

// The placeholder looks of the shown tab's bar, a badge and the get button
// (MissionTemplates.cpp, TemplateParts.h).
constexpr engine::Color kTabShown{0.95f, 0.55f, 0.3f, 1};
constexpr engine::Color kBadge{0.9f, 0.15f, 0.2f, 1};
// The channels are bytes scaled to the 0 to 1 range the colour takes: 0xb3 is 179, and 179 / 255
// is about 0.70.
constexpr engine::Color kOk{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};

// The fixture's missions this test meets: the daily gacha draw and high score, and the two
// character missions.
constexpr std::int64_t kDailyDraw = 2002;
// Its id is below the draw's, and it also comes first by order number. A list that shows the draw
// first therefore proves that completion outranks the order number.
constexpr std::int64_t kDailyScore = 2001;
constexpr std::int64_t kCharaOne = 2301;
constexpr std::int64_t kCharaTwo = 2302;
// Frames stepped between opening the footer menu and the tap on its mission button.
constexpr int kFooterOpenFrames = 40;

// Each test starts signed in on a newly registered device that has made one gacha draw, so one
// daily mission is ready to receive and the others are not. The helpers read the popup's lists,
// its cells and tabs, the server's request log and the stored player, so a test can compare what
// is shown with what was paid.
class MissionPopupServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // The order matters. The templates are shelved and the device registered before the app boots,
    // and the draw needs a signed-in player. The second login has to follow the draw, or the
    // footer's badge would still carry the count from before it.
    MissionPopupServerTest() {
        PrepareAppInBareScene();
        for (
            const auto item :
            {Dialog::AssetBundleItem::Scenes__Mission__UITemplates__MissionPopup,
             Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
             Dialog::AssetBundleItem::
                 Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog}) {
            // The three templates the tests open: the mission popup, the footer menu and the
            // three-column grid dialog of the character filter.
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // Kept because ReceivedOnServer looks the stored player up by this id.
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument in two.
        EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
        // One draw completes the daily draw mission and starts a character one.
        EXPECT_TRUE((Call<Protocol::GachaLotteryRequest, Protocol::GachaLotteryResponse>(
            {"gacha_0001", Protocol::Data::GachaPaymentType::ticket, 1})));
        // The sign-in counts the footer's badge afresh.
        EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }

    // Opens a new footer menu on every call and keeps it in the fixture, so a test can still read
    // its badge after the popup has closed. The popup is returned once it reports itself open;
    // null means none became active, so callers assert on the result before using it.
    MissionPopup* OpenFromFooter() {
        menu = FooterMenu::Open({}, nullptr, nullptr, nullptr);
        harness.StepFrames(kFooterOpenFrames);
        Tap(menu->missionButton->Owner());
        MissionPopup* popup = nullptr;
        Pump([&] {
            popup = engine::SceneObject::FindFirstActive<MissionPopup>();
            return popup && popup->IsOpen();
        });
        harness.StepFrames(2);
        return popup;
    }

    // Reads the list's display rows and not its cells, so the ids come in display order with the
    // filter applied, whether or not a cell is drawn for them.
    static std::vector<std::int64_t> Shown(MissionPopup& popup, MissionCategory category) {
        std::vector<std::int64_t> ids;
        for (const MissionItemModel& row : popup.ListOf(category)->DisplayMissions()) {
            ids.push_back(row.Data.missionId);
        }
        return ids;
    }

    // Finds the cell that currently shows a mission. Empty cells are skipped before their id is
    // compared, and cells under an inactive object are passed over, so a mission in a hidden list
    // gives null.
    static MissionListItem* CellOf(MissionPopup& popup, MissionCategory category,
                                   std::int64_t missionId) {
        for (auto* cell :
             popup.ListOf(category)->Owner().GetComponentsInChildren<MissionListItem>()) {
            if (!cell->IsEmpty() && cell->ShownMissionId() == missionId &&
                cell->Owner().ActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }

    // The category's enum value is the index into the tab array, so the two must keep the same
    // order. The result is a reference into the popup's tab bar and must not outlive it.
    static MissionTabController::CategoryTab& TabOf(MissionPopup& popup, MissionCategory category) {
        return popup.TabBar()->categoryTab[static_cast<std::size_t>(category)];
    }

    // Steps until the newest dialog's body equals the text exactly, and gives false when that does
    // not happen in time.
    bool DialogSays(const std::string& body) {
        return Pump([&] { return framework_test::NewestDialogBody() == body; });
    }

    // Needs an open system dialog, since the lookup gives null when there is none. The tests call
    // it after DialogSays has succeeded.
    void TapOk() { Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()); }

    // Counts requests that reached the server, including those it answered with a fault.
    std::size_t Logged(const std::string& path) { return server.Log().EntriesFor(path).size(); }

    // The lasting missions' receipts, then the daily and weekly ones of their periods.
    std::vector<std::int64_t> ReceivedOnServer() {
        // Filled inside the callback, while the stored player is at hand, and returned as a copy.
        std::vector<std::int64_t> ids;
        // The first assignment replaces the list and the loop appends to it, so lasting receipts
        // come first, then Daily, then Weekly. A player without period data, or without one of the
        // blocks, adds nothing for it.
        server.Api().WithPlayer(deviceId, [&](const localserver::Player& stored) {
            ids = localserver::WordsAt(stored.belongings, "missionsReceived");
            const auto* periods = localserver::ObjectAt(stored.belongings, "missionPeriods");
            for (const char* category : {"Daily", "Weekly"}) {
                const auto* block = periods ? localserver::ObjectAt(*periods, category) : nullptr;
                for (const std::int64_t id : block ? localserver::WordsAt(*block, "received")
                                                   : std::vector<std::int64_t>{}) {
                    ids.push_back(id);
                }
            }
        });
        return ids;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::string deviceId;
    engine::Ref<FooterMenu> menu;
};

TEST_F(MissionPopupServerTest, ARewardFromTheFootersButtonLowersTheFootersBadge) {
    // The render system takes ownership of the backend. Moving the unique_ptr does not move the
    // object, so the reference taken beforehand stays valid for screenshots and pixel checks as
    // long as render lives.
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    // The one completed draw was counted by the fixture's second login, so the badge is already
    // lit before any reward is touched.
    EXPECT_TRUE(menu->missionNewBadge->ActiveSelf()) << "the sign-in's count";
    EXPECT_EQ(menu->missionNewCountText->GetViewText(), "1");
    EXPECT_TRUE(popup->tabControllerWithoutEvent->Owner().ActiveSelf()) << "no event running";
    EXPECT_FALSE(popup->tabControllerWithEvent->Owner().ActiveSelf());
    EXPECT_EQ(popup->CurrentCategory(), MissionCategory::Daily);
    // The completed first, whatever their order numbers.
    ASSERT_EQ(Shown(*popup, MissionCategory::Daily),
              (std::vector<std::int64_t>{kDailyDraw, kDailyScore}));
    EXPECT_EQ(TabOf(*popup, MissionCategory::Daily).textBadge->GetViewText(), "1");
    EXPECT_FALSE(TabOf(*popup, MissionCategory::Weekly).objBadge->ActiveSelf());
    MissionListItem* draw = CellOf(*popup, MissionCategory::Daily, kDailyDraw);
    MissionListItem* score = CellOf(*popup, MissionCategory::Daily, kDailyScore);
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(draw->buttonGet->Owner().ActiveSelf());
    // The gauge is hidden through its parent, so the check reads the parent's active flag and not
    // the image's own.
    EXPECT_FALSE(draw->imageGauge->Owner().Parent()->ActiveSelf()) << "1 of 1 is complete";
    EXPECT_FALSE(score->buttonGet->Owner().ActiveSelf());
    // The target is shown with a thousands separator, and the progress starts at zero.
    EXPECT_EQ(score->textProgress->GetViewText(), "0/1,000");
    EXPECT_EQ(draw->textItemCount->GetViewText(), "×10");
    EXPECT_TRUE(popup->buttonAllAcceptance->IsInteractable());
    EXPECT_FALSE(popup->buttonFilter->Owner().ActiveSelf()) << "only the character tab filters";

    harness.StepFrames(1);
    // Kept for a look, outside the repository.
    backend.SaveScreenshot(::testing::TempDir() + "mission_popup.png");
    using Zavel::TestSupport::ExpectPixel;
    // Positions are taken from the live objects, so the checks follow the layout. The badge and
    // the button are sampled to the left of their centres, where a count or label drawn in the
    // middle does not decide the colour.
    ExpectPixel(backend, ScreenAt(TabOf(*popup, MissionCategory::Daily).imagePanel->Owner()),
                kTabShown);
    ExpectPixel(backend,
                ScreenAt(*TabOf(*popup, MissionCategory::Daily).objBadge) + engine::Vec2{-14, 0},
                kBadge);
    ExpectPixel(backend, ScreenAt(draw->buttonGet->Owner()) + engine::Vec2{-70, 0}, kOk);
    // The coloured bar marks the shown tab through its enabled flag, so the weekly tab's bar must
    // be off while Daily is open.
    EXPECT_FALSE(TabOf(*popup, MissionCategory::Weekly).imagePanel->Enabled());

    Tap(draw->buttonGet->Owner());
    ASSERT_TRUE(DialogSays("報酬を受け取りました"));
    // Both rows are still listed although the server has answered; the removal hangs on the OK
    // tap.
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily).size(), 2u)
        << "the row goes only once the dialog is closed";
    TapOk();
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily), (std::vector<std::int64_t>{kDailyScore}));
    EXPECT_FALSE(TabOf(*popup, MissionCategory::Daily).objBadge->ActiveSelf());
    // With the last completed row gone there is nothing left to receive, so the button for all of
    // them stops taking touches.
    EXPECT_FALSE(popup->buttonAllAcceptance->IsInteractable());
    EXPECT_EQ(ReceivedOnServer(), (std::vector<std::int64_t>{kDailyDraw}));

    // The footer's badge is read after the popup has closed, as the popup hands its remaining
    // count back to the menu.
    Tap(popup->buttonClose->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<MissionPopup>(), nullptr);
    EXPECT_FALSE(menu->missionNewBadge->ActiveSelf()) << "nothing more is ready";
}

// A daily reward received today is back the next server day (midnight in Japan), its progress
// counted from nothing, and received once more by a tap once a new draw completes it.
TEST_F(MissionPopupServerTest, ADailyRewardComesBackFreshTheNextServerDay) {
    // Both constants are in milliseconds, to match the clock value they are combined with below.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    // Japan's offset of nine hours from UTC, added before the division so that days break at
    // midnight there.
    constexpr std::int64_t kServerZone = 9LL * 3600 * 1000;
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    Tap(CellOf(*popup, MissionCategory::Daily, kDailyDraw)->buttonGet->Owner());
    ASSERT_TRUE(DialogSays("報酬を受け取りました"));
    TapOk();
    Tap(popup->buttonClose->Owner());
    ASSERT_EQ(engine::SceneObject::FindFirstActive<MissionPopup>(), nullptr);

    // Past the server's midnight by a minute, on the clock the login's answer set.
    const std::int64_t now = Common::Utility::DateUtility::Now().UnixMilliseconds();
    // The remainder is the time since Japan's midnight. At 20:00 UTC it is 05:00 there, or
    // 18,000,000 ms, which leaves 68,400,000 ms; divided by 1000 and with the minute added, 68,460
    // seconds pass. Exactly at midnight the remainder is 0 and a full day and a minute pass.
    PassPlayTime(static_cast<double>(kDay - (now + kServerZone) % kDay) / 1000 + 60);
    // Sent once the clock is past midnight and before the menu opens, so the badge and the
    // missions belong to the new day.
    ASSERT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Shown(*popup, MissionCategory::Daily),
              (std::vector<std::int64_t>{kDailyScore, kDailyDraw}))
        << "listed again, by order numbers, as nothing is complete";
    // Looked up again because the popup is a new one; a cell of the closed popup must not be
    // reused.
    MissionListItem* draw = CellOf(*popup, MissionCategory::Daily, kDailyDraw);
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->buttonGet->Owner().ActiveSelf());
    EXPECT_EQ(draw->textProgress->GetViewText(), "0/1") << "yesterday's draw is not today's";
    EXPECT_FALSE(TabOf(*popup, MissionCategory::Daily).objBadge->ActiveSelf());
    Tap(popup->buttonClose->Owner());

    // No login follows this draw, so the new count is read from the popup's own tab below and not
    // from the footer's badge.
    ASSERT_TRUE((Call<Protocol::GachaLotteryRequest, Protocol::GachaLotteryResponse>(
        {"gacha_0001", Protocol::Data::GachaPaymentType::ticket, 1})));
    popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    draw = CellOf(*popup, MissionCategory::Daily, kDailyDraw);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(TabOf(*popup, MissionCategory::Daily).textBadge->GetViewText(), "1");
    Tap(draw->buttonGet->Owner());
    ASSERT_TRUE(DialogSays("報酬を受け取りました"));
    TapOk();
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily), (std::vector<std::int64_t>{kDailyScore}));
    // One id and not two, although the reward was received on both days: yesterday's receipt went
    // with its period.
    EXPECT_EQ(ReceivedOnServer(), (std::vector<std::int64_t>{kDailyDraw})) << "today's receipt";
    // Sent straight to the server, past the popup, which no longer lists the mission. It shows
    // that the new day's receipt refuses a second payment as well.
    const auto again =
        Call<Protocol::MissionReceiveRewardRequest, Protocol::MissionReceiveRewardResponse>(
            {kDailyDraw});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->resultCode, Protocol::Data::MissionResultCode::AlreadyReceived);
    Tap(popup->buttonClose->Owner());
}

// The popup is opened before the reward is paid behind its back, so its list is out of date. The
// first reload fails and the second works, which covers both ends of the recovery.
TEST_F(MissionPopupServerTest, ARewardTheServerAlreadyPaidReloadsItsTabOnceTheReloadWorks) {
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    // Received meanwhile elsewhere: the popup still shows it ready.
    const auto paid =
        Call<Protocol::MissionReceiveRewardRequest, Protocol::MissionReceiveRewardResponse>(
            {kDailyDraw});
    // The answer has to exist before its result code is read, and it must be Success, or the later
    // tap would be a first receipt and not a repeated one.
    ASSERT_TRUE(paid);
    ASSERT_EQ(paid->resultCode, Protocol::Data::MissionResultCode::Success);

    // A reload the server answers without success says so once and keeps the list as shown.
    SetFault("mission/listCategory*1=result:InvalidRequest");
    // The fault set above applies to one request only, so this tap meets the failing reload and
    // the next one finds the server answering normally.
    Tap(CellOf(*popup, MissionCategory::Daily, kDailyDraw)->buttonGet->Owner());
    ASSERT_TRUE(DialogSays("すでに受け取り済みです"));
    EXPECT_EQ(Logged("mission/listCategory"), 0u) << "nothing happens before OK";
    TapOk();
    ASSERT_TRUE(DialogSays("ミッションの情報を取得できませんでした"));
    TapOk();
    // Leaves time for a further request or dialog to appear, so the two checks that follow would
    // catch a reload that repeats itself.
    harness.StepFrames(30);
    EXPECT_EQ(Logged("mission/listCategory"), 1u) << "no reload after reload";
    EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr);
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily),
              (std::vector<std::int64_t>{kDailyDraw, kDailyScore}));

    // The paid row kept its get button after the failed reload, so the same tap can be tried
    // again.
    Tap(CellOf(*popup, MissionCategory::Daily, kDailyDraw)->buttonGet->Owner());
    ASSERT_TRUE(DialogSays("すでに受け取り済みです"));
    TapOk();
    // The new list arrives with the server's answer, some frames after OK, so the test waits for
    // the row count to drop from two to one.
    ASSERT_TRUE(Pump([&] { return Shown(*popup, MissionCategory::Daily).size() == 1; }));
    // The log counts from the start of the test: the failed reload and this one.
    EXPECT_EQ(Logged("mission/listCategory"), 2u);
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily), (std::vector<std::int64_t>{kDailyScore}));
    EXPECT_FALSE(TabOf(*popup, MissionCategory::Daily).objBadge->ActiveSelf());
    EXPECT_EQ(ReceivedOnServer(), (std::vector<std::int64_t>{kDailyDraw})) << "paid once";
    Tap(popup->buttonClose->Owner());
    EXPECT_FALSE(menu->missionNewBadge->ActiveSelf());
}

// The grid dialog edits a choice of its own. The list takes it over on OK, and Cancel drops it.
TEST_F(MissionPopupServerTest, TheCharacterFilterNarrowsTheListAndACancelKeepsIt) {
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    Tap(TabOf(*popup, MissionCategory::Character).buttonTab->Owner());
    EXPECT_EQ(popup->CurrentCategory(), MissionCategory::Character);
    EXPECT_TRUE(popup->buttonFilter->Owner().ActiveSelf());
    EXPECT_EQ(Shown(*popup, MissionCategory::Character),
              (std::vector<std::int64_t>{kCharaOne, kCharaTwo}));
    // An unfiltered list names no character, which is how a receive-all tells the server that it
    // is not narrowed.
    EXPECT_TRUE(popup->ListOf(MissionCategory::Character)->DisplayCharaIdList().empty());

    Tap(popup->buttonFilter->Owner());
    Dialog::ToggleButtonGridDialog* grid = nullptr;
    // The dialog can be active before its buttons exist, so the wait covers both; reading the
    // buttons earlier would find an empty list.
    ASSERT_TRUE(Pump([&] {
        grid = engine::SceneObject::FindFirstActive<Dialog::ToggleButtonGridDialog>();
        return grid != nullptr && !grid->ToggleButtons().empty();
    }));
    harness.StepFrames(2);
    const auto& buttons = grid->ToggleButtons();
    // "all" (chosen), the three characters, then "etc".
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_TRUE(buttons[0]->IsSelected);
    // Index 1 is the first entry after "all", which is chara_001, as the id list shows after OK.
    Tap(buttons[1]->Owner());
    EXPECT_TRUE(buttons[1]->IsSelected);
    EXPECT_FALSE(buttons[0]->IsSelected) << "a character deselects all";
    Tap(grid->okButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(Shown(*popup, MissionCategory::Character), (std::vector<std::int64_t>{kCharaOne}));
    EXPECT_EQ(popup->ListOf(MissionCategory::Character)->DisplayCharaIdList(),
              (std::vector<std::string>{"chara_001"}));
    // The daily list keeps both rows because each category has its own list and the filter reaches
    // the character one.
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily).size(), 2u)
        << "the filter is the character tab's";

    Tap(popup->buttonFilter->Owner());
    // The pointer is fetched anew, since the earlier one belongs to the dialog that OK closed.
    ASSERT_TRUE(Pump([&] {
        grid = engine::SceneObject::FindFirstActive<Dialog::ToggleButtonGridDialog>();
        return grid != nullptr && !grid->ToggleButtons().empty();
    }));
    harness.StepFrames(2);
    EXPECT_TRUE(grid->ToggleButtons()[1]->IsSelected) << "the dialog opens on the filter in force";
    // Deselecting the last chosen character turns "all" back on. Had that choice been taken over,
    // both missions would be listed after the cancel, so the single id below proves it was
    // dropped.
    Tap(grid->ToggleButtons()[1]->Owner());
    EXPECT_TRUE(grid->ToggleButtons()[0]->IsSelected) << "none chosen is all";
    Tap(grid->cancelButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(Shown(*popup, MissionCategory::Character), (std::vector<std::int64_t>{kCharaOne}))
        << "a cancel keeps the filter";
}

// Checks the request as well as the screen: the category and the character list sent must match
// the tab on show.
TEST_F(MissionPopupServerTest, ReceiveAllTakesTheTabsCompletedRowsAndNamesNoCharacterUnfiltered) {
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    Tap(popup->buttonAllAcceptance->Owner());
    ASSERT_TRUE(DialogSays("報酬を受け取りました"));
    TapOk();
    EXPECT_EQ(Shown(*popup, MissionCategory::Daily), (std::vector<std::int64_t>{kDailyScore}));
    EXPECT_FALSE(popup->buttonAllAcceptance->IsInteractable());
    EXPECT_FALSE(popup->textMissionEmpty->Enabled()) << "a mission is still listed";
    const auto sent = server.Log().EntriesFor("mission/receiveRewardAll");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].body);
    EXPECT_EQ(localserver::TextAt(*sent[0].body, "category"), "Daily");
    // The key must be present with an empty array; a missing key would give null here and stop the
    // test.
    const auto* charaIds = localserver::ArrayAt(*sent[0].body, "charaIdList");
    ASSERT_NE(charaIds, nullptr);
    EXPECT_TRUE(charaIds->empty());
    EXPECT_EQ(ReceivedOnServer(), (std::vector<std::int64_t>{kDailyDraw}));

    // Weekly has a mission listed but none completed, so the empty text stays off and the footer's
    // badge goes dark on closing.
    Tap(TabOf(*popup, MissionCategory::Weekly).buttonTab->Owner());
    EXPECT_EQ(popup->CurrentCategory(), MissionCategory::Weekly);
    EXPECT_FALSE(popup->textMissionEmpty->Enabled()) << "the weekly mission is listed";
    Tap(popup->buttonClose->Owner());
    EXPECT_FALSE(menu->missionNewBadge->ActiveSelf());
}

// A mission of the display tables: its id is its order number.
MissionItemModel Row(int order, bool done, std::string charaId = "") {
    Protocol::Data::MissionData data;
    data.missionId = order;
    data.orderNumber = order;
    // The target is 5, so a progress of 5 is complete and 4 is one short of it.
    data.targetValue = 5;
    data.progressValue = done ? 5 : 4;
    data.charaId = std::move(charaId);
    return {MissionCategory::Character, data};
}

// Builds the dialog's states as id, label and chosen flag. The entry for chara_b is never chosen,
// so a row of that character appears only when the filter lets everything through.
std::vector<MissionFilterState> Filter(bool all, bool a, bool etc) {
    return {{"all", "all", all}, {"chara_a", "A", a}, {"chara_b", "B", false}, {"etc", "etc", etc}};
}

// The rows are handed to the list controller directly, so ordering, filtering and badge text are
// checked without the server's missions.
TEST_F(MissionPopupServerTest, ListsShowTheCompletedFirstAndFollowTheFilter) {
    MissionPopup* popup = OpenFromFooter();
    ASSERT_NE(popup, nullptr);
    MissionListController* list = popup->ListOf(MissionCategory::Character);
    // The completed 1 and 5 come first and then 2 and 3, each group by order number, although the
    // rows go in as 3, 1, 2, 5.
    list->Init({Row(3, false), Row(1, true), Row(2, false), Row(5, true)}, nullptr);
    EXPECT_EQ(Shown(*popup, MissionCategory::Character), (std::vector<std::int64_t>{1, 5, 2, 3}));

    struct Case {
        const char* name;
        std::vector<MissionFilterState> filter;
        std::vector<std::int64_t> shown;
        std::vector<std::string> charaIds;
    };
    // The four rows cover a character with a chosen entry, no character at all, one whose entry
    // stays off, and one without an entry. "etc" takes the last of these but not the row without a
    // character, so that case shows 4 and not 2.
    const std::vector<MissionItemModel> rows = {Row(1, false, "chara_a"), Row(2, true),
                                                Row(3, false, "chara_b"), Row(4, true, "chara_z")};
    const Case cases[] = {
        {"all chosen", Filter(true, false, false), {2, 4, 1, 3}, {}},
        {"A only", Filter(false, true, false), {1}, {"chara_a"}},
        {"etc only: a character without an entry", Filter(false, false, true), {4}, {"chara_z"}},
        {"nothing chosen is all", Filter(false, false, false), {2, 4, 1, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the full rows again, so no filter works on what an earlier one
        // left.
        list->Init(rows, nullptr);
        list->ApplyFilter(c.filter);
        EXPECT_EQ(Shown(*popup, MissionCategory::Character), c.shown);
        EXPECT_EQ(list->DisplayCharaIdList(), c.charaIds);
    }
    // The filter leaves row 1 alone on show, and removing it empties the list. The character ids
    // come from the rows shown and not from the filter, so they go too, although chara_a is still
    // chosen.
    list->ApplyFilter(Filter(false, true, false));
    list->RemoveItem(1);
    EXPECT_TRUE(Shown(*popup, MissionCategory::Character).empty());
    EXPECT_TRUE(list->DisplayCharaIdList().empty()) << "no shown mission, no character";

    struct Badge {
        int count;
        const char* text;
        bool shown;
    };
    // The text is capped above 99, so 100 reads "99+". At zero the text is still written, but the
    // badge object is hidden.
    for (const Badge& b : {Badge{0, "0", false}, Badge{99, "99", true}, Badge{100, "99+", true}}) {
        SCOPED_TRACE(b.count);
        popup->TabBar()->SetMissionCount(MissionCategory::Weekly, b.count);
        EXPECT_EQ(TabOf(*popup, MissionCategory::Weekly).textBadge->GetViewText(), b.text);
        EXPECT_EQ(TabOf(*popup, MissionCategory::Weekly).objBadge->ActiveSelf(), b.shown);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Mission
